// The page's script: the grid to type into, paste and the address as input, the two results and
// the solve step by step, drawn from what the engine answers. Every reading and every solve is
// the engine's own, in WebAssembly; nothing here decides a digit.
'use strict';
(function () {
  const kCells = 81;

  // The page's words. The headings are the program's own; the rest says what the page shows.
  const kTexts = {
    zh: {
      title: '数独',
      entryHeading: '初始矩阵',
      entryHint: '用数字键填写，0、点、空格或退格键清空，方向键移动；也可以在任何地方粘贴一个矩阵。',
      clear: '清空',
      deterministicHeading: '计算机的确定性结果为',
      randomHeading: '计算机的随机性结果为',
      legend: '图例',
      resultsLabel: '结果',
      legendGiven: '已知数',
      legendDeterministic: '确定性推理所填（小字为第几轮）',
      legendGuess: '猜测的格',
      legendAfterGuess: '猜测之后所填',
      stepsHeading: '一步一步',
      back: '上一步',
      forward: '下一步',
      language: 'English',
      cell: (r, c) => `第 ${r} 行第 ${c} 列`,
      empty: '空',
      origin: { given: '已知数', deterministic: '确定性推理所填', guess: '猜测的格', 'after-guess': '猜测之后所填' },
      sweepNumber: (s) => `第 ${s} 轮`,
      candidates: (digits) => `候选数 ${digits.join('、')}`,
      noCandidate: '没有候选数',
      noRandom: '没有随机性结果：较大的候选数和较小的候选数试下去都出现了重复的数字。',
    },
    en: {
      title: 'Sudoku',
      entryHeading: 'Initial matrix',
      entryHint: 'Type with the digit keys; 0, dot, space or Backspace clears, the arrow keys move. You can also paste a matrix anywhere.',
      clear: 'Clear',
      deterministicHeading: 'The computer’s deterministic result',
      randomHeading: 'The computer’s random result',
      legend: 'Legend',
      resultsLabel: 'Results',
      legendGiven: 'given',
      legendDeterministic: 'placed by elimination (the small number is the sweep)',
      legendGuess: 'the guessed cell',
      legendAfterGuess: 'placed after the guess',
      stepsHeading: 'Step by step',
      back: 'Back',
      forward: 'Forward',
      language: '中文',
      cell: (r, c) => `row ${r}, column ${c}`,
      empty: 'empty',
      origin: { given: 'given', deterministic: 'placed by elimination', guess: 'the guessed cell', 'after-guess': 'placed after the guess' },
      sweepNumber: (s) => `sweep ${s}`,
      candidates: (digits) => `candidates ${digits.join(', ')}`,
      noCandidate: 'no candidate',
      noRandom: 'No random result: both the larger and the smaller candidate led to a repeated digit.',
    },
  };

  const root = document.documentElement;
  const board = document.getElementById('board');
  const errorLine = document.getElementById('error');
  const warningLine = document.getElementById('warning');
  const results = document.getElementById('results');
  const noRandom = document.getElementById('no-random');
  const languageButton = document.getElementById('language');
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

  // Text as the UTF-8 bytes that sudoku-utf8 would read, a lone surrogate as U+FFFD.
  const encoder = new TextEncoder();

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

  // Runs `bytes` as the new input; `fill` says whether the entry grid is to show what was read.
  function run(bytes, fill) {
    root.dataset.state = 'running';
    runs += 1;
    root.dataset.run = String(runs);
    answer = ask_engine(bytes);
    if (answer.error !== undefined) {
      errorLine.textContent = answer.error[lang];
      errorLine.hidden = false;
      warningLine.hidden = true;
      results.hidden = true;
      document.getElementById('steps').hidden = true;
      for (const grid of document.querySelectorAll('[data-result]')) grid.removeAttribute('data-grid');
      root.dataset.state = 'error';
      return;
    }
    errorLine.hidden = true;
    errorLine.textContent = '';
    warningLine.hidden = !answer.warning;
    warningLine.textContent = answer.warning ? answer.warning[lang] : '';
    if (fill) fill_board(answer.puzzle);
    draw_results();
    build_steps();
    root.dataset.state = 'done';
  }

  // The entry grid's digits as one 81-character line, '.' for an empty cell.
  function board_line() {
    return cells.map((input) => input.value || '.').join('');
  }

  function fill_board(digits) {
    for (let i = 0; i < kCells; ++i) cells[i].value = digits[i] === '0' ? '' : digits[i];
  }

  // The address shows the puzzle that was run, without running it again.
  function show_in_address(line) {
    history.replaceState(null, '', '#' + line);
  }

  function run_board() {
    const line = board_line();
    show_in_address(line);
    run(encoder.encode(line), false);
  }

  // The last sweep of a pass that placed each cell's digit, from the trace, when there is one.
  function placed_in(pass) {
    const sweeps = new Map();
    if (!pass) return sweeps;
    for (const sweep of pass.sweeps) {
      for (const p of sweep.placed) sweeps.set((p.row - 1) * 9 + (p.column - 1), sweep.sweep);
    }
    return sweeps;
  }

  function pass_named(name) {
    return answer.passes ? answer.passes.find((p) => p.pass === name) : undefined;
  }

  function draw_grid(element, digits, origins, sweeps) {
    const t = kTexts[lang];
    element.textContent = '';
    for (let i = 0; i < kCells; ++i) {
      const cell = document.createElement('span');
      const digit = digits[i];
      const r = Math.floor(i / 9) + 1;
      const c = (i % 9) + 1;
      let label = t.cell(r, c) + '：';
      if (digit !== '0') {
        cell.textContent = digit;
        label += digit;
      } else {
        label += t.empty;
      }
      const origin = origins[i];
      if (origin) {
        cell.classList.add(origin);
        label += '，' + t.origin[origin];
        if (sweeps && sweeps.has(i) && origin !== 'given') {
          const sub = document.createElement('sub');
          sub.textContent = String(sweeps.get(i));
          sub.setAttribute('aria-hidden', 'true');
          cell.appendChild(sub);
          label += '，' + t.sweepNumber(sweeps.get(i));
        }
      }
      cell.setAttribute('aria-label', lang === 'en' ? label.replace('：', ': ').replace(/，/g, ', ') : label);
      cell.setAttribute('role', 'img');
      element.appendChild(cell);
    }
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
    draw_grid(deterministicGrid, deterministic, origins, placed_in(pass_named('deterministic')));

    const randomGrid = document.querySelector('[data-result="random"]');
    const random = answer.random;
    if (random === null) {
      randomGrid.removeAttribute('data-grid');
      randomGrid.textContent = '';
      randomGrid.hidden = true;
      noRandom.hidden = false;
      const outcomes = answer.outcomes || {};
      noRandom.textContent = [kTexts[lang].noRandom]
        .concat(['larger', 'smaller'].filter((p) => outcomes[p]).map((p) => outcomes[p].words[lang]))
        .join(' ');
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
      noRandom.hidden = true;
      draw_grid(randomGrid, random, randomOrigins, sweeps);
    }
    results.hidden = false;
  }

  // The solve step by step: the puzzle, each sweep of each pass, the guess between the passes and
  // the outcome of each trial, one view at a time.
  const steps = document.getElementById('steps');
  const stepSlider = document.getElementById('step-slider');
  const stepTitle = document.getElementById('step-title');
  const stepGrid = document.getElementById('step-grid');
  const stepNotes = document.getElementById('step-notes');
  let views = [];

  function build_steps() {
    views = [];
    if (!answer.passes) {
      steps.hidden = true;
      return;
    }
    views.push({ title: { zh: '初始矩阵', en: 'The initial matrix' }, grid: answer.puzzle, notes: [] });
    let lastMarks = null;
    for (const pass of answer.passes) {
      if (pass.pass !== 'deterministic') continue;
      lastMarks = add_pass(pass, answer.puzzle);
    }
    const trial = answer.trial;
    const guessCell = trial ? (trial.row - 1) * 9 + trial.column - 1 : -1;
    views.push({
      title: { zh: '猜测', en: 'The guess' },
      grid: answer.deterministic,
      marks: lastMarks,
      guess: guessCell,
      notes: [answer.trial_words],
    });
    for (const pass of answer.passes) {
      if (pass.pass === 'deterministic') continue;
      const before = place_guess(answer.deterministic, trial, pass.pass);
      add_pass(pass, before, guessCell);
      const outcome = answer.outcomes[pass.pass];
      const last = pass.sweeps.length ? pass.sweeps[pass.sweeps.length - 1].grid : before;
      views.push({
        title: pass.title, grid: last, guess: guessCell, notes: [outcome.words],
      });
    }
    stepSlider.max = String(views.length - 1);
    stepSlider.value = '0';
    steps.hidden = false;
    draw_step();
  }

  // The grid a trial pass starts from: the deterministic result with the tried candidate in it.
  function place_guess(grid, trial, pass) {
    if (!trial) return grid;
    const cell = (trial.row - 1) * 9 + trial.column - 1;
    const digit = pass === 'larger' ? trial.candidates[1] : trial.candidates[0];
    return grid.slice(0, cell) + String(digit) + grid.slice(cell + 1);
  }

  // A view for each sweep of the pass; returns the candidates after its last sweep.
  function add_pass(pass, start, guess = -1) {
    let marks = null;
    for (const sweep of pass.sweeps) {
      const fresh = new Set(sweep.placed.map((p) => (p.row - 1) * 9 + p.column - 1));
      const notes = [sweep.removed_words].concat(sweep.placed.map((p) => p.words),
        sweep.no_candidate.map((c) => c.words));
      if (sweep.sweep === pass.sweeps.length) notes.push(pass.settled_words);
      marks = sweep.candidates;
      views.push({
        title: { zh: pass.title.zh + '，' + sweep.title.zh, en: pass.title.en + ', ' + sweep.title.en },
        grid: sweep.grid, marks, fresh, guess, notes, pass: pass.pass, sweep: sweep.sweep,
        steps: new Map(sweep.placed.map((p) => [(p.row - 1) * 9 + p.column - 1, p.step])),
        none: new Set(sweep.no_candidate.map((c) => (c.row - 1) * 9 + c.column - 1)),
      });
    }
    if (pass.sweeps.length === 0) {
      views.push({ title: pass.title, grid: start, guess, notes: [pass.settled_words] });
    }
    return marks;
  }

  function draw_step() {
    if (steps.hidden || views.length === 0) return;
    const view = views[Number(stepSlider.value)];
    const t = kTexts[lang];
    stepTitle.textContent = view.title[lang];
    stepSlider.setAttribute('aria-valuetext', view.title[lang]);
    stepGrid.textContent = '';
    // For tests and scripts: which sweep is shown, and the grid after it.
    stepGrid.dataset.grid = view.grid;
    if (view.pass) {
      stepGrid.dataset.pass = view.pass;
      stepGrid.dataset.sweep = String(view.sweep);
    } else {
      delete stepGrid.dataset.pass;
      delete stepGrid.dataset.sweep;
    }
    for (let i = 0; i < kCells; ++i) {
      const cell = document.createElement('span');
      const digit = view.grid[i];
      let label = t.cell(Math.floor(i / 9) + 1, (i % 9) + 1) + (lang === 'zh' ? '：' : ': ');
      if (digit !== '0') {
        cell.textContent = digit;
        label += digit;
      } else if (view.marks) {
        const marks = document.createElement('span');
        marks.className = 'marks';
        const digits = [];
        for (let d = 1; d <= 9; ++d) {
          const mark = document.createElement('span');
          if (view.marks[i] & (1 << (d - 1))) {
            mark.textContent = String(d);
            digits.push(d);
          }
          marks.appendChild(mark);
        }
        cell.appendChild(marks);
        label += digits.length ? t.candidates(digits) : t.noCandidate;
      } else {
        label += t.empty;
      }
      if (answer.puzzle[i] !== '0') cell.classList.add('given');
      if (i === view.guess) cell.classList.add('guess');
      if (view.fresh && view.fresh.has(i)) {
        cell.classList.add('new');
        cell.dataset.step = String(view.steps.get(i));
        label += lang === 'zh' ? '，本轮新填' : ', new in this sweep';
      }
      if (view.none && view.none.has(i)) cell.classList.add('none');
      cell.setAttribute('role', 'img');
      cell.setAttribute('aria-label', label);
      stepGrid.appendChild(cell);
    }
    stepNotes.textContent = '';
    for (const note of view.notes) {
      const item = document.createElement('li');
      item.textContent = note[lang];
      stepNotes.appendChild(item);
    }
    document.getElementById('step-back').disabled = stepSlider.value === '0';
    document.getElementById('step-forward').disabled = stepSlider.value === stepSlider.max;
  }

  function step_by(delta) {
    const next = Math.min(Math.max(Number(stepSlider.value) + delta, 0), views.length - 1);
    stepSlider.value = String(next);
    draw_step();
  }

  function set_language(next) {
    lang = next;
    root.lang = lang === 'zh' ? 'zh-CN' : 'en';
    const t = kTexts[lang];
    for (const element of document.querySelectorAll('[data-text]')) {
      element.textContent = t[element.dataset.text];
    }
    for (const element of document.querySelectorAll('[data-label]')) {
      element.setAttribute('aria-label', t[element.dataset.label]);
    }
    document.title = t.title;
    languageButton.textContent = t.language;
    languageButton.lang = lang === 'zh' ? 'en' : 'zh-CN';
    languageButton.setAttribute('aria-pressed', String(lang === 'en'));
    label_board();
    if (answer && answer.error !== undefined) {
      errorLine.textContent = answer.error[lang];
    } else if (answer) {
      if (answer.warning) warningLine.textContent = answer.warning[lang];
      draw_results();
      draw_step();
    }
  }

  function label_board() {
    for (let i = 0; i < kCells; ++i) {
      cells[i].setAttribute('aria-label', kTexts[lang].cell(Math.floor(i / 9) + 1, (i % 9) + 1));
    }
  }

  // Only one cell of the grid is in the tab order; the arrow keys move within it.
  function focus_cell(i) {
    for (const input of cells) input.tabIndex = -1;
    cells[i].tabIndex = 0;
    cells[i].focus();
  }

  function build_board() {
    for (let i = 0; i < kCells; ++i) {
      const input = document.createElement('input');
      input.type = 'text';
      input.inputMode = 'numeric';
      input.autocomplete = 'off';
      input.maxLength = 1;
      input.tabIndex = i === 0 ? 0 : -1;
      input.addEventListener('keydown', (event) => on_cell_key(event, i));
      input.addEventListener('input', () => on_cell_input(i));
      input.addEventListener('focus', () => focus_cell_quietly(i));
      cells.push(input);
      board.appendChild(input);
    }
    label_board();
  }

  function focus_cell_quietly(i) {
    for (const input of cells) input.tabIndex = -1;
    cells[i].tabIndex = 0;
  }

  const kMoves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -9, ArrowDown: 9 };

  function on_cell_key(event, i) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key;
    if (key in kMoves) {
      event.preventDefault();
      const c = i % 9;
      const next = i + kMoves[key];
      const inside = key === 'ArrowLeft' ? c > 0 : key === 'ArrowRight' ? c < 8 : next >= 0 && next < kCells;
      if (inside) focus_cell(next);
      return;
    }
    if (/^[1-9]$/.test(key)) {
      event.preventDefault();
      cells[i].value = key;
      if (i + 1 < kCells) focus_cell(i + 1);
      run_board();
      return;
    }
    // A cleared cell moves on like a digit, so that a line of digits and dots types as it reads;
    // Backspace goes back as it clears, Delete stays.
    if (key === '0' || key === '.' || key === ' ' || key === 'Backspace' || key === 'Delete') {
      event.preventDefault();
      cells[i].value = '';
      if (key === 'Backspace' && i > 0) {
        focus_cell(i - 1);
      } else if (key !== 'Delete' && key !== 'Backspace' && i + 1 < kCells) {
        focus_cell(i + 1);
      }
      run_board();
      return;
    }
    if (key.length === 1) event.preventDefault();  // nothing else is typed into a cell
  }

  // Typing that comes without a key event (an on-screen keyboard): the cell keeps a digit 1 to 9
  // or nothing.
  function on_cell_input(i) {
    const typed = cells[i].value.slice(-1);
    cells[i].value = /^[1-9]$/.test(typed) ? typed : '';
    run_board();
  }

  function run_fragment() {
    run(fragment_bytes(location.hash.slice(1)), true);
  }

  function start() {
    build_board();
    set_language('zh');
    languageButton.addEventListener('click', () => set_language(lang === 'zh' ? 'en' : 'zh'));
    document.getElementById('clear').addEventListener('click', () => {
      fill_board('0'.repeat(kCells));
      run_board();
      focus_cell(0);
    });
    document.addEventListener('paste', (event) => {
      const text = event.clipboardData ? event.clipboardData.getData('text') : '';
      event.preventDefault();
      run(encoder.encode(text), true);
      if (root.dataset.state === 'done') show_in_address(board_line());
    });
    window.addEventListener('hashchange', run_fragment);
    stepSlider.addEventListener('input', draw_step);
    document.getElementById('step-back').addEventListener('click', () => step_by(-1));
    document.getElementById('step-forward').addEventListener('click', () => step_by(1));
    createSudokuEngine().then((module) => {
      engine = module;
      if (location.hash.length > 1) {
        run_fragment();
      } else {
        run_board();
      }
    }, (reason) => {
      // A browser without WebAssembly: the page says so instead of waiting for ever.
      errorLine.textContent = String(reason);
      errorLine.hidden = false;
      root.dataset.state = 'error';
    });
  }

  start();
})();
