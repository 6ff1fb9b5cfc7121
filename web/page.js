// The page's script: the grid to type into, paste and the address as input, the two results and
// the solve step by step, drawn from what the engine answers. Every reading and every solve is
// the engine's own, in WebAssembly; nothing here decides a digit.
'use strict';
(function () {
  const kCells = 81;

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

  // The page's words. The headings are the program's own; the rest says what the page shows.
  const kTexts = {
    zh: {
      title: '数独',
      welcomeHeading: '这个页面教什么',
      welcomeWhat: '计算机按固定的步骤解数独：先做十轮排除候选数，再在一个只有两个候选数的格子里猜一次，先试较大的，再试较小的。',
      welcomeHow: '在下面的格子里输入或粘贴一个题目，或者点一个例子，然后一步一步看它是怎么解出来的。',
      examples: '例子：',
      exampleSolved: '第一遍就解出',
      exampleLarger: '较大的猜测成立',
      exampleSmaller: '较小的猜测成立',
      exampleBothFail: '两个猜测都不成立',
      exampleRepeated: '重复的已知数',
      exampleWrongKept: '猜错了却被保留',
      entryHeading: '初始矩阵',
      entryHint: '用数字键填写，0、点、空格或退格键清空；方向键移动，Home 和 End 到行首行尾，Ctrl+Z 撤销，Ctrl+Y 重做；也可以在任何地方粘贴一个矩阵。',
      undo: '撤销',
      redo: '重做',
      clear: '清空',
      toSteps: '跳到一步一步',
      deterministicHeading: '计算机的确定性结果为',
      randomHeading: '计算机的随机性结果为',
      copyLine: '复制为一行',
      copyGrid: '复制为九行',
      share: '复制分享链接',
      copied: (what) => `已复制：${what}`,
      notCopied: (what) => `无法写入剪贴板，请自己复制：${what}`,
      legend: '图例',
      stepLegend: '一步一步的图例',
      resultsLabel: '结果',
      legendGiven: '已知数（粗体，灰底）',
      legendDeterministic: '确定性推理所填（小字为第几轮）',
      legendGuess: '猜测的格（双线框）',
      legendAfterGuess: '猜测之后所填（斜体，虚线框）',
      legendNew: '本轮新填（实线框）',
      legendMarks: '小字为候选数',
      legendNone: '没有候选数（红底）',
      stepsHeading: '一步一步',
      back: '上一步',
      forward: '下一步',
      row: (r) => `第 ${r} 行`,
      column: (c) => `第 ${c} 列`,
      cell: (r, c) => `第 ${r} 行第 ${c} 列`,
      list: (parts) => parts.join('，'),
      empty: '空',
      given: '已知数',
      placedIn: (s, step) => `确定性推理第 ${s} 轮第 ${step} 步所填`,
      guessed: '猜测的格',
      afterGuessIn: (s, step) => `猜测之后第 ${s} 轮第 ${step} 步所填`,
      newBy: (step) => `本轮新填，第 ${step} 步`,
      stale: '前几轮已填',
      placedThisSweep: (step) => `本轮第 ${step} 步所填`,
      overrides: (step, digit) => `盖过了第 ${step} 步填的 ${digit}`,
      staleMarks: (digits) => `过时的候选数 ${digits.join('、')}`,
      struckMarks: (digits) => `第 1、2 步划去 ${digits.join('、')}`,
      repeated: '同一单元里重复的数字',
      repeatedGiven: '重复的已知数',
      inUnit: '所在的单元',
      notHere: (d) => `这里不能填 ${d}`,
      passName: { deterministic: '确定性推理', larger: '试较大的候选数', smaller: '试较小的候选数' },
      stepName: (step) => (step === 2 ? '第 1、2 步' : `第 ${step} 步`),
      sweepTitle: (pass, sweep, step) => `${pass}，第 ${sweep} 轮，${step}`,
      outcomeTitle: (pass) => `${pass}：结果`,
      legendStale: '过时的候选数（删除线）：下一轮才划去',
      legendStruck: '第 1、2 步划去的候选数（删除线，红色）',
      legendRepeat: '同一单元里重复的数字（红框，感叹号）',
      legendUnit: '所选填数的单元（浅黄底）；斜线：这里不能填这个数字',
      candidates: (digits) => `候选数 ${digits.join('、')}`,
      noCandidate: '没有候选数',
      faulty: '读不下去的格',
      position: (n, total) => `第 ${n} 步，共 ${total} 步`,
      errorCell: (r, c) => `在格子里是第 ${r} 行第 ${c} 列，已用红框标出。`,
      solved: (filled, empty, sweeps, left) =>
        `确定性结果：${empty} 个空格填了 ${filled} 个，用了 ${sweeps} 轮，还空 ${left} 个`,
      randomSummary: (filled, left) => `随机性结果：又填了 ${filled} 个，还空 ${left} 个`,
      noRandomSummary: '没有随机性结果',
      stepSummary: (n, total, title, placed) =>
        `第 ${n} 步，共 ${total} 步：${title}${placed === undefined ? '' : `，新填 ${placed} 个`}`,
      sentence: (parts) => parts.join('；') + '。',
    },
    en: {
      title: 'Sudoku',
      welcomeHeading: 'What this page teaches',
      welcomeWhat: 'How a computer solves a sudoku by a fixed schedule: ten sweeps of crossing out candidates, then one guess in a cell with two candidates, the larger tried first, then the smaller.',
      welcomeHow: 'Type or paste a puzzle into the grid below, or pick an example, then walk through the solve step by step.',
      examples: 'Examples:',
      exampleSolved: 'solved by the first pass',
      exampleLarger: 'the larger guess holds',
      exampleSmaller: 'the smaller guess holds',
      exampleBothFail: 'both guesses fail',
      exampleRepeated: 'a repeated given',
      exampleWrongKept: 'a wrong guess that is kept',
      entryHeading: 'Initial matrix',
      entryHint: 'Type with the digit keys; 0, dot, space or Backspace clears. The arrow keys move, Home and End go to the row’s ends, Ctrl+Z undoes, Ctrl+Y redoes. You can also paste a matrix anywhere.',
      undo: 'Undo',
      redo: 'Redo',
      clear: 'Clear',
      toSteps: 'Go to the step view',
      deterministicHeading: 'The computer’s deterministic result',
      randomHeading: 'The computer’s random result',
      copyLine: 'Copy as a line',
      copyGrid: 'Copy as a grid',
      share: 'Copy a link to share',
      copied: (what) => `Copied: ${what}`,
      notCopied: (what) => `The clipboard cannot be written; copy it yourself: ${what}`,
      legend: 'Legend',
      stepLegend: 'Legend of the step view',
      resultsLabel: 'Results',
      legendGiven: 'given (bold, grey)',
      legendDeterministic: 'placed by elimination (the small number is the sweep)',
      legendGuess: 'the guessed cell (double frame)',
      legendAfterGuess: 'placed after the guess (italic, dashed frame)',
      legendNew: 'new in this sweep (solid frame)',
      legendMarks: 'small digits are candidates',
      legendNone: 'no candidate left (red)',
      stepsHeading: 'Step by step',
      back: 'Back',
      forward: 'Forward',
      row: (r) => `row ${r}`,
      column: (c) => `column ${c}`,
      cell: (r, c) => `row ${r}, column ${c}`,
      list: (parts) => parts.join(', '),
      empty: 'empty',
      given: 'given',
      placedIn: (s, step) => `placed by elimination in sweep ${s}, by step ${step}`,
      guessed: 'the guessed cell',
      afterGuessIn: (s, step) => `placed after the guess in sweep ${s}, by step ${step}`,
      newBy: (step) => `new in this sweep, by step ${step}`,
      stale: 'placed in an earlier sweep',
      placedThisSweep: (step) => `placed in this sweep by step ${step}`,
      overrides: (step, digit) => `overrides the ${digit} of step ${step}`,
      staleMarks: (digits) => `stale candidates ${digits.join(', ')}`,
      struckMarks: (digits) => `struck out by steps 1 and 2: ${digits.join(', ')}`,
      repeated: 'a digit repeated in its unit',
      repeatedGiven: 'a repeated given',
      inUnit: 'in the unit',
      notHere: (d) => `${d} is not possible here`,
      passName: { deterministic: 'deterministic pass', larger: 'trying the larger candidate', smaller: 'trying the smaller candidate' },
      stepName: (step) => (step === 2 ? 'steps 1 and 2' : `step ${step}`),
      sweepTitle: (pass, sweep, step) => `${pass}, sweep ${sweep}, ${step}`,
      outcomeTitle: (pass) => `${pass}: the outcome`,
      legendStale: 'stale candidate (struck through): the next sweep strikes it',
      legendStruck: 'struck out by steps 1 and 2 (struck through, red)',
      legendRepeat: 'a digit twice in one unit (red frame, exclamation mark)',
      legendUnit: 'the unit of the chosen placement (pale yellow); hatched: the digit is not possible there',
      candidates: (digits) => `candidates ${digits.join(', ')}`,
      noCandidate: 'no candidate',
      faulty: 'the cell that could not be read',
      position: (n, total) => `${n} of ${total}`,
      errorCell: (r, c) => `On the grid that is row ${r}, column ${c}, framed in red.`,
      solved: (filled, empty, sweeps, left) =>
        `deterministic result: ${filled} of ${empty} empty cells filled in ${sweeps} sweeps, ${left} still empty`,
      randomSummary: (filled, left) => `random result: ${filled} more filled, ${left} still empty`,
      noRandomSummary: 'no random result',
      stepSummary: (n, total, title, placed) =>
        `${n} of ${total}: ${title}${placed === undefined ? '' : `, ${placed} placed`}`,
      sentence: (parts) => parts.join('; ') + '.',
    },
  };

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
    if (root.dataset.empty === 'false') announce(solve_summary());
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

  // The cells of a grid whose digit stands more than once in a row, a column or a box.
  function repeated_cells(grid) {
    const cells = new Set();
    for (const repeat of unit_repeats(grid)) for (const cell of repeat.cells) cells.add(cell);
    return cells;
  }

  // The cells of each unit, from 0: rows, then columns, then boxes.
  const kUnits = [];
  for (let k = 0; k < 9; ++k) {
    kUnits.push({ unit: 'row', index: k + 1, cells: [...Array(9).keys()].map((i) => k * 9 + i) });
  }
  for (let k = 0; k < 9; ++k) {
    kUnits.push({ unit: 'column', index: k + 1, cells: [...Array(9).keys()].map((i) => i * 9 + k) });
  }
  for (let k = 0; k < 9; ++k) {
    const top = Math.floor(k / 3) * 27 + (k % 3) * 3;
    kUnits.push({ unit: 'box', index: k + 1, cells: [...Array(9).keys()].map((i) => top + Math.floor(i / 3) * 9 + (i % 3)) });
  }

  function unit_cells(unit) {
    return kUnits.find((u) => u.unit === unit.unit && u.index === unit.index).cells;
  }

  // Every digit that stands more than once in a unit, as the JSON's "repeats" lists them.
  function unit_repeats(grid) {
    const repeats = [];
    for (const unit of kUnits) {
      for (let d = 1; d <= 9; ++d) {
        const cells = unit.cells.filter((i) => grid[i] === String(d)).sort((a, b) => a - b);
        if (cells.length > 1) repeats.push({ digit: d, unit: unit.unit, index: unit.index, cells });
      }
    }
    return repeats;
  }

  function sees(a, b) {
    const [ra, ca, rb, cb] = [Math.floor(a / 9), a % 9, Math.floor(b / 9), b % 9];
    return ra === rb || ca === cb || (Math.floor(ra / 3) === Math.floor(rb / 3) && Math.floor(ca / 3) === Math.floor(cb / 3));
  }

  // The candidates at an empty cell whose digit a peer holds: the next sweep strikes them.
  function stale_marks(grid, marks) {
    const stale = new Map();
    if (!marks) return stale;
    for (let i = 0; i < kCells; ++i) {
      if (grid[i] !== '0') continue;
      const digits = [...marks[i]].filter((d) => {
        for (let j = 0; j < kCells; ++j) if (j !== i && grid[j] === d && sees(i, j)) return true;
        return false;
      });
      if (digits.length) stale.set(i, digits);
    }
    return stale;
  }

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

  function empty_count(grid) {
    return [...grid].filter((d) => d === '0').length;
  }

  // One line on what the run came to, for the live region.
  function solve_summary() {
    const t = kTexts[lang];
    const empty = empty_count(answer.puzzle);
    const left = empty_count(answer.deterministic);
    const pass = pass_named('deterministic');
    const parts = [t.solved(empty - left, empty, pass ? pass.settled_after : 0, left)];
    if (answer.random === null) {
      parts.push(t.noRandomSummary);
    } else if (answer.random !== answer.deterministic) {
      const rest = empty_count(answer.random);
      parts.push(t.randomSummary(left - rest, rest));
    }
    return t.sentence(parts);
  }

  // The entry grid's digits as one 81-character line, '.' for an empty cell.
  function board_line() {
    return cells.map((input) => input.value || '.').join('');
  }

  function fill_board(digits) {
    for (let i = 0; i < kCells; ++i) cells[i].value = digits[i] === '0' ? '' : digits[i];
  }

  // The address shows the language and the puzzle that was run, without running it again.
  function link_fragment(line) {
    return `#lang=${lang}&p=${line}`;
  }

  function show_in_address(line) {
    history.replaceState(null, '', link_fragment(line));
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

  // A button that is off stays in the tab order, so that focus on it is never lost.
  function set_enabled(button, on) {
    button.setAttribute('aria-disabled', String(!on));
  }

  function enabled(button) {
    return button.getAttribute('aria-disabled') !== 'true';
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

  // A table of 9 × 9 cells with its row and column headers; `make` fills each cell.
  function build_table(table, make) {
    table.textContent = '';
    const head = table.createTHead().insertRow();
    head.appendChild(document.createElement('td'));
    for (let c = 1; c <= 9; ++c) head.appendChild(header_cell('col', c));
    const body = table.createTBody();
    for (let r = 1; r <= 9; ++r) {
      const row = body.insertRow();
      row.appendChild(header_cell('row', r));
      for (let c = 1; c <= 9; ++c) {
        const cell = row.insertCell();
        if (make) make(cell, (r - 1) * 9 + c - 1);
      }
    }
  }

  function header_cell(scope, n) {
    const th = document.createElement('th');
    th.scope = scope;
    th.dataset.n = String(n);
    const shown = document.createElement('span');
    shown.textContent = String(n);
    shown.setAttribute('aria-hidden', 'true');
    const said = document.createElement('span');
    said.className = 'sr-only';
    th.append(shown, said);
    return th;
  }

  // The headers' spoken words in the page's language.
  function label_headers() {
    const t = kTexts[lang];
    for (const th of document.querySelectorAll('.grid th')) {
      const n = Number(th.dataset.n);
      th.lastChild.textContent = th.scope === 'col' ? t.column(n) : t.row(n);
    }
  }

  function table_cells(table) {
    return [...table.querySelectorAll('tbody td')];
  }

  // One cell of a result or of the step view: its digit or its pencil marks, the words a screen
  // reader says after the headers, and a small sweep number.
  function draw_cell(cell, digit, classes, words, sweep, marks) {
    cell.textContent = '';
    cell.className = classes.join(' ');
    if (digit !== '0') {
      const shown = document.createElement('span');
      shown.className = 'digit';
      shown.textContent = digit;
      cell.appendChild(shown);
    } else if (marks) {
      cell.appendChild(marks);
    }
    if (sweep !== undefined) {
      const sub = document.createElement('sub');
      sub.textContent = String(sweep);
      sub.setAttribute('aria-hidden', 'true');
      cell.appendChild(sub);
    }
    const said = document.createElement('span');
    said.className = 'sr-only';
    said.textContent = kTexts[lang].list([digit !== '0' ? digit : kTexts[lang].empty].concat(words));
    cell.appendChild(said);
  }

  function draw_grid(element, digits, origins, sweeps) {
    const t = kTexts[lang];
    table_cells(element).forEach((cell, i) => {
      const origin = origins[i];
      const words = [];
      let sweep;
      if (origin === 'given') words.push(t.given);
      if (origin === 'guess') words.push(t.guessed);
      if ((origin === 'deterministic' || origin === 'after-guess') && sweeps.has(i)) {
        const placed = sweeps.get(i);
        sweep = placed.sweep;
        words.push(origin === 'deterministic' ? t.placedIn(sweep, placed.step) : t.afterGuessIn(sweep, placed.step));
      }
      draw_cell(cell, digits[i], origin ? [origin] : [], words, sweep);
    });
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
      draw_grid(randomGrid, random, randomOrigins, sweeps);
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
    paragraphs(document.getElementById('deterministic-state'), sentences.slice(0, 1));
    const random_words = sentences.slice(1, has_random ? 3 : 2);
    paragraphs(document.getElementById('random-state'), has_random ? random_words : []);
    paragraphs(noRandom, has_random ? [] : random_words);
    paragraphs(document.getElementById('verdicts'), sentences.slice(has_random ? 3 : 2));
  }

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
      title[l] = sweep === undefined ? t.outcomeTitle(t.passName[pass]) : t.sweepTitle(t.passName[pass], sweep, t.stepName(step));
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
        const fresh = new Map();
        const overrides = new Map();
        for (const write of writes) {
          const cell = cell_index(write);
          const earlier = written.get(cell);
          if (earlier && earlier.digit !== write.digit) overrides.set(cell, earlier);
          written.set(cell, write);
          fresh.set(cell, step);
          grid = set_digit(grid, cell, write.digit);
        }
        views.push({
          key: `${pass.pass}:${sweep.sweep}:${step}`, title: title_of(pass.pass, sweep.sweep, step),
          grid, marks, fresh, overrides, written: new Map(written), guess, notes, pass: pass.pass,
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
  function pencil_marks(digits, stale = [], struck = []) {
    const marks = document.createElement('span');
    marks.className = 'marks';
    marks.setAttribute('aria-hidden', 'true');
    for (let d = 1; d <= 9; ++d) {
      const mark = document.createElement('span');
      const digit = String(d);
      if (digits.includes(digit) || struck.includes(digit)) {
        mark.textContent = digit;
        if (stale.includes(digit)) mark.className = 'stale';
        if (struck.includes(digit)) mark.className = 'struck';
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
    cells.forEach((cell, i) => {
      cell.classList.toggle('linked', linked.has(i));
      cell.classList.toggle('unit', unit.has(i) && !linked.has(i));
      cell.classList.toggle('excluded', unit.has(i) && !linked.has(i) && note.technique !== 'naked single');
    });
    [...stepNotes.children].forEach((item, j) => item.classList.toggle('linked', j === k));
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
    stepGrid.dataset.grid = view.grid;
    for (const name of ['pass', 'sweep', 'step', 'outcome']) {
      if (view[name] !== undefined) stepGrid.dataset[name] = String(view[name]);
      else delete stepGrid.dataset[name];
    }
    const repeats = view.repeats || unit_repeats(view.grid);
    const repeated = new Set();
    for (const repeat of repeats) for (const cell of repeat.cells) repeated.add(cell);
    const stale = stale_marks(view.grid, view.marks);
    const notes_of = new Map();
    view.notes.forEach((note, k) => {
      for (const cell of note.cells) if (!notes_of.has(cell)) notes_of.set(cell, k);
    });
    table_cells(stepGrid).forEach((cell, i) => {
      const digit = view.grid[i];
      const classes = [];
      const words = [];
      let marks;
      if (digit === '0' && view.marks) {
        const struck = view.struck ? view.struck[i] : [];
        marks = pencil_marks(view.marks[i], stale.get(i), struck);
        const digits = [...view.marks[i]].map(Number);
        words.push(digits.length ? t.candidates(digits) : t.noCandidate);
        if (stale.has(i)) {
          classes.push('has-stale');
          words.push(t.staleMarks(stale.get(i)));
        }
        if (struck.length) {
          classes.push('has-struck');
          words.push(t.struckMarks(struck));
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
      if (view.fresh && view.fresh.has(i)) {
        classes.push('new');
        words.push(t.newBy(view.fresh.get(i)));
        if (view.overrides.has(i)) {
          const earlier = view.overrides.get(i);
          classes.push('override');
          words.push(t.overrides(earlier.step, earlier.digit));
        }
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
      // A cell tied to a note marks it when hovered or focused, and the note marks the cell.
      if (notes_of.has(i)) {
        cell.tabIndex = -1;
        cell.dataset.note = String(notes_of.get(i));
      } else {
        cell.removeAttribute('tabindex');
        delete cell.dataset.note;
      }
    });
    stepNotes.textContent = '';
    view.notes.forEach((note, k) => {
      const item = document.createElement('li');
      item.textContent = note.words[lang];
      if (note.kind) item.dataset.kind = note.kind;
      if (note.cells.length) {
        item.tabIndex = 0;
        item.dataset.cells = note.cells.join(' ');
      }
      stepNotes.appendChild(item);
    });
    const first = view.notes.findIndex((note) => note.kind === 'placement');
    choose_note(first >= 0 ? first : view.notes.findIndex((note) => note.cells.length > 0));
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
    return kTexts[lang].stepSummary(n + 1, views.length, view.title[lang], view.fresh ? view.fresh.size : undefined);
  }

  function step_by(delta) {
    const next = Math.min(Math.max(Number(stepSlider.value) + delta, 0), views.length - 1);
    stepSlider.value = String(next);
    draw_step();
    announce(step_summary());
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

  // The fragment: `lang=en&p=<puzzle>`, either part alone, or the bare puzzle. The puzzle is
  // kept as the fragment writes it, its %XX escapes read as bytes when it is run. Keys and values
  // are looked up as the page's own entries only, so that a name every object inherits
  // (`constructor`, `__proto__`) picks nothing.
  function read_fragment() {
    const text = location.hash.slice(1);
    if (!/^(lang|p)=/.test(text)) return { puzzle: text };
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

  function run_fragment() {
    const fragment = read_fragment();
    if (fragment.lang && fragment.lang !== lang) set_language(fragment.lang);
    if (fragment.puzzle === undefined) {
      run_board();
      return;
    }
    run(fragment_bytes(fragment.puzzle), true);
    remember();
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

  function share_link() {
    return location.href.split('#')[0] + link_fragment(board_line());
  }

  function paste_text(text) {
    run(encoder.encode(text), true);
    remember();
    if (root.dataset.state === 'done') show_in_address(board_line());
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
})();
