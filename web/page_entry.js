// The entry grid: typing, the arrow keys, undo and redo, paste, and the marks of a refused or
// repeating input.

// Givens that repeat a digit, marked on the entry grid as they are on the step view's first.
let given_repeats = new Set();
function mark_given_repeats() {
  given_repeats = repeated_cells(answer.puzzle);
  cells.forEach((input, i) => input.classList.toggle('repeat', given_repeats.has(i)));
  label_board();
}

function show_error() {
  const t = kTexts[lang];
  errorLine.textContent = answer.error[lang];
  errorLine.hidden = false;
  const at = answer.partial && answer.partial.at;
  errorCell.hidden = !at;
  errorCell.textContent = at ? t.errorCell(at.row, at.column) : '';
}

// The faulty cell of a refused matrix, framed and named; -1 for none.
function mark_fault(index) {
  cells.forEach((input, i) => {
    input.classList.toggle('fault', i === index);
    if (i === index) input.setAttribute('aria-invalid', 'true');
    else input.removeAttribute('aria-invalid');
  });
  label_board();
}

// The entry grid's digits as one 81-character line, '.' for an empty cell.
function board_line() {
  return cells.map((input) => input.value || '.').join('');
}

function fill_board(digits) {
  for (let i = 0; i < kCells; ++i) cells[i].value = digits[i] === '0' ? '' : digits[i];
}

function run_board() {
  const line = board_line();
  show_in_address(line);
  run(encoder.encode(line), false);
}

// Undo and redo over what the entry grid held: typing, paste, Clear and the examples.
let past = [];
let now = -1;

function remember() {
  const line = board_line();
  if (now >= 0 && past[now] === line) return;
  past = past.slice(0, now + 1);
  past.push(line);
  now = past.length - 1;
  show_undo();
}

function show_undo() {
  set_enabled(document.getElementById('undo'), now > 0);
  set_enabled(document.getElementById('redo'), now < past.length - 1);
}

function travel(delta) {
  const next = now + delta;
  if (next < 0 || next >= past.length) return;
  now = next;
  fill_board(past[now].replace(/\./g, '0'));
  run_board();
  show_undo();
}

function label_board() {
  const t = kTexts[lang];
  cells.forEach((input, i) => {
    const name = t.cell(Math.floor(i / 9) + 1, (i % 9) + 1);
    const words = [name];
    if (input.classList.contains('fault')) words.push(t.faulty);
    if (given_repeats.has(i)) words.push(t.repeatedGiven);
    input.setAttribute('aria-label', t.list(words));
  });
}

// Only one cell of the grid is in the tab order; the arrow keys move within it.
function focus_cell(i) {
  focus_cell_quietly(i);
  cells[i].focus();
}

function focus_cell_quietly(i) {
  for (const input of cells) input.tabIndex = -1;
  cells[i].tabIndex = 0;
}

function build_board() {
  build_table(board, (cell, i) => {
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = 'numeric';
    input.autocomplete = 'off';
    input.tabIndex = i === 0 ? 0 : -1;
    input.addEventListener('keydown', (event) => on_cell_key(event, i));
    input.addEventListener('input', (event) => on_cell_input(event, i));
    input.addEventListener('focus', () => focus_cell_quietly(i));
    cells.push(input);
    cell.appendChild(input);
  });
  build_table(document.querySelector('[data-result="deterministic"]'));
  build_table(document.querySelector('[data-result="random"]'));
  build_table(stepGrid);
}

const kMoves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -9, ArrowDown: 9 };

// A digit or a clearing typed into cell `i`: the run that follows, then the next cell.
function type_into(i, digit, move) {
  cells[i].value = digit;
  if (move !== 0 && i + move >= 0 && i + move < kCells) focus_cell(i + move);
  remember();
  run_board();
}

function on_cell_key(event, i) {
  const key = event.key;
  if (key === 'Home' || key === 'End') {
    event.preventDefault();
    const edge = event.ctrlKey ? (key === 'Home' ? 0 : kCells - 1) : i - (i % 9) + (key === 'Home' ? 0 : 8);
    focus_cell(edge);
    return;
  }
  if (event.ctrlKey || event.metaKey || event.altKey) return;
  if (Object.hasOwn(kMoves, key)) {
    event.preventDefault();
    const c = i % 9;
    const next = i + kMoves[key];
    const inside = key === 'ArrowLeft' ? c > 0 : key === 'ArrowRight' ? c < 8 : next >= 0 && next < kCells;
    if (inside) focus_cell(next);
    return;
  }
  if (/^[1-9]$/.test(key)) {
    event.preventDefault();
    type_into(i, key, 1);
    return;
  }
  // A cleared cell moves on like a digit, so that a line of digits and dots types as it reads;
  // Backspace goes back as it clears, Delete stays.
  if (key === '0' || key === '.' || key === ' ' || key === 'Backspace' || key === 'Delete') {
    event.preventDefault();
    type_into(i, '', key === 'Backspace' ? -1 : key === 'Delete' ? 0 : 1);
    return;
  }
  if (key.length === 1) event.preventDefault();  // nothing else is typed into a cell
}

// Typing that comes without a key event (an on-screen keyboard): the last digit typed replaces
// what the cell held and moves on, anything else clears it.
function on_cell_input(event, i) {
  const typed = (event.data || '').slice(-1);
  if (/^[1-9]$/.test(typed)) {
    type_into(i, typed, 1);
  } else if (/^[0.\s\uff10\uff0e\u3000]$/.test(typed) || cells[i].value === '') {
    type_into(i, '', typed ? 1 : 0);
  } else {
    type_into(i, /^[1-9]$/.test(cells[i].value.slice(-1)) ? cells[i].value.slice(-1) : '', 0);
  }
}

function paste_text(text) {
  run(encoder.encode(text), true);
  remember();
  if (root.dataset.state === 'done') show_in_address(board_line());
}
