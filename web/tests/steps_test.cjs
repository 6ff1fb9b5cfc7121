// The step view against `sudoku-explain --json` on a sample: every step of every sweep of every
// pass that the page shows, its grid, its writes, what it struck out, its stale candidates and
// repeats, each trial's end, the guess, the two results and what the page says of them as data.
// Usage: node steps_test.cjs PAGE SUDOKU_EXPLAIN PUZZLES_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { puzzleTokens } = require('../puzzle_file.cjs');
const { spawnSync } = require('node:child_process');
const browser = require('./browser.cjs');

const [pagePath, explainProgram, puzzlesDir] = process.argv.slice(2);

// Boards whose trace has a shape of its own, then an even spread over both corpora.
const kBoards = {
  'two equal givens in a row': '55' + '.'.repeat(79),
  'equal givens sharing only a box': '.5' + '.'.repeat(7) + '5' + '.'.repeat(71),
  'an empty board, with no two-candidate cell': '.'.repeat(81),
  'a solved puzzle': '534678912672195348198342567859761423426853791713924856961537284287419635345286179',
};

function sample() {
  const boards = Object.entries(kBoards);
  for (const file of ['diabolical.txt', 'eased.txt']) {
    const lines = puzzleTokens(path.join(puzzlesDir, file));
    const stride = Math.floor(lines.length / 15);
    for (let i = 0; i < 15; ++i) boards.push([`${file} line ${i * stride + 1}`, lines[i * stride]]);
  }
  return boards;
}

// The explain program's JSON Lines for one puzzle.
function explain(puzzle) {
  const run = spawnSync(explainProgram, ['--json'], { input: puzzle + '\n' });
  assert.strictEqual(run.status, 0, run.stderr.toString());
  return run.stdout.toString().trim().split('\n').map((line) => JSON.parse(line));
}

// The explain program's sentences in English, each wrapped line joined to the one before.
function explain_sentences(puzzle) {
  const run = spawnSync(explainProgram, ['--lang=en', '--candidates', '--no-intro'], { input: puzzle + '\n' });
  assert.strictEqual(run.status, 0, run.stderr.toString());
  const sentences = [];
  for (const line of run.stdout.toString().split('\n')) {
    if (line.startsWith('  ') && sentences.length) sentences[sentences.length - 1] += ' ' + line.trim();
    else sentences.push(line);
  }
  return sentences;
}

// Every note of every view of the step view, in order.
function page_notes(page) {
  return page.evaluate(() => {
    const slider = document.getElementById('step-slider');
    const notes = [];
    for (let v = 0; v <= Number(slider.max); ++v) {
      slider.value = String(v);
      slider.dispatchEvent(new Event('input'));
      // The page's own note on a step that places nothing new is not the explain program's.
      for (const li of document.querySelectorAll('#step-notes li:not([data-kind="no_new"])')) notes.push(li.textContent);
    }
    return notes;
  });
}

// Every view of the step view that shows a step of a sweep, or a trial's outcome, as the page
// draws it: its grid, the cells new in it with their digits and steps, the stale and the struck
// out candidates, and the cells marked as repeats.
function page_views(page) {
  return page.evaluate(() => {
    const slider = document.getElementById('step-slider');
    const grid = document.getElementById('step-grid');
    const views = [];
    for (let v = 0; v <= Number(slider.max); ++v) {
      slider.value = String(v);
      slider.dispatchEvent(new Event('input'));
      if (!grid.dataset.pass && !grid.dataset.outcome) continue;
      const view = {
        pass: grid.dataset.pass || grid.dataset.outcome, sweep: Number(grid.dataset.sweep || 0),
        step: Number(grid.dataset.step || 0), grid: grid.dataset.grid, fresh: [], writes: [], stale: [], struck: [],
        repeats: [], none: [], notes: [...document.querySelectorAll('#step-notes li')].map((li) => li.dataset.kind || ''),
      };
      [...grid.querySelectorAll('tbody td')].forEach((cell, i) => {
        const at = { row: Math.floor(i / 9) + 1, column: (i % 9) + 1 };
        if (cell.classList.contains('new')) {
          view.fresh.push({ ...at, digit: Number(cell.querySelector('.digit').textContent), step: Number(cell.dataset.step) });
        }
        if (cell.dataset.write) view.writes.push({ ...at, kind: cell.dataset.write });
        if (cell.classList.contains('repeat')) view.repeats.push(at);
        if (cell.classList.contains('none')) view.none.push(at);
        for (const mark of cell.querySelectorAll('.marks .stale')) view.stale.push({ ...at, digit: Number(mark.textContent) });
        for (const mark of cell.querySelectorAll('.marks .struck')) view.struck.push({ ...at, digit: Number(mark.textContent) });
      });
      views.push(view);
    }
    return views;
  });
}

const kAll = '123456789';

// What the step view should show, from the JSON Lines alone: for each sweep, steps 1 and 2 when
// they struck out anything, with what they struck out (the previous sweep's candidates less this
// one's at the cells empty when the sweep began), then each step of 3 to 6 that wrote a digit,
// with the last digit it wrote in each cell; the sweep's last view shows its grid, its stale
// candidates and every repeat. Each trial ends with its grid, its cells with no candidate and its
// repeats.
function expected_views(lines) {
  const result = lines.find((line) => line.type === 'result');
  const trial = lines.find((line) => line.type === 'trial').trial;
  const at = (i) => ({ row: Math.floor(i / 9) + 1, column: (i % 9) + 1 });
  const index = (cell) => (cell.row - 1) * 9 + cell.column - 1;
  // A trial pass starts from the deterministic result with the tried candidate in it.
  const trial_start = (pass) => {
    if (!trial) return result.deterministic;
    const cell = index(trial);
    return result.deterministic.slice(0, cell) + trial.candidates[pass === 'larger' ? 1 : 0] + result.deterministic.slice(cell + 1);
  };
  const views = [];
  let previous = null;
  let start = lines[0].puzzle;
  for (const line of lines.slice(1)) {
    if (line.type === 'trial') continue;
    if (line.type === 'pass') {
      if (line.pass !== 'deterministic') {
        const last = previous && previous.pass === line.pass ? previous : null;
        const cells = new Set(line.repeats.flatMap((r) => r.cells.map(index)));
        views.push({
          pass: line.pass, sweep: 0, step: 0, grid: last ? last.grid : trial_start(line.pass), fresh: [], writes: [], stale: [], struck: [],
          repeats: [...cells].sort((a, b) => a - b).map(at), none: last ? last.no_candidate : [],
        });
      }
      continue;
    }
    if (line.type !== 'sweep') continue;
    if (!previous || previous.pass !== line.pass) {
      previous = null;
      if (line.pass !== 'deterministic') start = trial_start(line.pass);
    }
    const before = previous ? previous.grid : start;
    const candidates = previous ? previous.candidates : Array(81).fill(kAll);
    const steps = [];
    if (line.removed > 0) {
      const struck = [];
      for (let i = 0; i < 81; ++i) {
        if (before[i] !== '0') continue;
        for (const d of candidates[i]) if (!line.candidates[i].includes(d)) struck.push({ ...at(i), digit: Number(d) });
      }
      steps.push({ step: 2, fresh: [], writes: [], struck });
    }
    // A write again of the digit a cell holds is no new digit: it is framed apart. Each written
    // cell carries its write's kind, new before over before again.
    const rank = { again: 0, over: 1, new: 2 };
    for (let step = 3; step <= 6; ++step) {
      const last = new Map();
      const kinds = new Map();
      for (const w of line.writes) {
        if (w.step !== step) continue;
        if (!kinds.has(index(w)) || rank[w.kind] > rank[kinds.get(index(w))]) kinds.set(index(w), w.kind);
        if (w.kind !== 'again') last.set(index(w), w);
      }
      if (kinds.size === 0) continue;
      const fresh = [...last.keys()].sort((a, b) => a - b).map((i) => ({ ...at(i), digit: last.get(i).digit, step }));
      const writes = [...kinds.keys()].sort((a, b) => a - b).map((i) => ({ ...at(i), kind: kinds.get(i) }));
      steps.push({ step, fresh, writes, struck: [] });
    }
    if (steps.length === 0) steps.push({ step: 2, fresh: [], writes: [], struck: [] });
    let grid = before;
    for (const view of steps) {
      for (const w of line.writes) {
        if (w.step === view.step) grid = grid.slice(0, index(w)) + w.digit + grid.slice(index(w) + 1);
      }
      views.push({ pass: line.pass, sweep: line.sweep, step: view.step, grid, fresh: view.fresh, writes: view.writes, struck: view.struck });
    }
    const last = views[views.length - 1];
    assert.strictEqual(last.grid, line.grid, 'the writes end in the sweep\'s grid');
    const cells = new Set(line.repeats.flatMap((r) => r.cells.map(index)));
    last.repeats = [...cells].sort((a, b) => a - b).map(at);
    last.stale = line.stale;
    last.none = line.no_candidate;
    previous = line;
  }
  return views;
}

test('the step view shows what sudoku-explain --json says, step by step', async (t) => {
  const chromium = await browser.launch();
  const session = await browser.new_page(chromium, pagePath);
  await browser.open(session);
  for (const [name, puzzle] of sample()) {
    await t.test(name, async () => {
      const lines = explain(puzzle);
      assert.strictEqual(await browser.run_fragment(session.page, `lang=en&p=${puzzle}`), 'done');
      const shown = await page_views(session.page);
      const expected = expected_views(lines);
      // A view's repeats, stale candidates and cells with no candidate are checked where the
      // JSON tells them: at the end of a sweep and of a trial.
      const compared = shown.map((view, k) => {
        const out = { pass: view.pass, sweep: view.sweep, step: view.step, grid: view.grid, fresh: view.fresh, writes: view.writes, struck: view.struck };
        for (const key of ['repeats', 'stale', 'none']) if (expected[k] && key in expected[k]) out[key] = view[key];
        return out;
      });
      const wanted = expected.map((view) => {
        const out = { ...view };
        if (view.sweep === 0) delete out.fresh;
        return out;
      });
      for (const view of compared) if (view.sweep === 0) delete view.fresh;
      for (const view of compared) if (view.sweep === 0) view.struck = [];
      for (const view of wanted) if (view.sweep === 0) view.struck = [];
      assert.deepStrictEqual(compared, wanted);
      // The notes are the explain program's sentences, in its order: each is found after the one
      // before it.
      const sentences = explain_sentences(puzzle);
      let from = 0;
      for (const note of await page_notes(session.page)) {
        const at = sentences.indexOf(note, from);
        assert.ok(at >= 0, `"${note}" in sudoku-explain's order after "${sentences[from - 1]}"`);
        from = at + 1;
      }
      // Every step's notes come in the explanation's order: placements, then overwrites.
      for (const view of shown) {
        const placements = view.notes.lastIndexOf('placement');
        const overwrites = view.notes.indexOf('overwrite');
        if (placements >= 0 && overwrites >= 0) assert.ok(placements < overwrites);
      }

      const trial = lines.find((line) => line.type === 'trial').trial;
      const answer = await session.page.evaluate(() => {
        const guess = document.querySelector('[data-result="random"] .guess');
        const cells = [...document.querySelectorAll('[data-result="random"] tbody td')];
        return guess ? cells.indexOf(guess) : -1;
      });
      const results = lines.find((line) => line.type === 'result');
      assert.deepStrictEqual(await browser.result_grids(session.page),
        { deterministic: results.deterministic, random: results.random });
      if (trial && results.random !== null) {
        assert.strictEqual(answer, (trial.row - 1) * 9 + trial.column - 1, 'the guessed cell');
      }
      // The same facts as data: the empty cells, the verdicts, the number of solutions and the
      // guess.
      const data = await session.page.evaluate(() => ({
        verdicts: [...document.querySelectorAll('#results figure')].map((f) => f.dataset.verdict),
        solutions: document.documentElement.dataset.solutions,
        deterministic: document.querySelector('[data-result="deterministic"]').dataset.empty,
        random: document.querySelector('[data-result="random"]').dataset.empty,
        guess: document.querySelector('[data-result="random"]').dataset.guess,
      }));
      const guess = results.guess_digit === null ? 'none'
        : results.guess_matches_solution === null ? 'unknown' : results.guess_matches_solution ? 'right' : 'wrong';
      assert.deepStrictEqual(data, {
        verdicts: [results.deterministic_verdict, results.random_verdict === null ? '' : results.random_verdict],
        solutions: String(lines[0].solutions), deterministic: String(results.deterministic_empty),
        random: results.random_empty === null ? '' : String(results.random_empty), guess,
      });
    });
  }
  assert.deepStrictEqual(session.refused, []);
  await chromium.close();
});
