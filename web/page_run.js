// One run of the input by the engine in WebAssembly, and the page's state that the run leaves:
// every reading and every solve is the engine's own; nothing here decides a digit.

const root = document.documentElement;
const board = document.getElementById('board');
const errorLine = document.getElementById('error');
const errorCell = document.getElementById('error-cell');
const warningLine = document.getElementById('warning');
const results = document.getElementById('results');
const noRandom = document.getElementById('no-random');
const languageChoice = document.getElementById('language');
const announcer = document.getElementById('announce');
const copiedLine = document.getElementById('copied');
const kStoredLanguage = 'sudoku-language';
let lang = 'zh';
let engine = null;
let answer = null;
let runs = 0;
const cells = [];

// One reading and solve by the engine of the bytes of the input: the answer as an object.
function ask_engine(bytes) {
  const at = engine._malloc(bytes.length + 1);
  engine.HEAPU8.set(bytes, at);
  const json = engine.UTF8ToString(engine._page_run(at, bytes.length));
  engine._free(at);
  return JSON.parse(json);
}

// A polite line for a screen reader; the same text again is still read.
function announce(text) {
  announcer.textContent = '';
  announcer.textContent = text;
}

// Text as the UTF-8 bytes that sudoku-utf8 would read, a lone surrogate as U+FFFD.
const encoder = new TextEncoder();

// Runs `bytes` as the new input; `fill` says whether the entry grid is to show what was read.
function run(bytes, fill) {
  root.dataset.state = 'running';
  runs += 1;
  root.dataset.run = String(runs);
  answer = read_answer(ask_engine(bytes));
  mark_fault(-1);
  if (answer.error !== undefined) {
    const partial = answer.partial;
    if (fill && partial) {
      fill_board(partial.read);
      if (partial.at) mark_fault((partial.at.row - 1) * 9 + partial.at.column - 1);
    }
    show_error();
    given_repeats = new Set();
    for (const input of cells) input.classList.remove('repeat');
    label_board();
    warningLine.hidden = true;
    results.hidden = true;
    steps.hidden = true;
    for (const grid of document.querySelectorAll('[data-result]')) grid.removeAttribute('data-grid');
    root.dataset.state = 'error';
    return;
  }
  errorLine.hidden = true;
  errorLine.textContent = '';
  errorCell.hidden = true;
  warningLine.hidden = !answer.warning;
  warningLine.textContent = answer.warning ? answer.warning[lang] : '';
  if (fill) fill_board(answer.puzzle);
  mark_given_repeats();
  // An empty grid has nothing to teach: the welcome stands in for the results.
  root.dataset.empty = String(!/[1-9]/.test(answer.puzzle));
  draw_results();
  build_steps();
  sync_practice();
  if (root.dataset.empty === 'false') announce(practice_on() ? practice_summary() : solve_summary());
  root.dataset.state = 'done';
}

// The engine's answer: the records of `sudoku-explain --json`, read line by line into one
// object, with the explanation's words beside them; a refused matrix as it stands.
function read_answer(raw) {
  if (raw.error !== undefined) return raw;
  const out = { warning: raw.warning, words: raw.words, passes: [], trial: null };
  const pass_of = (name) => {
    let pass = out.passes.find((p) => p.pass === name);
    if (!pass) {
      pass = { pass: name, sweeps: [] };
      out.passes.push(pass);
    }
    return pass;
  };
  for (const line of raw.records.split('\n')) {
    if (!line) continue;
    const record = JSON.parse(line);
    if (record.type === 'puzzle') {
      Object.assign(out, { puzzle: record.puzzle, solutions: record.solutions, solution: record.solution });
    } else if (record.type === 'sweep') {
      pass_of(record.pass).sweeps.push(record);
    } else if (record.type === 'pass') {
      Object.assign(pass_of(record.pass), record);
    } else if (record.type === 'trial') {
      out.trial = record.trial;
    } else if (record.type === 'result') {
      Object.assign(out, record);
    }
  }
  return out;
}

// The sweep of a pass that placed each cell's digit and the step that placed it, from the
// trace, when there is one.
function placed_in(pass) {
  const sweeps = new Map();
  if (!pass) return sweeps;
  for (const sweep of pass.sweeps) {
    for (const p of sweep.placed) sweeps.set((p.row - 1) * 9 + (p.column - 1), { sweep: sweep.sweep, step: p.step });
  }
  return sweeps;
}

function pass_named(name) {
  return answer.passes ? answer.passes.find((p) => p.pass === name) : undefined;
}

// A button that is off stays in the tab order, so that focus on it is never lost.
function set_enabled(button, on) {
  button.setAttribute('aria-disabled', String(!on));
}

function enabled(button) {
  return button.getAttribute('aria-disabled') !== 'true';
}
