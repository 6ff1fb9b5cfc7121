// The solve step by step: the puzzle, each sweep of each pass, the guess between the passes and
// the outcome of each trial, one view at a time.

const steps = document.getElementById('steps');
const stepSlider = document.getElementById('step-slider');
const stepTitle = document.getElementById('step-title');
const stepGrid = document.getElementById('step-grid');
const stepNotes = document.getElementById('step-notes');
const stepPosition = document.getElementById('step-position');
const stepBack = document.getElementById('step-back');
const stepForward = document.getElementById('step-forward');
let views = [];

function build_steps() {
  // A new run keeps the view it was on, where the run still has it.
  const shown = views.length ? views[Number(stepSlider.value)].key : undefined;
  views = [];
  if (!answer.passes) {
    steps.hidden = true;
    return;
  }
  const words = answer.words;
  const start_notes = [words.puzzle].concat(words.given_repeats).map((w) => ({ words: w, cells: [] }));
  const given = unit_repeats(answer.puzzle);
  given.forEach((repeat, k) => { if (start_notes[k + 1]) start_notes[k + 1].cells = repeat.cells; });
  views.push({ key: 'start', title: { zh: '初始矩阵', en: 'The initial matrix' }, grid: answer.puzzle, notes: start_notes, repeats: given });
  let lastMarks = null;
  const deterministic = pass_named('deterministic');
  if (deterministic) lastMarks = add_pass(deterministic, answer.puzzle);
  const trial = answer.trial;
  const guessCell = trial ? (trial.row - 1) * 9 + trial.column - 1 : -1;
  views.push({
    key: 'guess',
    title: { zh: '猜测', en: 'The guess' },
    grid: answer.deterministic,
    marks: lastMarks,
    guess: guessCell,
    notes: [{ words: words.trial, cells: guessCell >= 0 ? [guessCell] : [] }],
  });
  for (const pass of answer.passes) {
    if (pass.pass === 'deterministic') continue;
    const before = place_guess(answer.deterministic, trial, pass.pass);
    add_pass(pass, before, guessCell);
    const passWords = words.passes[pass.pass];
    const last = pass.sweeps.length ? pass.sweeps[pass.sweeps.length - 1] : null;
    const repeats = pass.repeats.map((r) => ({ ...r, cells: r.cells.map(cell_index) }));
    const notes = [{ words: passWords.outcome, cells: [] }].concat(
      passWords.outcome_repeats.map((w, k) => ({ words: w, cells: repeats[k] ? repeats[k].cells : [] })));
    // The trial's end as it is: its pencil marks, its cells with no candidate, every repeat.
    views.push({
      key: pass.pass + ':outcome', title: title_of(pass.pass), grid: last ? last.grid : before,
      marks: last ? last.candidates : null, guess: guessCell, notes, repeats, outcome: pass.pass,
      none: new Set(last ? last.no_candidate.map(cell_index) : []),
    });
  }
  const kept = views.findIndex((view) => view.key === shown);
  stepSlider.max = String(views.length - 1);
  stepSlider.value = String(Math.max(kept, 0));
  steps.hidden = false;
  draw_step();
}

function cell_index(cell) {
  return (cell.row - 1) * 9 + cell.column - 1;
}

// A view's title in both languages, from the page's words.
function title_of(pass, sweep, step) {
  const title = {};
  for (const l of Object.keys(kTexts)) {
    const t = kTexts[l];
    // With nothing guessed a trial pass tries no candidate.
    const name = !answer.trial && pass !== 'deterministic' ? t.passUnguessed[pass] : t.passName[pass];
    title[l] = sweep === undefined ? t.outcomeTitle(name) : t.sweepTitle(name, sweep, t.stepName(step));
  }
  return title;
}

// The grid a trial pass starts from: the deterministic result with the tried candidate in it.
function place_guess(grid, trial, pass) {
  if (!trial) return grid;
  const cell = (trial.row - 1) * 9 + trial.column - 1;
  const digit = pass === 'larger' ? trial.candidates[1] : trial.candidates[0];
  return grid.slice(0, cell) + String(digit) + grid.slice(cell + 1);
}

function set_digit(grid, cell, digit) {
  return grid.slice(0, cell) + String(digit) + grid.slice(cell + 1);
}

// The notes of one step with their cells as indices.
function step_notes(notes) {
  return notes.map((note) => ({ ...note, cells: note.cells.map(cell_index) }));
}

// The views of a pass: for each sweep, steps 1 and 2 with what they struck out, then steps 3,
// 4, 5 and 6 each with the digits it wrote, a step that did nothing left out; the sweep's last
// view also tells what the sweep left. Returns the candidates after the pass's last sweep.
function add_pass(pass, start, guess = -1) {
  const passWords = answer.words.passes[pass.pass];
  let grid = start;
  let before = Array(kCells).fill('123456789');
  let marks = null;
  pass.sweeps.forEach((sweep, s) => {
    const words = passWords.sweeps[s];
    const first = views.length;
    const written = new Map();
    marks = sweep.candidates;
    const struck = before.map((digits, i) => (grid[i] === '0' ? [...digits].filter((d) => !marks[i].includes(d)) : []));
    for (let step = 2; step <= 6; ++step) {
      const writes = step === 2 ? [] : sweep.writes.filter((w) => w.step === step);
      const notes = step_notes(words.steps[step - 2]);
      if (step === 2 ? sweep.removed === 0 : writes.length === 0 && notes.length === 0) continue;
      // Each written cell by its write's kind (new before over before again, where a step
      // writes a cell twice); only a new write is a placement.
      const fresh = new Map();
      const overrides = new Map();
      const kinds = new Map();
      const rank = { again: 0, over: 1, new: 2 };
      for (const write of writes) {
        const cell = cell_index(write);
        const earlier = written.get(cell);
        if (earlier && earlier.digit !== write.digit) overrides.set(cell, earlier);
        if (!kinds.has(cell) || rank[write.kind] > rank[kinds.get(cell)]) kinds.set(cell, write.kind);
        if (write.kind === 'again') continue;
        written.set(cell, write);
        fresh.set(cell, step);
        grid = set_digit(grid, cell, write.digit);
      }
      const placed = [...kinds.values()].filter((kind) => kind === 'new').length;
      if (writes.length && writes.every((w) => w.kind === 'again')) {
        notes.push({ kind: 'no_new', words: { zh: kTexts.zh.noNewPlacement, en: kTexts.en.noNewPlacement }, cells: [] });
      }
      views.push({
        key: `${pass.pass}:${sweep.sweep}:${step}`, title: title_of(pass.pass, sweep.sweep, step),
        grid, marks, fresh, overrides, kinds, placed, written: new Map(written), guess, notes, pass: pass.pass,
        sweep: sweep.sweep, step, struck: step === 2 ? struck : null,
      });
    }
    if (views.length === first) {
      views.push({
        key: `${pass.pass}:${sweep.sweep}:2`, title: title_of(pass.pass, sweep.sweep, 2), grid, marks,
        guess, notes: [], pass: pass.pass, sweep: sweep.sweep, step: 2, written: new Map(),
      });
    }
    const last = views[views.length - 1];
    last.notes = last.notes.concat(step_notes(words.after));
    if (s === pass.sweeps.length - 1) last.notes.push({ words: passWords.settled, cells: [] });
    last.none = new Set(sweep.no_candidate.map(cell_index));
    last.end = true;
    before = marks;
  });
  if (pass.sweeps.length === 0) {
    views.push({ key: pass.pass + ':0', title: title_of(pass.pass), grid: start, guess, notes: [{ words: passWords.settled, cells: [] }] });
  }
  return marks;
}

// Pencil marks: each digit in its place of a 3 × 3 block, a stale one and one struck out by
// steps 1 and 2 drawn struck through.
function pencil_marks(digits, stale = [], struck = [], struck_by = []) {
  const marks = document.createElement('span');
  marks.className = 'marks';
  marks.setAttribute('aria-hidden', 'true');
  for (let d = 1; d <= 9; ++d) {
    const mark = document.createElement('span');
    const digit = String(d);
    if (digits.includes(digit) || struck.includes(digit)) {
      mark.textContent = digit;
      if (stale.includes(digit)) mark.className = 'stale';
      if (struck.includes(digit)) {
        mark.className = 'struck';
        mark.title = struck_by[struck.indexOf(digit)] || digit;
      }
    }
    marks.appendChild(mark);
  }
  return marks;
}

// The note shown as chosen: its cells marked, a placement's unit shaded and, for a hidden
// single, the unit's other cells, where the digit is not possible, hatched.
let chosen = 0;

function choose_note(k) {
  const view = views[Number(stepSlider.value)];
  chosen = k;
  const note = view.notes[k];
  const cells = table_cells(stepGrid);
  const linked = new Set(note ? note.cells : []);
  const unit = note && note.kind === 'placement' && note.unit ? new Set(unit_cells(note.unit)) : new Set();
  // The cells that rule out a placement's alternatives, from its record's `because`.
  const by = new Set();
  const record = note && note.kind === 'placement' ? placement_record(view, note.cells[0]) : undefined;
  if (record) for (const e of record.because) if (e.by) by.add(cell_index(e.by));
  cells.forEach((cell, i) => {
    cell.classList.toggle('linked', linked.has(i));
    cell.classList.toggle('by', by.has(i) && !linked.has(i));
    cell.classList.toggle('unit', unit.has(i) && !linked.has(i));
    cell.classList.toggle('excluded', unit.has(i) && !linked.has(i) && note.technique !== 'naked single');
  });
  [...stepNotes.children].forEach((item, j) => item.classList.toggle('linked', j === k));
}

function placement_record(view, cell) {
  const pass = view.pass ? pass_named(view.pass) : undefined;
  const sweep = pass ? pass.sweeps.find((s) => s.sweep === view.sweep) : undefined;
  return sweep ? sweep.placed.find((p) => cell_index(p) === cell) : undefined;
}

// The first cell in row-major order that shares a unit with `cell` and holds `digit`.
function holder(grid, cell, digit) {
  for (let j = 0; j < kCells; ++j) if (j !== cell && grid[j] === digit && sees(cell, j)) return j;
  return -1;
}

function short_cell(i) {
  return `r${Math.floor(i / 9) + 1}c${(i % 9) + 1}`;
}

function draw_step() {
  if (views.length === 0) return;
  const n = Number(stepSlider.value);
  const view = views[n];
  const t = kTexts[lang];
  stepTitle.textContent = view.title[lang];
  const position = t.position(n + 1, views.length);
  stepSlider.setAttribute('aria-valuetext', `${position}: ${view.title[lang]}`);
  stepPosition.textContent = position;
  // For tests and scripts: which sweep and step is shown, and the grid after it.
  stepGrid.dataset.grid = shown_grid(view, hidden_cells(view));
  for (const name of ['pass', 'sweep', 'step', 'outcome']) {
    if (view[name] !== undefined) stepGrid.dataset[name] = String(view[name]);
    else delete stepGrid.dataset[name];
  }
  const hidden = hidden_cells(view);
  const grid = shown_grid(view, hidden);
  const repeats = view.repeats || unit_repeats(grid);
  const repeated = new Set();
  for (const repeat of repeats) for (const cell of repeat.cells) repeated.add(cell);
  const stale = stale_marks(grid, view.marks);
  // In practice a note about a placement still to find is kept back.
  const kept_back = view.notes.map((note) => note.cells.some((cell) => hidden.has(cell)));
  const notes_of = new Map();
  view.notes.forEach((note, k) => {
    if (kept_back[k]) return;
    for (const cell of note.cells) if (!notes_of.has(cell)) notes_of.set(cell, k);
  });
  const feedback = practice_on() && practised(view) ? practice.feedback : {};
  let first_empty = -1;
  table_cells(stepGrid).forEach((cell, i) => {
    const digit = grid[i];
    const classes = [];
    const words = [];
    let marks;
    if (digit === '0' && view.marks) {
      const struck = view.struck ? view.struck[i] : [];
      // Each struck candidate with the cell whose digit struck it, from the sweep's start.
      const struck_by = struck.map((d) => {
        const j = holder(view.grid, i, d);
        return j < 0 ? d : `${d} (${short_cell(j)})`;
      });
      marks = pencil_marks(view.marks[i], stale.get(i), struck, struck_by);
      const digits = [...view.marks[i]].map(Number);
      words.push(digits.length ? t.candidates(digits) : t.noCandidate);
      if (stale.has(i)) {
        classes.push('has-stale');
        words.push(t.staleMarks(stale.get(i)));
      }
      if (struck.length) {
        classes.push('has-struck');
        words.push(t.struckMarks(struck_by));
      }
    }
    if (answer.puzzle[i] !== '0') {
      classes.push('given');
      words.push(t.given);
    }
    if (i === view.guess) {
      classes.push('guess');
      words.push(t.guessed);
    }
    const kind = view.kinds && !hidden.has(i) ? view.kinds.get(i) : undefined;
    if (kind === 'new' || kind === 'over') {
      classes.push('new');
      if (kind === 'new') words.push(t.newBy(view.fresh.get(i)));
      if (view.overrides.has(i)) {
        const earlier = view.overrides.get(i);
        classes.push('override');
        words.push(t.overrides(earlier.step, earlier.digit));
      }
    } else if (kind === 'again') {
      classes.push('again');
      words.push(t.writtenAgain(view.step));
    } else if (view.written && view.written.has(i) && digit !== '0') {
      classes.push('earlier-step');
      words.push(t.placedThisSweep(view.written.get(i).step));
    } else if (digit !== '0' && answer.puzzle[i] === '0' && i !== view.guess) {
      words.push(t.stale);
    }
    if (repeated.has(i) && digit !== '0') {
      classes.push('repeat');
      words.push(t.repeated);
    }
    if (view.none && view.none.has(i)) classes.push('none');
    draw_cell(cell, digit, classes, words, undefined, marks);
    if (view.fresh && view.fresh.has(i)) cell.dataset.step = String(view.fresh.get(i));
    else delete cell.dataset.step;
    if (kind) cell.dataset.write = kind;
    else delete cell.dataset.write;
    cell.dataset.row = String(Math.floor(i / 9) + 1);
    cell.dataset.column = String((i % 9) + 1);
    if (Object.hasOwn(feedback, i) && (digit === '0' || feedback[i] === 'right')) cell.dataset.feedback = feedback[i];
    else delete cell.dataset.feedback;
    // A cell tied to a note marks it when hovered or focused, and the note marks the cell.
    if (notes_of.has(i)) {
      cell.tabIndex = -1;
      cell.dataset.note = String(notes_of.get(i));
    } else {
      cell.removeAttribute('tabindex');
      delete cell.dataset.note;
    }
    // In practice every empty cell takes a digit; the first is the grid's tab stop.
    if (feedback !== undefined && practice_on() && practised(view) && digit === '0') {
      cell.tabIndex = first_empty < 0 ? 0 : -1;
      if (first_empty < 0) first_empty = i;
    }
  });
  stepNotes.textContent = '';
  view.notes.forEach((note, k) => {
    const item = document.createElement('li');
    item.hidden = kept_back[k];
    item.textContent = note.words[lang];
    if (note.kind) item.dataset.kind = note.kind;
    if (note.cells.length) {
      item.tabIndex = 0;
      item.dataset.cells = note.cells.join(' ');
    }
    stepNotes.appendChild(item);
  });
  const first = view.notes.findIndex((note, k) => note.kind === 'placement' && !kept_back[k]);
  choose_note(first >= 0 ? first : view.notes.findIndex((note, k) => note.cells.length > 0 && !kept_back[k]));
  if (practice_on()) {
    practice.view = view.key;
    store_practice();
  }
  draw_hints(view);
  set_enabled(stepBack, n > 0);
  set_enabled(stepForward, n < views.length - 1);
}

function on_note_event(event) {
  const item = event.target.closest('#step-notes li[data-cells]');
  if (item) choose_note([...stepNotes.children].indexOf(item));
}

function on_cell_event(event) {
  const cell = event.target.closest('#step-grid td[data-note]');
  if (cell) choose_note(Number(cell.dataset.note));
}

function step_summary() {
  const n = Number(stepSlider.value);
  const view = views[n];
  const summary = kTexts[lang].stepSummary(n + 1, views.length, view.title[lang], view.step > 2 ? view.placed : undefined);
  // The reason of the note shown as chosen, or the view's first.
  const note = view.notes[chosen] || view.notes[0];
  return note ? `${summary}${lang === 'zh' ? '。' : '. '}${note.words[lang]}` : summary;
}

function step_by(delta) {
  const next = Math.min(Math.max(Number(stepSlider.value) + delta, 0), views.length - 1);
  stepSlider.value = String(next);
  draw_step();
  announce(step_summary());
}
