// Practice: the results hidden until asked for, the step view at a step that places digits
// with those digits hidden, for the learner to type, and hints that tell a little more at each
// press: the technique, the unit, the cell, the digit. The state lasts over a reload.

const kStoredPractice = 'sudoku-practice';
// { puzzle, view: a view's key, found: { key: [cells] }, feedback: { cell: 'right' | 'wrong' },
//   hint: 0 to 4, results: 'hidden' | 'shown' }, or { wanted } before the first run.
let practice = null;
const practiceButton = document.getElementById('practice');
const hintList = document.getElementById('hints');

function practice_on() {
  return Boolean(practice && practice.puzzle);
}

function stored_practice() {
  try {
    const stored = JSON.parse(localStorage.getItem(kStoredPractice) || 'null');
    return stored && typeof stored === 'object' && Object.hasOwn(stored, 'puzzle') ? stored : null;
  } catch (e) {
    return null;  // storage may be off
  }
}

function store_practice() {
  try {
    if (practice_on()) localStorage.setItem(kStoredPractice, JSON.stringify(practice));
    else localStorage.removeItem(kStoredPractice);
  } catch (e) {
    // the practice then lasts for this visit
  }
}

// A view that practice asks about: a step of 3 to 6 that places a digit.
function practised(view) {
  return view.step > 2 && view.placed > 0;
}

// The cells of a practised view whose placements the learner has not found yet.
function hidden_cells(view) {
  if (!practice_on() || !practised(view)) return new Set();
  const found = Object.hasOwn(practice.found, view.key) ? practice.found[view.key] : [];
  const hidden = new Set();
  for (const [cell, kind] of view.kinds) if (kind === 'new' && !found.includes(cell)) hidden.add(cell);
  return hidden;
}

// After a run: practice goes on where it was for this puzzle, or starts at its first step.
function sync_practice() {
  if (!practice) {
    root.dataset.results = 'shown';
    delete root.dataset.mode;
    practiceButton.setAttribute('aria-pressed', 'false');
    return;
  }
  const first = views.findIndex(practised);
  if (!answer.passes || root.dataset.empty === 'true' || first < 0) {
    practice = { wanted: true };
    root.dataset.results = 'shown';
    return;
  }
  if (practice.puzzle !== answer.puzzle) {
    const stored = stored_practice();
    practice = stored && stored.puzzle === answer.puzzle ? stored
      : { puzzle: answer.puzzle, view: views[first].key, found: {}, feedback: {}, hint: 0, results: 'hidden' };
  }
  root.dataset.mode = 'practice';
  root.dataset.results = practice.results;
  practiceButton.setAttribute('aria-pressed', 'true');
  const at = views.findIndex((view) => view.key === practice.view);
  stepSlider.value = String(at >= 0 ? at : first);
  draw_step();
  store_practice();
}

function set_practice(on) {
  practice = on ? { wanted: true } : null;
  store_practice();
  if (answer && answer.error === undefined) {
    sync_practice();
    if (!on) draw_step();
    show_in_address(board_line());
    announce(on ? practice_summary() : step_summary());
  }
}

function practice_summary() {
  const view = views[Number(stepSlider.value)];
  return kTexts[lang].practiceStart(view ? view.title[lang] : '');
}

// The placement that the hints are about: the first hidden one, row by row.
function hint_target(view) {
  const hidden = [...hidden_cells(view)].sort((a, b) => a - b);
  return hidden.length ? placement_record(view, hidden[0]) : undefined;
}

function draw_hints(view) {
  hintList.textContent = '';
  const record = practice_on() ? hint_target(view) : undefined;
  if (!record) return;
  const t = kTexts[lang];
  const unit = record.step === 5 ? ['column', record.column]
    : record.step === 6 ? ['box', Math.floor((record.row - 1) / 3) * 3 + Math.floor((record.column - 1) / 3) + 1]
      : ['row', record.row];
  const levels = [t.hintTechnique[record.technique], t.hintUnit(t.unitName[unit[0]](unit[1])),
    t.hintCell(record.row, record.column), t.hintDigit(record.digit)];
  for (let level = 1; level <= practice.hint; ++level) {
    const item = document.createElement('li');
    item.dataset.hintLevel = String(level);
    item.textContent = levels[level - 1];
    hintList.appendChild(item);
  }
}

function next_hint() {
  const view = views[Number(stepSlider.value)];
  if (!practice_on() || !hint_target(view) || practice.hint >= 4) return;
  practice.hint += 1;
  store_practice();
  draw_hints(view);
  announce(hintList.lastChild.textContent);
}

// The next view to practise after `n`, or -1.
function next_practised(n) {
  for (let k = n + 1; k < views.length; ++k) if (practised(views[k])) return k;
  return -1;
}

// A step all found, or shown: the view moves on to the next step to practise.
function finish_step(view) {
  const t = kTexts[lang];
  practice.found[view.key] = [...view.kinds].filter(([, kind]) => kind === 'new').map(([cell]) => cell);
  practice.feedback = {};
  practice.hint = 0;
  const next = next_practised(Number(stepSlider.value));
  if (next >= 0) {
    practice.view = views[next].key;
    stepSlider.value = String(next);
  }
  store_practice();
  draw_step();
  announce(next >= 0 ? `${t.practiceStepDone} ${views[next].title[lang]}` : t.practiceDone);
}

// A digit typed into cell `i` of the step grid: right when the step places it there; else
// why not.
function answer_digit(i, digit) {
  const view = views[Number(stepSlider.value)];
  const hidden = hidden_cells(view);
  const shown = shown_grid(view, hidden);
  if (shown[i] !== '0') return;
  const t = kTexts[lang];
  const [r, c] = [Math.floor(i / 9) + 1, (i % 9) + 1];
  let words;
  if (hidden.has(i) && view.grid[i] === digit) {
    practice.feedback[i] = 'right';
    if (!Object.hasOwn(practice.found, view.key)) practice.found[view.key] = [];
    practice.found[view.key].push(i);
    practice.hint = 0;
    words = t.practiceRight(r, c, digit);
  } else {
    practice.feedback[i] = 'wrong';
    const unit = kUnits.find((u) => u.cells.includes(i) && u.cells.some((j) => shown[j] === digit));
    if (unit) words = t.practiceInUnit(digit, t.unitName[unit.unit](unit.index));
    else if (view.marks && !view.marks[i].includes(digit)) words = t.practiceNotCandidate(digit);
    else words = hidden.has(i) ? t.practiceOther(digit) : t.practiceNothingHere;
  }
  store_practice();
  if (hidden_cells(view).size === 0) {
    finish_step(view);
    announce(`${words} ${announcer.textContent}`);
    return;
  }
  draw_step();
  focus_step_cell(i);
  announce(words);
}

// The grid a view shows: in practice, without the placements still to find.
function shown_grid(view, hidden) {
  if (hidden.size === 0) return view.grid;
  return [...view.grid].map((d, i) => (hidden.has(i) ? '0' : d)).join('');
}

function focus_step_cell(i) {
  const cells = table_cells(stepGrid);
  for (const cell of cells) if (cell.tabIndex === 0) cell.tabIndex = -1;
  cells[i].tabIndex = 0;
  cells[i].focus();
}

function on_step_key(event) {
  const td = event.target.closest('#step-grid tbody td');
  if (!td || !practice_on() || !practised(views[Number(stepSlider.value)])) return;
  const i = table_cells(stepGrid).indexOf(td);
  if (event.ctrlKey || event.metaKey || event.altKey) return;
  if (/^[1-9]$/.test(event.key)) {
    event.preventDefault();
    answer_digit(i, event.key);
  } else if (event.key in kMoves) {
    event.preventDefault();
    const c = i % 9;
    const next = i + kMoves[event.key];
    const inside = event.key === 'ArrowLeft' ? c > 0 : event.key === 'ArrowRight' ? c < 8 : next >= 0 && next < kCells;
    if (inside) focus_step_cell(next);
  }
}
