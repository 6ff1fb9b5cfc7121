// The two results: their grids, their verdicts in the explanation's sentences, the summary for
// a screen reader, and copying them.

function empty_count(grid) {
  return [...grid].filter((d) => d === '0').length;
}

// One line on what the run came to, for the live region.
function solve_summary() {
  const t = kTexts[lang];
  const empty = empty_count(answer.puzzle);
  const left = empty_count(answer.deterministic);
  const pass = pass_named('deterministic');
  // Each result with its verdict: solved, partial or broken.
  const parts = [t.verdictOf(t.solved(empty - left, empty, pass ? pass.settled_after : 0, left),
    t.verdictName[answer.deterministic_verdict])];
  if (answer.random === null) {
    parts.push(t.noRandomSummary);
  } else if (answer.random !== answer.deterministic) {
    const rest = empty_count(answer.random);
    parts.push(t.verdictOf(t.randomSummary(left - rest, rest), t.verdictName[answer.random_verdict]));
  } else {
    parts.push(t.randomSame(t.verdictName[answer.random_verdict]));
  }
  return t.sentence(parts);
}

// `marked` adds to a cell's classes and words: the repeats of a broken grid, a wrong guess.
function draw_grid(element, digits, origins, sweeps, marked = new Map()) {
  const t = kTexts[lang];
  table_cells(element).forEach((cell, i) => {
    const origin = origins[i];
    const words = [];
    const classes = origin ? [origin] : [];
    let sweep;
    if (origin === 'given') words.push(t.given);
    if (origin === 'guess') words.push(t.guessed);
    for (const mark of marked.get(i) || []) {
      classes.push(mark);
      words.push(mark === 'repeat' ? t.repeated : t.wrongGuess);
    }
    if ((origin === 'deterministic' || origin === 'after-guess') && sweeps.has(i)) {
      const placed = sweeps.get(i);
      sweep = placed.sweep;
      words.push(origin === 'deterministic' ? t.placedIn(sweep, placed.step) : t.afterGuessIn(sweep, placed.step));
    }
    draw_cell(cell, digits[i], classes, words, sweep);
  });
}

// The cells of a result to mark: every repeated digit, and the guess where it was wrong.
function result_marks(grid, guess) {
  const marked = new Map();
  const add = (cell, mark) => marked.set(cell, (marked.get(cell) || []).concat(mark));
  for (const repeat of unit_repeats(grid)) {
    for (const cell of repeat.cells) if (!(marked.get(cell) || []).includes('repeat')) add(cell, 'repeat');
  }
  if (guess >= 0 && answer.guess_matches_solution === false) add(guess, 'wrong-guess');
  return marked;
}

function draw_results() {
  const puzzle = answer.puzzle;
  const deterministic = answer.deterministic;
  const origins = [];
  for (let i = 0; i < kCells; ++i) {
    origins.push(puzzle[i] !== '0' ? 'given' : deterministic[i] !== '0' ? 'deterministic' : '');
  }
  const deterministicGrid = document.querySelector('[data-result="deterministic"]');
  deterministicGrid.dataset.grid = deterministic;
  draw_grid(deterministicGrid, deterministic, origins, placed_in(pass_named('deterministic')), result_marks(deterministic, -1));

  const randomGrid = document.querySelector('[data-result="random"]');
  const random = answer.random;
  const randomCopy = document.getElementById('random-copy');
  if (random === null) {
    randomGrid.removeAttribute('data-grid');
    randomGrid.hidden = true;
    randomCopy.hidden = true;
    noRandom.hidden = false;
  } else {
    const trialPass = answer.random_pass ? pass_named(answer.random_pass) : undefined;
    const guess = answer.trial ? (answer.trial.row - 1) * 9 + (answer.trial.column - 1) : -1;
    const randomOrigins = origins.map((origin, i) => {
      if (i === guess) return 'guess';
      if (origin === 'given') return origin;
      if (random[i] !== '0' && random[i] !== deterministic[i]) return 'after-guess';
      return random[i] !== '0' ? origin : '';
    });
    const sweeps = placed_in(pass_named('deterministic'));
    for (const [cell, sweep] of placed_in(trialPass)) {
      if (randomOrigins[cell] === 'after-guess') sweeps.set(cell, sweep);
    }
    randomGrid.dataset.grid = random;
    randomGrid.hidden = false;
    randomCopy.hidden = false;
    noRandom.hidden = true;
    draw_grid(randomGrid, random, randomOrigins, sweeps, result_marks(random, guess));
  }
  draw_verdicts(deterministicGrid, randomGrid);
  results.hidden = false;
}

// What each result is, as data and in the explanation's sentences: whether it is complete, what
// the random one rests on, what the complete search found and whether the guess was right. The
// sentences come in that order: the deterministic result's state, the random result's basis,
// its state when there is one, then the verdicts.
function draw_verdicts(deterministicGrid, randomGrid) {
  root.dataset.solutions = String(answer.solutions);
  const t = kTexts[lang];
  deterministicGrid.dataset.verdict = answer.deterministic_verdict;
  randomGrid.dataset.verdict = answer.random_verdict === null ? '' : answer.random_verdict;
  document.getElementById('deterministic-verdict').textContent = t.verdictName[answer.deterministic_verdict];
  document.getElementById('random-verdict').textContent =
    answer.random_verdict === null ? '' : t.verdictName[answer.random_verdict];
  for (const figure of results.querySelectorAll('figure')) {
    const grid = figure.querySelector('[data-result]');
    figure.dataset.verdict = grid.dataset.verdict;
  }
  deterministicGrid.dataset.empty = String(answer.deterministic_empty);
  randomGrid.dataset.empty = answer.random_empty === null ? '' : String(answer.random_empty);
  randomGrid.dataset.guess = answer.guess_digit === null ? 'none'
    : answer.guess_matches_solution === null ? 'unknown' : answer.guess_matches_solution ? 'right' : 'wrong';
  const sentences = answer.words.results.map((words) => words[lang]);
  const has_random = answer.random !== null;
  const paragraphs = (element, list) => {
    element.textContent = '';
    for (const text of list) {
      const p = document.createElement('p');
      p.textContent = text;
      element.appendChild(p);
    }
  };
  // The deterministic result's state is followed by each of its repeats.
  const own = 1 + unit_repeats(answer.deterministic).length;
  paragraphs(document.getElementById('deterministic-state'), sentences.slice(0, own));
  const random_words = sentences.slice(own, own + (has_random ? 2 : 1));
  paragraphs(document.getElementById('random-state'), has_random ? random_words : []);
  paragraphs(noRandom, has_random ? [] : random_words);
  paragraphs(document.getElementById('verdicts'), sentences.slice(own + (has_random ? 2 : 1)));
}

function grid_text(digits, form) {
  if (form === 'line') return digits;
  return digits.match(/.{9}/g).map((row) => row.split('').join(' ')).join('\n');
}

function copy(text) {
  const t = kTexts[lang];
  const said = text.replace(/\n/g, ' / ');
  const done = () => { copiedLine.textContent = t.copied(said); };
  const failed = () => { copiedLine.textContent = t.notCopied(said); };
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).then(done, failed);
  } else {
    failed();
  }
}
