// The page for a newcomer and for one who makes mistakes: the first visit and its examples, each
// against the outcome sudoku-explain gives for it, the wide and the phone layout, undo and redo,
// an on-screen keyboard, copy and share, the step kept while a digit is typed, the language from
// the browser, the link and the reader's last choice.
// Usage: node welcome_test.cjs PAGE SUDOKU_EXPLAIN SUDOKU_UTF8 PUZZLES_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const browser = require('./browser.cjs');
const native = require('./native.cjs');

const [pagePath, explainProgram, consoleProgram, puzzlesDir] = process.argv.slice(2);

const kPuzzle = '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79';

// The corpus's solution of each of its puzzles.
const kSolutions = new Map(fs.readFileSync(path.join(puzzlesDir, 'eased.txt'), 'utf8').split('\n')
  .map((line) => line.trim().split(/\s+/)).filter((fields) => fields.length >= 2));

function explain(puzzle) {
  const run = spawnSync(explainProgram, ['--json'], { input: puzzle + '\n' });
  assert.strictEqual(run.status, 0, run.stderr.toString());
  const lines = run.stdout.toString().trim().split('\n').map((line) => JSON.parse(line));
  return { trial: lines.find((line) => 'trial' in line).trial, ...lines.at(-1) };
}

// Whether the guessed digit kept in the random result is the solution's.
function guess_right(puzzle, result) {
  const cell = (result.trial.row - 1) * 9 + result.trial.column - 1;
  return result.random[cell] === kSolutions.get(puzzle)[cell];
}

// Each example's outcome, as the native programs and the corpus's solutions tell it.
const kOutcomes = {
  'solved by the first pass': (p, r) => !r.deterministic.includes('0'),
  'the larger guess holds': (p, r) => r.random_pass === 'larger' && guess_right(p, r),
  'the smaller guess holds': (p, r) => r.random_pass === 'smaller' && guess_right(p, r),
  'both guesses fail': (p, r) => r.random === null && native.console_run(consoleProgram, p).error === '',
  'a repeated given': (p) => /^警告：/.test(native.console_run(consoleProgram, p).error),
  'a wrong guess that is kept': (p, r) => r.random_pass !== null && !guess_right(p, r),
};

let chromium;
test.before(async () => {
  chromium = await browser.launch();
});
test.after(async () => {
  await chromium.close();
});

function with_page(options, body) {
  return browser.with_page(chromium, pagePath, options, body);
}

function board_line(page) {
  return page.evaluate(() => [...document.querySelectorAll('#board input')].map((c) => c.value || '0').join(''));
}

async function after_run(page, action) {
  const before = await browser.run_count(page);
  await action();
  return browser.wait_for_run(page, before);
}

function paste(page, text) {
  return after_run(page, () => page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text));
}

test('the first visit says what the page teaches, offers an example of each outcome, and shows no result', async () => {
  await with_page({ locale: 'en-US' }, async (page, session) => {
    await browser.open(session);
    assert.ok(await page.isVisible('#welcome-heading'));
    assert.match(await page.textContent('#intro'), /fixed schedule/);
    assert.ok(!(await page.isVisible('#results')), 'the empty grid is not shown as solved');
    assert.ok(!(await page.isVisible('#steps')));
    const names = await page.$$eval('#examples button', (buttons) => buttons.map((b) => b.textContent));
    assert.deepStrictEqual(names, Object.keys(kOutcomes));
    for (const [i, [name, outcome]] of Object.entries(kOutcomes).entries()) {
      const button = page.locator('#examples button').nth(i);
      const puzzle = await button.getAttribute('data-puzzle');
      const expected = explain(puzzle);
      assert.ok(outcome(puzzle, expected), `${name}: ${puzzle}`);
      assert.strictEqual(await after_run(page, () => button.click()), 'done');
      assert.strictEqual(await board_line(page), puzzle);
      assert.deepStrictEqual(await browser.result_grids(page),
        { deterministic: expected.deterministic, random: expected.random });
      assert.ok(await page.isVisible('#results'));
      assert.ok(!(await page.isVisible('#intro')), 'the welcome steps aside for the results');
    }
  });
});

test('at 1280 px the step view is beside the results and in view; on a phone a button leads to it', async () => {
  await with_page({ width: 1280, height: 800 }, async (page, session) => {
    await browser.open(session, kPuzzle);
    const results = await page.locator('#results').boundingBox();
    const heading = await page.locator('#steps-heading').boundingBox();
    const grid = await page.locator('#step-grid').boundingBox();
    assert.ok(heading.x >= results.x + results.width, 'beside the results');
    assert.ok(heading.y >= 0 && grid.y + grid.height <= 800, `in view: ${JSON.stringify(grid)}`);
    assert.ok(!(await page.isVisible('#to-steps')));
  });
  await with_page({ width: 360, height: 740 }, async (page, session) => {
    await browser.open(session, kPuzzle);
    assert.ok((await page.locator('#steps-heading').boundingBox()).y > 740);
    await page.click('#to-steps');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'steps-heading');
    const top = await page.evaluate(() => document.getElementById('steps-heading').getBoundingClientRect().top);
    assert.ok(top >= 0 && top < 740, `the step view in view: ${top}`);
  });
});

test('a link to a puzzle one cell short shows the 80 cells it holds and marks the missing one', async () => {
  await with_page({}, async (page, session) => {
    assert.strictEqual(await browser.open(session, kPuzzle.slice(0, 80)), 'error');
    assert.strictEqual(await board_line(page), kPuzzle.slice(0, 80).replace(/\./g, '0') + '0');
    assert.strictEqual(await page.getAttribute('#board input >> nth=80', 'aria-invalid'), 'true');
    assert.strictEqual(await page.textContent('#error-cell'), '在格子里是第 9 行第 9 列，已用红框标出。');
  });
});

test('undo and redo, by keys and buttons, cover typing, paste and Clear', async () => {
  await with_page({}, async (page, session) => {
    await browser.open(session);
    const cell = page.locator('#board input');
    await cell.nth(0).focus();
    await after_run(page, () => page.keyboard.press('5'));
    await after_run(page, () => page.keyboard.press('3'));
    await paste(page, kPuzzle);
    await after_run(page, () => page.click('#clear'));
    const puzzle = kPuzzle.replace(/\./g, '0');
    const zeros = '0'.repeat(79);
    // Each step back or forward, and the grid it gives.
    const steps = [
      ['Control+z', puzzle], ['Control+z', '53' + zeros], ['undo', '5' + zeros + '0'],
      ['Control+y', '53' + zeros], ['redo', puzzle], ['Control+Shift+Z', '0'.repeat(81)],
      ['undo', puzzle],
    ];
    for (const [how, grid] of steps) {
      await after_run(page, () => (/^[a-z]+$/.test(how) ? page.click('#' + how) : page.keyboard.press(how)));
      assert.strictEqual(await board_line(page), grid, how);
    }
    // A new edit drops what could be redone.
    await cell.nth(0).focus();
    await after_run(page, () => page.keyboard.press('Delete'));
    assert.strictEqual(await page.getAttribute('#redo', 'aria-disabled'), 'true');
  });
});

test('an on-screen keyboard types with no key event, moves on and overwrites', async () => {
  await with_page({}, async (page, session) => {
    await browser.open(session, kPuzzle);
    assert.strictEqual(await page.getAttribute('#board input >> nth=0', 'inputmode'), 'numeric');
    await page.locator('#board input').nth(0).focus();
    // Cell 1 holds 5: the 7 typed over it replaces it, and the focus moves on each time.
    await after_run(page, () => page.keyboard.insertText('7'));
    await after_run(page, () => page.keyboard.insertText('4'));
    const line = await board_line(page);
    assert.strictEqual(line.slice(0, 2), '74');
    assert.strictEqual(await page.evaluate(() => [...document.querySelectorAll('#board input')].indexOf(document.activeElement)), 2);
  });
});

test('a result copies as a line and as a grid, and the share link carries the puzzle and the language', async () => {
  await with_page({ locale: 'en-US' }, async (page, session) => {
    await browser.open(session, kPuzzle);
    await page.evaluate(() => {
      window.copied = [];
      Object.defineProperty(navigator, 'clipboard', {
        value: { writeText: (text) => { window.copied.push(text); return Promise.resolve(); } },
      });
    });
    const { deterministic } = await browser.result_grids(page);
    await page.click('[data-copy="deterministic"][data-form="line"]');
    await page.click('[data-copy="deterministic"][data-form="grid"]');
    await page.click('#share');
    const copied = await page.evaluate(() => window.copied);
    assert.strictEqual(copied[0], deterministic);
    assert.strictEqual(copied[1], deterministic.match(/.{9}/g).map((row) => row.split('').join(' ')).join('\n'));
    assert.strictEqual(copied[2], `${session.pageUrl}#lang=en&p=${kPuzzle}`);
    assert.match(await page.textContent('#copied'), /^Copied: /);
  });
});

test('typing a digit keeps the step view where it was', async () => {
  await with_page({}, async (page, session) => {
    await browser.open(session, kPuzzle);
    assert.ok(await browser.step_to(page, '#step-grid[data-sweep="2"]'));
    const where = () => page.evaluate(() => {
      const grid = document.getElementById('step-grid');
      return [grid.dataset.pass, grid.dataset.sweep, grid.dataset.step, document.getElementById('step-slider').value];
    });
    const before = await where();
    assert.deepStrictEqual(before.slice(0, 2), ['deterministic', '2']);
    // The solution's digit in the first empty cell: the new run has a second sweep too.
    await page.locator('#board input').nth(2).focus();
    await after_run(page, () => page.keyboard.press('4'));
    assert.deepStrictEqual(await where(), before);
  });
});

test('the language follows the browser, then the link, then the reader\'s choice', async () => {
  for (const [locale, lang, title] of [['en-US', 'en', 'Sudoku'], ['zh-CN', 'zh-CN', '数独']]) {
    await with_page({ locale }, async (page, session) => {
      await browser.open(session);
      assert.strictEqual(await page.getAttribute('html', 'lang'), lang, locale);
      assert.strictEqual(await page.title(), title);
    });
  }
  await with_page({}, async (page, session) => {
    // A link in the form with the language; then the bare form, which keeps working.
    assert.strictEqual(await browser.open(session, `lang=en&p=${kPuzzle}`), 'done');
    assert.strictEqual(await page.getAttribute('html', 'lang'), 'en');
    assert.strictEqual(await page.inputValue('#language'), 'en');
    assert.strictEqual(await board_line(page), kPuzzle.replace(/\./g, '0'));
    assert.strictEqual(await browser.run_fragment(page, '55' + '.'.repeat(79)), 'done');
    assert.strictEqual(await board_line(page), '55' + '0'.repeat(79));
    // English in the Latin fonts, Chinese in the CJK ones.
    assert.match(await page.evaluate(() => getComputedStyle(document.body).fontFamily), /^"Noto Sans", /);
    await page.selectOption('#language', 'zh');
    assert.match(await page.evaluate(() => getComputedStyle(document.body).fontFamily), /^"Noto Sans CJK SC"/);
    assert.match(await page.evaluate(() => location.hash), /^#lang=zh&p=55/);
    // The choice is remembered on the next visit, even in an English browser's window.
    await page.selectOption('#language', 'en');
    await page.goto(session.pageUrl);
    await page.waitForFunction(() => document.documentElement.dataset.state === 'done');
    assert.strictEqual(await page.getAttribute('html', 'lang'), 'en');
    // The choice's own label does not change with the language.
    assert.strictEqual(await page.textContent('label[for="language"]'), '语言 · Language');
  });
});
