// Practice mode as a learner meets it: the results kept back, the step view at the first step
// that places digits with those digits to be typed, four levels of hints that name the cell only
// at the third and the digit only at the fourth, a wrong and a right digit answered on the cell,
// the state kept over a reload, and the view moving on when a step is done. The placements are
// read from `sudoku-explain --json`, not from the page.
// Usage: node practice_test.cjs PAGE SUDOKU_EXPLAIN
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { spawnSync } = require('node:child_process');
const browser = require('./browser.cjs');

const [pagePath, explainProgram] = process.argv.slice(2);

// Its deterministic pass stalls and the guess solves it.
const kPuzzle = '000207000000905000510000072005000900300000005002080400007090200056302180040000060';

// The first step of 3 to 6 that places a digit, in the first sweep that places any: its step and
// the cells of its new writes, with their digits.
function first_placements() {
  const run = spawnSync(explainProgram, ['--json'], { input: kPuzzle + '\n' });
  assert.strictEqual(run.status, 0, run.stderr.toString());
  const sweeps = run.stdout.toString().trim().split('\n').map((l) => JSON.parse(l)).filter((l) => l.type === 'sweep');
  const sweep = sweeps.find((s) => s.writes.some((w) => w.kind === 'new'));
  const step = Math.min(...sweep.writes.filter((w) => w.kind === 'new').map((w) => w.step));
  const placed = sweep.writes.filter((w) => w.step === step && w.kind === 'new')
    .map((w) => ({ row: w.row, column: w.column, digit: String(w.digit) }));
  return { step, placed: placed.sort((a, b) => a.row - b.row || a.column - b.column) };
}

const cell = (p) => `#step-grid td[data-row="${p.row}"][data-column="${p.column}"]`;

test('practice: hidden results, hints before answers, typed digits answered, kept over a reload', async () => {
  const { step, placed } = first_placements();
  const target = placed[0];
  const chromium = await browser.launch();
  try {
  await browser.with_page(chromium, pagePath, { locale: 'en-US' }, async (page, session) => {
    await browser.open(session, `mode=practice&lang=en&p=${kPuzzle}`);
    // The results and verdicts wait for the button.
    assert.strictEqual(await page.getAttribute('html', 'data-results'), 'hidden');
    assert.ok(!(await page.isVisible('[data-result="deterministic"]')));
    assert.ok(!(await page.isVisible('#deterministic-verdict')));
    assert.ok(await page.isVisible('#show-results'));
    // The step view at the step, before its placements: their cells are empty.
    assert.strictEqual(await page.getAttribute('#step-grid', 'data-step'), String(step));
    for (const p of placed) assert.strictEqual(await page.$eval(cell(p), (td) => td.querySelector('.digit')), null);
    assert.match(await page.textContent('#announce'), /^Practice: /);
    const slider = () => page.$eval('#step-slider', (s) => Number(s.value));
    const start = await slider();

    // Four levels, one more at each press; only the third names the cell, only the fourth the digit.
    const cellWords = `row ${target.row}, column ${target.column}`;
    for (let level = 1; level <= 4; ++level) {
      await page.click('#hint');
      const levels = await page.$$eval('#hints [data-hint-level]', (items) => items.map((i) => [i.dataset.hintLevel, i.textContent]));
      assert.deepStrictEqual(levels.map(([n]) => n), [...Array(level).keys()].map((k) => String(k + 1)));
      const [, words] = levels[level - 1];
      assert.strictEqual(words.includes(cellWords), level === 3, words);
      if (level === 1) assert.doesNotMatch(words, /\b(row|column|box) \d/);
      if (level < 4) assert.doesNotMatch(words, /digit is/);
    }
    assert.strictEqual(await page.textContent('#hints [data-hint-level="4"]'), `The digit is ${target.digit}.`);
    await page.click('#hint');
    assert.strictEqual(await page.$$eval('#hints li', (items) => items.length), 4);

    // A wrong digit, from the keyboard on the cell, with its reason.
    const wrong = target.digit === '9' ? '8' : '9';
    await page.focus(cell(target));
    await page.keyboard.press(wrong);
    assert.strictEqual(await page.getAttribute(cell(target), 'data-feedback'), 'wrong');
    assert.match(await page.textContent('#announce'), /^Not (here|\d): /);
    // The right one.
    await page.focus(cell(target));
    await page.keyboard.press(target.digit);
    if (placed.length > 1) {
      assert.strictEqual(await page.getAttribute(cell(target), 'data-feedback'), 'right');
      assert.strictEqual(await page.$eval(cell(target), (td) => td.querySelector('.digit').textContent), target.digit);
    }
    assert.match(await page.textContent('#announce'), new RegExp(`^Right: ${target.digit} at ${cellWords}\\.`));

    // A reload keeps the practice where it was.
    const view = await page.$eval('#step-slider', (s) => s.value);
    await page.reload();
    await browser.wait_for_run(page, 0);
    assert.strictEqual(await page.getAttribute('html', 'data-results'), 'hidden');
    assert.strictEqual(await page.$eval('#step-slider', (s) => s.value), view);
    if (placed.length > 1) assert.strictEqual(await page.getAttribute(cell(target), 'data-feedback'), 'right');

    // The rest of the step found, the view moves on.
    for (const p of placed.slice(1)) {
      await page.focus(cell(p));
      await page.keyboard.press(p.digit);
    }
    const moved = await slider();
    assert.ok(moved > start, `${moved} after ${start}`);
    assert.ok(Number(await page.getAttribute('#step-grid', 'data-step')) >= 3);
    // Show step moves on as well; Show the results shows them.
    await page.click('#show-step');
    assert.ok(await slider() > moved);
    await page.click('#show-results');
    assert.strictEqual(await page.getAttribute('html', 'data-results'), 'shown');
    assert.ok(await page.isVisible('[data-result="deterministic"]'));
    assert.ok(await page.isVisible('#deterministic-verdict'));
  });
  } finally {
    await chromium.close();
  }
});
