// Start-up and navigation: the language, the address that names the puzzle, the examples and the
// page's buttons wired up, then the engine loaded and the first run.

// One puzzle for each way the schedule can end, from the project's corpora; the repeated given
// and the failing guesses come from a corpus puzzle with one given changed.
const kExamples = [
  ['exampleSolved', '000004003005000200200106074024093008009000700001260540010905006002000100300600000'],
  ['exampleLarger', '080470000400000705007000001500210000803706402000039106600000500201000008000098020'],
  ['exampleSmaller', '000703000002090300100802006500070009240000013670000085000651000006000800010000060'],
  ['exampleBothFail', '380470000400000705007000001500210000803706402000039106600000500201000008000098020'],
  ['exampleRepeated', '400004003005000200200106074024093008009000700001260540010905006002000100300600000'],
  ['exampleWrongKept', '000145000000020000100709008008000900730000062520000043200536007900000005005000200'],
];

// The fragment's bytes: each %XX escape the byte it stands for, every other character its
// UTF-8 bytes, so that the address reads as sudoku-utf8 reads the same bytes.
function fragment_bytes(fragment) {
  const bytes = [];
  for (let i = 0; i < fragment.length; ) {
    if (fragment[i] === '%' && /^[0-9A-Fa-f]{2}$/.test(fragment.slice(i + 1, i + 3))) {
      bytes.push(parseInt(fragment.slice(i + 1, i + 3), 16));
      i += 3;
    } else {
      const code = fragment.codePointAt(i);
      const length = code > 0xffff ? 2 : 1;
      bytes.push(...encoder.encode(fragment.slice(i, i + length)));
      i += length;
    }
  }
  return Uint8Array.from(bytes);
}

// The address shows the language and the puzzle that was run, without running it again.
function link_fragment(line) {
  return `#${practice ? 'mode=practice&' : ''}lang=${lang}&p=${line}`;
}

function show_in_address(line) {
  history.replaceState(null, '', link_fragment(line));
}

// The browser's first language that the page has, or Chinese.
function browser_language() {
  for (const tag of navigator.languages || [navigator.language]) {
    if (/^zh\b/i.test(tag)) return 'zh';
    if (/^en\b/i.test(tag)) return 'en';
  }
  return /^zh/i.test(navigator.language || 'zh') ? 'zh' : 'en';
}

function stored_language() {
  try {
    const stored = localStorage.getItem(kStoredLanguage);
    return Object.hasOwn(kTexts, stored) ? stored : undefined;
  } catch (e) {
    return undefined;  // storage may be off
  }
}

function store_language() {
  try {
    localStorage.setItem(kStoredLanguage, lang);
  } catch (e) {
    // the choice then lasts for this visit
  }
}

function set_language(next) {
  lang = next;
  root.lang = lang === 'zh' ? 'zh-CN' : 'en';
  languageChoice.value = lang;
  const t = kTexts[lang];
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = t[element.dataset.text];
  }
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', t[element.dataset.label]);
  }
  document.title = t.title;
  label_headers();
  label_board();
  if (answer && answer.error !== undefined) {
    show_error();
  } else if (answer) {
    if (answer.warning) warningLine.textContent = answer.warning[lang];
    draw_results();
    draw_step();
  }
}

// The fragment: `lang=en&p=<puzzle>`, either part alone, or the bare puzzle. The puzzle is
// kept as the fragment writes it, its %XX escapes read as bytes when it is run. Keys and values
// are looked up as the page's own entries only, so that a name every object inherits
// (`constructor`, `__proto__`) picks nothing.
function read_fragment() {
  const text = location.hash.slice(1);
  if (!/^(lang|p|mode)=/.test(text)) return { puzzle: text };
  const fields = new Map();
  for (const part of text.split('&')) {
    const at = part.indexOf('=');
    if (at > 0) fields.set(part.slice(0, at), part.slice(at + 1));
  }
  const language = fields.get('lang');
  return {
    puzzle: fields.get('p'),
    lang: language !== undefined && Object.hasOwn(kTexts, language) ? language : undefined,
  };
}

// The fragment's `mode`, which asks for practice.
function fragment_mode() {
  const fields = new Map();
  for (const part of location.hash.slice(1).split('&')) {
    const at = part.indexOf('=');
    if (at > 0) fields.set(part.slice(0, at), part.slice(at + 1));
  }
  return fields.get('mode');
}

function run_fragment() {
  if (fragment_mode() === 'practice' && !practice) practice = { wanted: true };
  const fragment = read_fragment();
  if (fragment.lang && fragment.lang !== lang) set_language(fragment.lang);
  if (fragment.puzzle === undefined) {
    run_board();
    return;
  }
  run(fragment_bytes(fragment.puzzle), true);
  remember();
}

function share_link() {
  return location.href.split('#')[0] + link_fragment(board_line());
}

function start() {
  build_board();
  const fragment = location.hash.length > 1 ? read_fragment() : {};
  set_language(fragment.lang || stored_language() || browser_language());
  const list = document.getElementById('examples');
  for (const [name, puzzle] of kExamples) {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.text = name;
    button.dataset.puzzle = puzzle;
    button.textContent = kTexts[lang][name];
    button.addEventListener('click', () => {
      fill_board(puzzle);
      remember();
      run_board();
    });
    item.appendChild(button);
    list.appendChild(item);
  }
  languageChoice.addEventListener('change', () => {
    set_language(languageChoice.value);
    store_language();
    if (answer && answer.error === undefined) show_in_address(board_line());
  });
  document.getElementById('clear').addEventListener('click', () => {
    fill_board('0'.repeat(kCells));
    remember();
    run_board();
    focus_cell(0);
  });
  document.getElementById('undo').addEventListener('click', () => travel(-1));
  document.getElementById('redo').addEventListener('click', () => travel(1));
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    const key = event.key.toLowerCase();
    if (key === 'z' || key === 'y') {
      event.preventDefault();
      travel(key === 'y' || event.shiftKey ? 1 : -1);
    }
  });
  document.addEventListener('paste', (event) => {
    const text = event.clipboardData ? event.clipboardData.getData('text') : '';
    event.preventDefault();
    paste_text(text);
  });
  for (const button of document.querySelectorAll('[data-copy]')) {
    button.addEventListener('click', () => {
      const grid = document.querySelector(`[data-result="${button.dataset.copy}"]`).dataset.grid;
      if (grid) copy(grid_text(grid, button.dataset.form));
    });
  }
  document.getElementById('share').addEventListener('click', () => copy(share_link()));
  document.getElementById('to-steps').addEventListener('click', () => {
    const heading = document.getElementById('steps-heading');
    heading.scrollIntoView();
    heading.focus();
  });
  window.addEventListener('hashchange', run_fragment);
  stepSlider.addEventListener('input', () => {
    draw_step();
    announce(step_summary());
  });
  stepNotes.addEventListener('mouseover', on_note_event);
  stepNotes.addEventListener('focusin', on_note_event);
  stepGrid.addEventListener('mouseover', on_cell_event);
  stepGrid.addEventListener('focusin', on_cell_event);
  stepBack.addEventListener('click', () => { if (enabled(stepBack)) step_by(-1); });
  stepGrid.addEventListener('keydown', on_step_key);
  practiceButton.addEventListener('click', () => set_practice(!practice_on() && !(practice && practice.wanted)));
  document.getElementById('hint').addEventListener('click', next_hint);
  document.getElementById('show-step').addEventListener('click', () => {
    const view = views[Number(stepSlider.value)];
    if (practice_on() && practised(view)) finish_step(view);
  });
  document.getElementById('show-results').addEventListener('click', () => {
    if (!practice_on()) return;
    practice.results = 'shown';
    root.dataset.results = 'shown';
    store_practice();
    announce(solve_summary());
  });
  stepForward.addEventListener('click', () => { if (enabled(stepForward)) step_by(1); });
  show_undo();
  createSudokuEngine().then((module) => {
    engine = module;
    if (location.hash.length > 1) {
      run_fragment();
    } else {
      run_board();
      remember();
    }
  }, (reason) => {
    // A browser without WebAssembly: the page says so instead of waiting for ever.
    errorLine.textContent = String(reason);
    errorLine.hidden = false;
    root.dataset.state = 'error';
  });
}

start();
