// Corpus puzzles through the address: each page's two grids must be what the native
// sudoku-batch gives for the same line.
// Usage: node corpus_test.cjs PAGE SUDOKU_BATCH PUZZLES_DIR COUNT
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { puzzleTokens } = require('../puzzle_file.cjs');
const { execFileSync } = require('node:child_process');
const browser = require('./browser.cjs');

const [pagePath, batchProgram, puzzlesDir, countText] = process.argv.slice(2);
const count = Number(countText);

// An even spread over both corpora, so that the sample holds puzzles of every kind they have.
function sample() {
  const files = ['diabolical.txt', 'eased.txt'];
  const lines = [];
  for (const file of files) {
    const all = puzzleTokens(path.join(puzzlesDir, file));
    const wanted = Math.ceil(count / files.length);
    const stride = Math.max(1, Math.floor(all.length / wanted));
    for (let i = 0; i < all.length && lines.length < count && i / stride < wanted; i += stride) {
      lines.push(all[i]);
    }
  }
  return lines;
}

test('corpus puzzles in the address give sudoku-batch\'s grids', async () => {
  const puzzles = sample();
  assert.ok(puzzles.length >= count, `only ${puzzles.length} puzzles`);
  const expected = execFileSync(batchProgram, [], { input: puzzles.join('\n') + '\n' })
    .toString().trimEnd().split('\n').map((line) => line.split(' '));
  assert.strictEqual(expected.length, puzzles.length);

  const chromium = await browser.launch();
  const session = await browser.new_page(chromium, pagePath);
  await browser.open(session);
  let withoutRandom = 0;
  for (let i = 0; i < puzzles.length; ++i) {
    // Half of them with dots for the empty cells, as puzzles are usually shared.
    const fragment = i % 2 === 0 ? puzzles[i] : puzzles[i].replace(/0/g, '.');
    assert.strictEqual(await browser.run_fragment(session.page, fragment), 'done', fragment);
    const grids = await browser.result_grids(session.page);
    const [deterministic, random] = expected[i];
    assert.strictEqual(grids.deterministic, deterministic, `deterministic result of ${fragment}`);
    assert.strictEqual(grids.random, random === '-' ? null : random, `random result of ${fragment}`);
    if (random === '-') withoutRandom += 1;
  }
  assert.deepStrictEqual(session.refused, []);
  assert.deepStrictEqual(session.errors, []);
  console.log(`${puzzles.length} puzzles, ${withoutRandom} without a random result`);
  await chromium.close();
});
