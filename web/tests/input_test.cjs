// Typing, pasting and bad input on the page, each against what the native programs do with the
// same input: sudoku-utf8 for the Chinese messages, sudoku-explain --lang en for the English ones.
// Usage: node input_test.cjs PAGE SUDOKU_UTF8 SUDOKU_BATCH [SUDOKU_EXPLAIN]
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const browser = require('./browser.cjs');
const native = require('./native.cjs');

const [pagePath, consoleProgram, batchProgram, explainProgram] = process.argv.slice(2);

const kPuzzle = '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79';
const kRows = kPuzzle.match(/.{9}/g);

let chromium;
let session;
test.before(async () => {
  chromium = await browser.launch();
  session = await browser.new_page(chromium, pagePath);
  await browser.open(session);
});
test.after(async () => {
  assert.deepStrictEqual(session.refused, []);
  assert.deepStrictEqual(session.errors, []);
  await chromium.close();
});

function board_line(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('#board input')].map((cell) => cell.value || '0').join(''));
}

function focused_cell(page) {
  return page.evaluate(() => [...document.querySelectorAll('#board input')].indexOf(document.activeElement));
}

async function paste(page, text) {
  const before = await browser.run_count(page);
  await page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
  return browser.wait_for_run(page, before);
}

test('typing a puzzle cell by cell gives the native grids, and the address follows', async () => {
  const { page } = session;
  await page.click('#clear');
  await page.focus('#board input');
  // Digits and dots, as a line of the puzzle reads; each run ends before the next key.
  for (const key of kPuzzle) {
    const before = await browser.run_count(page);
    await page.keyboard.press(key === ' ' ? 'Space' : key);
    await browser.wait_for_run(page, before);
  }
  assert.strictEqual(await board_line(page), kPuzzle.replace(/\./g, '0'));
  const expected = native.batch_run(batchProgram, [kPuzzle])[0];
  assert.deepStrictEqual(await browser.result_grids(page), expected);
  assert.strictEqual(await page.evaluate(() => location.hash), '#lang=zh&p=' + kPuzzle);
});

test('the arrow keys move within the grid and stop at its edges; clearing keys clear', async () => {
  const { page } = session;
  await page.focus('#board input');
  const moves = [
    ['ArrowLeft', 0], ['ArrowUp', 0], ['ArrowRight', 1], ['ArrowDown', 10], ['ArrowDown', 19],
    ['ArrowLeft', 18], ['ArrowLeft', 18],
  ];
  for (const [key, cell] of moves) {
    await page.keyboard.press(key);
    assert.strictEqual(await focused_cell(page), cell, key);
  }
  for (let i = 0; i < 8; ++i) await page.keyboard.press('ArrowRight');
  assert.strictEqual(await focused_cell(page), 26, 'the row ends at column 9');
  // Cell 0 holds 5 and cell 1 holds 3: Delete clears in place, Backspace clears and goes back,
  // 0, dot and space clear and move on.
  const cases = [
    [0, 'Delete', 0, 0], [1, 'Backspace', 1, 0], [0, 'Digit5', 0, 1], [0, '0', 0, 1],
    [4, '.', 4, 5], [9, 'Space', 9, 10],
  ];
  for (const [cell, key, cleared, after] of cases) {
    await page.locator('#board input').nth(cell).focus();
    const before = await browser.run_count(page);
    await page.keyboard.press(key);
    await browser.wait_for_run(page, before);
    const line = await board_line(page);
    if (key === 'Digit5') {
      assert.strictEqual(line[cleared], '5', key);
    } else {
      assert.strictEqual(line[cleared], '0', key);
    }
    assert.strictEqual(await focused_cell(page), after, key);
  }
  // A letter types nothing.
  await page.keyboard.press('x');
  assert.ok(!(await board_line(page)).includes('x'));
});

// Each form that `sudoku` reads, pasted anywhere on the page.
const kForms = {
  'nine lines of nine integers': kRows.map((row) => row.replace(/\./g, '0').split('').join(' ')).join('\n'),
  'one line of 81 integers': kPuzzle.replace(/\./g, '0').split('').join(' '),
  'signs and leading zeros': '+5 003 ' + kPuzzle.slice(2).replace(/\./g, '0').split('').join(' '),
  'the one-line form with dots': kPuzzle,
  'the one-line form with zeros, after blank lines': '\n\n' + kPuzzle.replace(/\./g, '0') + '\n',
  'the nine rows of nine characters': kRows.join('\n'),
  'full-width digits and spaces': kPuzzle.replace(/\./g, '0').split('')
    .map((d) => String.fromCharCode(0xff10 + Number(d))).join('\u3000'),
  'the one-line form in full width': kPuzzle.split('')
    .map((d) => (d === '.' ? '\uff0e' : String.fromCharCode(0xff10 + Number(d)))).join(''),
  'a byte-order mark first': '\ufeff' + kPuzzle,
};

test('each input form pasted gives what sudoku-utf8 gives for it', async (t) => {
  for (const [name, text] of Object.entries(kForms)) {
    await t.test(name, async () => {
      const expected = native.console_run(consoleProgram, text);
      assert.strictEqual(expected.status, 0, expected.error);
      assert.strictEqual(await paste(session.page, text), 'done');
      const grids = await browser.result_grids(session.page);
      assert.deepStrictEqual(grids, { deterministic: expected.deterministic, random: expected.random });
    });
  }
});

test('bad input gets the message sudoku gives, nothing is run, and the grid shows what was read', async (t) => {
  // Each input, the grid that could be read of it ('0' for a cell not read) and the cell marked
  // as the one that could not be read, counted row-major from 0 (none for -1).
  const zeros = (n) => '0'.repeat(n);
  const bad = {
    'a letter for a cell': ['5 3 x', '53' + zeros(79), 2],
    'a value out of range': ['5 3 10', '53' + zeros(79), 2],
    'too few values': ['1 2 3', '123' + zeros(78), 3],
    'nothing at all': ['', zeros(81), 0],
    'a one-line matrix too short': [kPuzzle.slice(1), kPuzzle.slice(1).replace(/\./g, '0') + '0', 80],
    'another placeholder in a one-line matrix': [kPuzzle.replace(/\./g, '-'), kPuzzle.replace(/\./g, '0'), 2],
    'a long token, quoted cut short': ['5 ' + 'x'.repeat(60), '5' + zeros(80), 1],
    'control bytes in the token': ['5 \u0001\u0002', '5' + zeros(80), 1],
    'a typed backslash, told from a byte': ['5 \\x01', '5' + zeros(80), 1],
  };
  const { page } = session;
  for (const [name, [text, read, at]] of Object.entries(bad)) {
    await t.test(name, async () => {
      await paste(page, kPuzzle);
      const expected = native.console_run(consoleProgram, text);
      assert.strictEqual(expected.status, 1, 'sudoku-utf8 refuses it');
      assert.strictEqual(await paste(page, text), 'error');
      assert.strictEqual(await page.textContent('[data-error]'), expected.error);
      assert.ok(await page.isVisible('[data-error]'));
      assert.deepStrictEqual(await browser.result_grids(page), { deterministic: null, random: null });
      assert.strictEqual(await board_line(page), read, 'the grid shows what could be read');
      const marked = await page.evaluate(() =>
        [...document.querySelectorAll('#board input')].flatMap((cell, i) =>
          (cell.getAttribute('aria-invalid') === 'true' ? [i] : [])));
      assert.deepStrictEqual(marked, at < 0 ? [] : [at], 'the faulty cell is marked');
      if (at >= 0) {
        // Named as it is on screen, beside the program's own message.
        const r = Math.floor(at / 9) + 1;
        const c = (at % 9) + 1;
        assert.match(await page.textContent('#error-cell'), new RegExp(`第 ${r} 行第 ${c} 列`));
        assert.match(await page.getAttribute(`#board input >> nth=${at}`, 'aria-label'), /读不下去/);
      }
    });
  }
  // In English each message is the one the explain program gives under --lang en, and the
  // switch back brings the Chinese one.
  await page.selectOption('#language', 'en');
  for (const [text] of Object.values(bad)) {
    const english = explainProgram
      ? native.console_run(explainProgram, text, ['--lang', 'en']).error
      : undefined;
    assert.strictEqual(await paste(page, text), 'error');
    const shown = await page.textContent('[data-error]');
    if (english !== undefined) assert.strictEqual(shown, english, text);
    assert.match(shown, /^input error: /);
  }
  // The typed backslash is doubled, whatever the native programs say.
  assert.strictEqual(await paste(page, '5 \\x01'), 'error');
  assert.match(await page.textContent('[data-error]'), /column 2: "\\\\x01" is not an integer$/);
  await page.selectOption('#language', 'zh');
  assert.strictEqual(await page.textContent('[data-error]'),
    native.console_run(consoleProgram, Object.values(bad).at(-1)[0]).error);
  // The same message through the address.
  const expected = native.console_run(consoleProgram, kPuzzle.slice(3));
  assert.strictEqual(await browser.run_fragment(page, kPuzzle.slice(3)), 'error');
  assert.strictEqual(await page.textContent('[data-error]'), expected.error);
});

// The same bytes as sudoku-utf8 reads them, pasted and in the address: a table of texts that
// read, and of texts that it refuses with a message naming what was typed.
test('a paste and the address read the bytes as sudoku-utf8 reads them', async (t) => {
  const forum = kRows.map((row) => row.split('').join(' ').replace(/^(.{5}) (.{5}) /, '$1 | $2 | '));
  const table = {
    'a forum grid with rules': [...forum.slice(0, 3), '------+-------+------', ...forum.slice(3)].join('\n'),
    'new digits in brackets': '[5][3] . | . [7] .|' + kPuzzle.slice(6).split('').join(' '),
    'cells parted by commas': kPuzzle.split('').join(','),
    'a no-break space after the puzzle': kPuzzle + '\u00a0',
    'a NUL and more after the puzzle': kPuzzle + '\u0000junk',
    'a NUL before a digit': '5\u00003',
    'a zero-width space after the puzzle': kPuzzle + '\u200b',
    'a right-to-left override': '5 3 \u202e12',
    'a byte-order mark away from the start': '5 \ufeff3',
    'a lone surrogate before a digit': '5 \ud8003',
    'a refused first value before values': '55 0 0 0',
  };
  const { page } = session;
  for (const [name, text] of Object.entries(table)) {
    await t.test(name, async () => {
      const expected = native.console_run(consoleProgram, text);
      const bytes = Buffer.from(text, 'utf8');
      const fragment = [...bytes].map((b) => '%' + b.toString(16).padStart(2, '0')).join('');
      for (const [how, state] of [
        ['pasted', await paste(page, text)],
        ['in the address', await browser.run_fragment(page, fragment)],
      ]) {
        if (expected.status === 0) {
          assert.strictEqual(state, 'done', how);
          assert.deepStrictEqual(await browser.result_grids(page),
            { deterministic: expected.deterministic, random: expected.random }, how);
        } else {
          assert.strictEqual(state, 'error', how);
          // The hint on UTF-16 without a mark is about a file's bytes, which a paste or an
          // address never is: the page gives the message without it.
          const error = expected.error.replace(/\n[^\n]*UTF-16[^\n]*$/, '');
          assert.strictEqual(await page.textContent('[data-error]'), error, how);
        }
      }
    });
  }
});
