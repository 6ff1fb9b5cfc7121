// The step view against `sudoku-explain --json` on a sample: every sweep of every pass that the
// page shows, its grid and its placements with their steps, the guess and the two results.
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

// Every view of the step view that shows a sweep, as the page draws it.
function page_sweeps(page) {
  return page.evaluate(() => {
    const slider = document.getElementById('step-slider');
    const grid = document.getElementById('step-grid');
    const sweeps = [];
    for (let v = 0; v <= Number(slider.max); ++v) {
      slider.value = String(v);
      slider.dispatchEvent(new Event('input'));
      if (!grid.dataset.pass) continue;
      const placed = [];
      [...grid.querySelectorAll('tbody td')].forEach((cell, i) => {
        if (!cell.classList.contains('new')) return;
        placed.push({
          row: Math.floor(i / 9) + 1, column: (i % 9) + 1,
          digit: Number(cell.querySelector('.digit').textContent), step: Number(cell.dataset.step),
        });
      });
      sweeps.push({ pass: grid.dataset.pass, sweep: Number(grid.dataset.sweep), grid: grid.dataset.grid, placed });
    }
    return sweeps;
  });
}

test('the step view shows what sudoku-explain --json says, sweep for sweep', async (t) => {
  const chromium = await browser.launch();
  const session = await browser.new_page(chromium, pagePath);
  await browser.open(session);
  for (const [name, puzzle] of sample()) {
    await t.test(name, async () => {
      const lines = explain(puzzle);
      const expected = lines.filter((line) => line.sweep !== undefined).map((line) => ({
        pass: line.pass, sweep: line.sweep, grid: line.grid,
        placed: line.placed.map((p) => ({ row: p.row, column: p.column, digit: p.digit, step: p.step })),
      }));
      const byCell = (a, b) => a.row - b.row || a.column - b.column;
      for (const sweep of expected) sweep.placed.sort(byCell);
      assert.strictEqual(await browser.run_fragment(session.page, puzzle), 'done');
      assert.deepStrictEqual(await page_sweeps(session.page), expected);

      const trial = lines.find((line) => 'trial' in line).trial;
      const answer = await session.page.evaluate(() => {
        const guess = document.querySelector('[data-result="random"] .guess');
        const cells = [...document.querySelectorAll('[data-result="random"] tbody td')];
        return guess ? cells.indexOf(guess) : -1;
      });
      const results = lines.find((line) => 'deterministic' in line);
      assert.deepStrictEqual(await browser.result_grids(session.page),
        { deterministic: results.deterministic, random: results.random });
      if (trial && results.random !== null) {
        assert.strictEqual(answer, (trial.row - 1) * 9 + trial.column - 1, 'the guessed cell');
      }
    });
  }
  assert.deepStrictEqual(session.refused, []);
  await chromium.close();
});
