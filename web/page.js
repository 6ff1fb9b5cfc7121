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
      toSteps: '去看逐步讲解',
      deterministicHeading: '计算机的确定性结果为',
      randomHeading: '计算机的随机性结果为',
      copyLine: '复制为一行',
      copyGrid: '复制为九行',
      copyLineDeterministic: '复制为一行：确定性结果',
      copyGridDeterministic: '复制为九行：确定性结果',
      copyLineRandom: '复制为一行：随机性结果',
      copyGridRandom: '复制为九行：随机性结果',
      legendBy: '排除其余可能的数字（内框）',
      share: '复制分享链接',
      copied: (what) => `已复制：${what}`,
      notCopied: (what) => `无法写入剪贴板，请自己复制：${what}`,
      legend: '图例',
      stepLegend: '逐步讲解的图例',
      resultsLabel: '结果',
      legendGiven: '已知数（粗体，灰底）',
      legendDeterministic: '确定性推理所填（小字为第几轮）',
      legendGuess: '猜测的格（双线框）',
      legendAfterGuess: '猜测之后所填（斜体，虚线框）',
      legendNew: '本轮新填（实线框）',
      legendAgain: '又一次确定，不是新填的（虚线框）',
      noNewPlacement: '这一步没有新填的数字：它写下的数字都是前面的步骤已经填过的。',
      legendMarks: '小字为候选数',
      legendNone: '没有候选数（红底）',
      stepsHeading: '逐步讲解',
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
      passUnguessed: { larger: '副本（没有试填）', smaller: '原盘面（没有试填）' },
      stepName: (step) => (step === 2 ? '第 1、2 步' : `第 ${step} 步`),
      sweepTitle: (pass, sweep, step) => `${pass}，第 ${sweep} 轮，${step}`,
      outcomeTitle: (pass) => `${pass}：结果`,
      legendStale: '过时的候选数（删除线）：下一轮才划去',
      legendStruck: '第 1、2 步划去的候选数（删除线，红色）',
      legendRepeat: '同一单元里重复的数字（红框，感叹号）',
      legendUnit: '所选填数的单元（底色）；斜线：这里不能填这个数字',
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
        `第 ${n} 步，共 ${total} 步：${title}${placed === undefined ? '' : placed === 0 ? '，没有新填的数字' : `，新填 ${placed} 个`}`,
      sentence: (parts) => parts.join('；') + '。',
      verdictName: { solved: '已解出', partial: '未完成', broken: '有冲突' },
      practice: '练习',
      showResults: '显示结果',
      hint: '提示',
      showStep: '显示这一步',
      practiceHow: '把这一步填的数字填进它的格子：选中一个空格，按数字键。提示每按一次多说一点。',
      resultsHidden: '结果先藏起来了，自己试过再看。',
      hintTechnique: {
        'naked single': '找唯一余数：只剩一个候选数的格子。',
        'hidden single in a row': '找行摒除：在一行里只有一个位置能填的数字。',
        'hidden single in a column': '找列摒除：在一列里只有一个位置能填的数字。',
        'hidden single in a box': '找宫摒除：在一宫里只有一个位置能填的数字。',
      },
      hintUnit: (unit) => `看${unit}。`,
      unitName: { row: (n) => `第 ${n} 行`, column: (n) => `第 ${n} 列`, box: (n) => `第 ${n} 宫` },
      hintCell: (r, c) => `是第 ${r} 行第 ${c} 列。`,
      hintDigit: (d) => `要填的数字是 ${d}。`,
      practiceRight: (r, c, d) => `对：第 ${r} 行第 ${c} 列填 ${d}。`,
      practiceInUnit: (d, unit) => `不对：${unit}已经有 ${d} 了。`,
      practiceNotCandidate: (d) => `不对：${d} 不在这一格的候选数里。`,
      practiceNothingHere: '不对：这一步在这里什么也不填。',
      practiceOther: (d) => `不对：这一步在这里填的不是 ${d}。`,
      practiceStepDone: '这一步填的数字都找到了，接着看下一步。',
      practiceDone: '能练习的步骤都做完了。',
      practiceStart: (title) => `练习：${title}。结果先藏起来了。`,
      verdictOf: (summary, verdict) => `${summary}（${verdict}）`,
      randomSame: (verdict) => `随机性结果与确定性结果相同（${verdict}）`,
      wrongGuess: '猜错的数字：唯一的解在这里不是它',
      writtenAgain: (step) => `第 ${step} 步又确定了这个数字，不是新填的`,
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
      copyLineDeterministic: 'Copy as a line: the deterministic result',
      copyGridDeterministic: 'Copy as a grid: the deterministic result',
      copyLineRandom: 'Copy as a line: the random result',
      copyGridRandom: 'Copy as a grid: the random result',
      legendBy: 'a digit that rules out the rest (inner frame)',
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
      legendAgain: 'forced again, no new placement (dashed frame)',
      noNewPlacement: 'This step makes no new placement: every digit it writes an earlier step placed already.',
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
      passUnguessed: { larger: 'the copy, nothing guessed', smaller: 'the main board, nothing guessed' },
      stepName: (step) => (step === 2 ? 'steps 1 and 2' : `step ${step}`),
      sweepTitle: (pass, sweep, step) => `${pass}, sweep ${sweep}, ${step}`,
      outcomeTitle: (pass) => `${pass}: the outcome`,
      legendStale: 'stale candidate (struck through): the next sweep strikes it',
      legendStruck: 'struck out by steps 1 and 2 (struck through, red)',
      legendRepeat: 'a digit twice in one unit (red frame, exclamation mark)',
      legendUnit: 'the unit of the chosen placement (shaded); hatched: the digit is not possible there',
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
        `${n} of ${total}: ${title}${placed === undefined ? '' : placed === 0 ? ', no new placement' : `, ${placed} placed`}`,
      sentence: (parts) => parts.join('; ') + '.',
      verdictName: { solved: 'solved', partial: 'partial', broken: 'broken' },
      practice: 'Practice',
      showResults: 'Show the results',
      hint: 'Hint',
      showStep: 'Show step',
      practiceHow: 'Type each digit this step places into its cell: choose an empty cell and press the digit key. Each press of Hint tells a little more.',
      resultsHidden: 'The results are hidden until you have tried.',
      hintTechnique: {
        'naked single': 'Look for a naked single: a cell with only one candidate left.',
        'hidden single in a row': 'Look for a hidden single in a row: a digit that has only one possible cell in a row.',
        'hidden single in a column': 'Look for a hidden single in a column: a digit that has only one possible cell in a column.',
        'hidden single in a box': 'Look for a hidden single in a box: a digit that has only one possible cell in a box.',
      },
      hintUnit: (unit) => `Look in ${unit}.`,
      unitName: { row: (n) => `row ${n}`, column: (n) => `column ${n}`, box: (n) => `box ${n}` },
      hintCell: (r, c) => `The cell is row ${r}, column ${c}.`,
      hintDigit: (d) => `The digit is ${d}.`,
      practiceRight: (r, c, d) => `Right: ${d} at row ${r}, column ${c}.`,
      practiceInUnit: (d, unit) => `Not ${d}: ${unit} already holds ${d}.`,
      practiceNotCandidate: (d) => `Not ${d}: ${d} is not in this cell's candidates.`,
      practiceNothingHere: 'Not here: this step places nothing here.',
      practiceOther: (d) => `Not ${d}: this step places another digit here.`,
      practiceStepDone: 'Every digit of this step is found; on to the next step.',
      practiceDone: 'Every step to practise is done.',
      practiceStart: (title) => `Practice: ${title}. The results are hidden.`,
      verdictOf: (summary, verdict) => `${summary} (${verdict})`,
      randomSame: (verdict) => `random result: the same (${verdict})`,
      wrongGuess: 'the wrong guess: the only solution has another digit here',
      writtenAgain: (step) => `forced again by step ${step}, no new placement`,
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

  // The entry grid's digits as one 81-character line, '.' for an empty cell.
  function board_line() {
    return cells.map((input) => input.value || '.').join('');
  }

  function fill_board(digits) {
    for (let i = 0; i < kCells; ++i) cells[i].value = digits[i] === '0' ? '' : digits[i];
  }

  // The address shows the language and the puzzle that was run, without running it again.
  function link_fragment(line) {
    return `#${practice ? 'mode=practice&' : ''}lang=${lang}&p=${line}`;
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
      shown.setAttribute('aria-hidden', 'true');  // the words below say it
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
})();
