// The page as a person meets it: from disk with no network and over HTTP, the state it announces,
// the results and their legend, the English switch, the keyboard alone, the phone's width, names
// for every cell; screenshots of it are kept in the build folder.
// Usage: node page_test.cjs PAGE SUDOKU_BATCH SUDOKU_UTF8 SCREENSHOT_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const browser = require('./browser.cjs');
const native = require('./native.cjs');

const [pagePath, batchProgram, consoleProgram, screenshotDir] = process.argv.slice(2);

const kPuzzle = '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79';
// Two equal givens in the first row: both trials keep the repeated digit, so there is no random
// result.
const kRepeated = '55' + '.'.repeat(79);

let chromium;
test.before(async () => {
  fs.mkdirSync(screenshotDir, { recursive: true });
  chromium = await browser.launch();
});
test.after(async () => {
  await chromium.close();
});

test('from disk the page asks for nothing but its own file, and loads nothing else', async () => {
  const session = await browser.new_page(chromium, pagePath);
  assert.strictEqual(await browser.open(session, kPuzzle), 'done');
  assert.deepStrictEqual(session.requests, [session.pageUrl]);
  assert.deepStrictEqual(session.refused, []);
  assert.deepStrictEqual(session.errors, []);
  const outside = await session.page.evaluate(() =>
    [...document.querySelectorAll('[src], [href]')].map((e) => e.getAttribute('src') || e.getAttribute('href')));
  assert.deepStrictEqual(outside, []);
  await session.context.close();
});

test('its policy allows its own inline style and scripts by their hashes, and nothing inline else', () => {
  const html = fs.readFileSync(pagePath, 'utf8');
  const policy = html.match(/http-equiv="Content-Security-Policy"\s+content="([^"]*)"/)[1];
  assert.doesNotMatch(policy, /unsafe-inline/);
  const directive = (name) => policy.split(';').map((d) => d.trim().split(/\s+/))
    .find((d) => d[0] === name).slice(1).filter((s) => s.startsWith("'sha256-"));
  const hashes = (tag) => [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))]
    .map((m) => `'sha256-${crypto.createHash('sha256').update(m[1], 'utf8').digest('base64')}'`);
  assert.deepStrictEqual(directive('script-src'), hashes('script'));
  assert.deepStrictEqual(directive('style-src'), hashes('style'));
});

test('over HTTP it works the same, asking for nothing but the page', async () => {
  // A server on the loopback address for this test alone, serving the page and nothing else.
  const server = http.createServer((request, response) => {
    if (request.url !== '/sudoku.html') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(fs.readFileSync(pagePath));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/sudoku.html`;
  try {
    const session = await browser.new_page(chromium, pagePath, { url });
    assert.strictEqual(await browser.open(session, kPuzzle), 'done');
    assert.deepStrictEqual(await browser.result_grids(session.page), native.batch_run(batchProgram, [kPuzzle])[0]);
    assert.deepStrictEqual(session.requests, [url]);
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  } finally {
    server.close();
  }
});

test('the root says running when an input arrives, then done or error', async () => {
  const session = await browser.new_page(chromium, pagePath);
  await browser.open(session);
  const { page } = session;
  // Each change's value is the next change's old value, and the last one's is the current value.
  await page.evaluate(() => {
    window.changes = [];
    new MutationObserver((records) => window.changes.push(...records.map((r) => r.oldValue)))
      .observe(document.documentElement, { attributeFilter: ['data-state'], attributeOldValue: true });
  });
  await browser.run_fragment(page, kPuzzle);
  await browser.run_fragment(page, 'x');
  const states = await page.evaluate(() =>
    window.changes.slice(1).concat([document.documentElement.dataset.state]));
  assert.deepStrictEqual(states, ['running', 'done', 'running', 'error']);
  await session.context.close();
});

test('the grids are the native ones, each cell named and coloured by origin', async () => {
  const session = await browser.new_page(chromium, pagePath);
  const { page } = session;
  await browser.open(session, kPuzzle);
  const expected = native.batch_run(batchProgram, [kPuzzle])[0];
  assert.deepStrictEqual(await browser.result_grids(page), expected);
  // A table with a header for each row and column; each cell says its digit and its origin.
  const cells = await page.evaluate(() =>
    [...document.querySelectorAll('[data-result="deterministic"] tbody td')].map((cell) => ({
      text: cell.querySelector('.digit') ? cell.querySelector('.digit').textContent : '',
      origin: cell.className,
      label: cell.querySelector('.sr-only').textContent,
      headers: [cell.parentElement.querySelector('th[scope="row"]').textContent,
        cell.closest('table').querySelectorAll('thead th')[cell.cellIndex - 1].textContent],
    })));
  assert.strictEqual(cells.length, 81);
  for (let i = 0; i < 81; ++i) {
    const given = kPuzzle[i] !== '.';
    const r = Math.floor(i / 9) + 1;
    const c = (i % 9) + 1;
    assert.strictEqual(cells[i].text, expected.deterministic[i]);
    assert.strictEqual(cells[i].origin, given ? 'given' : 'deterministic', `cell ${i}`);
    assert.match(cells[i].label, new RegExp(`^${expected.deterministic[i]}，${given ? '已知数$' : '确定性推理第 \\d+ 轮第 [3-6] 步所填$'}`));
    assert.deepStrictEqual(cells[i].headers, [`${r}第 ${r} 行`, `${c}第 ${c} 列`]);
  }
  // Every cell of the entry grid has a name, and only one is in the tab order.
  const entry = await page.evaluate(() =>
    [...document.querySelectorAll('#board input')].map((cell) => [cell.getAttribute('aria-label'), cell.tabIndex]));
  assert.strictEqual(entry.filter(([, tab]) => tab === 0).length, 1);
  assert.deepStrictEqual(entry[80][0], '第 9 行第 9 列');
  await session.context.close();
});

test('with no random result the grid has no data-grid and the page says why', async () => {
  const session = await browser.new_page(chromium, pagePath);
  const { page } = session;
  await browser.open(session, kRepeated);
  assert.strictEqual(native.batch_run(batchProgram, [kRepeated])[0].random, null);
  const random = page.locator('[data-result="random"]');
  assert.strictEqual(await random.getAttribute('data-grid'), null);
  assert.ok(await page.isVisible('#no-random'));
  assert.match(await page.textContent('#no-random'), /没有随机性结果/);
  // The warning that sudoku gives for the repeated givens, next to the grid.
  const expected = native.console_run(consoleProgram, kRepeated);
  assert.strictEqual(expected.status, 0);
  assert.ok(await page.isVisible('#warning'));
  assert.strictEqual(await page.textContent('#warning'), expected.error);
  await session.context.close();
});

test('the English switch changes every text, and back', async () => {
  const session = await browser.new_page(chromium, pagePath);
  const { page } = session;
  await browser.open(session, kPuzzle);
  // The body's text, less the live region's last words, which tell of the last action.
  const shown = () => page.evaluate(() => {
    document.getElementById('announce').textContent = '';
    return document.body.innerText;
  });
  const chinese = await shown();
  await page.selectOption('#language', 'en');
  assert.strictEqual(await page.getAttribute('html', 'lang'), 'en');
  assert.strictEqual(await page.textContent('#deterministic-heading'), 'The computer’s deterministic result');
  assert.ok(await browser.step_to(page, '#step-notes li[data-kind="placement"]'));
  const notes = await page.$$eval('#step-notes li', (items) => items.map((item) => item.textContent));
  assert.ok(notes.length > 0);
  assert.ok(notes.every((note) => /^[ -~’–]*$/.test(note)), `English notes: ${notes}`);
  assert.match(notes[0], /^Sweep 1, (naked single|hidden single in a (row|column|box)) \(step [3-6]\): /);
  assert.strictEqual(await page.getAttribute('#board input >> nth=0', 'aria-label'), 'row 1, column 1');
  const english = await shown();
  const chineseLeft = english.replace(/语言|中文/g, '').match(/.{0,20}[\u4e00-\u9fff]+.{0,20}/g);
  assert.strictEqual(chineseLeft, null, 'no Chinese left but the language choice');
  await page.screenshot({ path: path.join(screenshotDir, 'page-english.png'), fullPage: true });
  await page.selectOption('#language', 'zh');
  await page.evaluate(() => {
    const slider = document.getElementById('step-slider');
    slider.value = '0';
    slider.dispatchEvent(new Event('input'));
  });
  assert.strictEqual(await shown(), chinese);
  await session.context.close();
});

// A language from the address or from the storage is taken only when the page has it: a name
// that every object inherits, an empty one or an unknown one leaves the page as it is without
// it, in the browser's language, with its examples, and the puzzle solved.
test('a language that the page does not have, in the address or stored, changes nothing', async () => {
  const look = (page) => page.evaluate(() => ({
    lang: document.documentElement.lang,
    title: document.title,
    examples: document.querySelectorAll('#examples button').length,
    state: document.documentElement.dataset.state,
  }));
  const expectedGrids = native.batch_run(batchProgram, [kPuzzle])[0];
  const plain = await browser.new_page(chromium, pagePath);
  await browser.open(plain, kPuzzle);
  const expected = await look(plain.page);
  await plain.context.close();
  assert.strictEqual(expected.state, 'done');
  assert.ok(expected.examples > 0);
  for (const value of ['constructor', '__proto__', 'toString', 'valueOf', 'hasOwnProperty', '', 'fr']) {
    for (const where of ['address', 'storage']) {
      const session = await browser.new_page(chromium, pagePath);
      const { page } = session;
      if (where === 'storage') {
        await session.context.addInitScript((v) => localStorage.setItem('sudoku-language', v), value);
      }
      await browser.open(session, where === 'address' ? `lang=${value}&p=${kPuzzle}` : kPuzzle);
      const name = `${where}: '${value}'`;
      if (where === 'storage') {
        assert.strictEqual(await page.evaluate(() => localStorage.getItem('sudoku-language')), value, name);
      }
      assert.deepStrictEqual(await look(page), expected, name);
      assert.deepStrictEqual(await browser.result_grids(page), expectedGrids, name);
      assert.deepStrictEqual(session.errors, [], name);
      await session.context.close();
    }
  }
});

test('the keyboard alone reaches the grid, the switch and the steps, and walks the steps', async () => {
  const session = await browser.new_page(chromium, pagePath);
  const { page } = session;
  await browser.open(session, kPuzzle);
  const stops = [];
  for (let i = 0; i < 21; ++i) {
    await page.keyboard.press('Tab');
    stops.push(await page.evaluate(() => {
      const e = document.activeElement;
      if (e.closest('#board')) return 'cell';
      if (e.closest('#examples')) return 'example';
      if (e.dataset.copy) return 'copy';
      return e.id || e.tagName;
    }));
  }
  // One stop for the whole grid, whose arrow keys move within it; "back" is in the order at the
  // first step too, marked as off, so that focus on it is never lost.
  assert.deepStrictEqual(stops, ['language', ...Array(6).fill('example'), 'cell', 'undo', 'redo',
    'clear', 'to-steps', 'copy', 'copy', 'copy', 'copy', 'share', 'practice', 'step-back',
    'step-slider', 'step-forward']);
  await page.focus('#step-slider');
  const first = await page.textContent('#step-title');
  await page.keyboard.press('ArrowRight');
  assert.notStrictEqual(await page.textContent('#step-title'), first);
  assert.strictEqual(await page.$eval('#step-slider', (e) => e.value), '1');
  await page.keyboard.press('End');
  assert.strictEqual(await page.$eval('#step-slider', (e) => e.value), await page.$eval('#step-slider', (e) => e.max));
  await session.context.close();
});

test('at a phone\'s width (360 px) everything fits, with nothing to scroll sideways', async () => {
  const session = await browser.new_page(chromium, pagePath, { width: 360, height: 740 });
  const { page } = session;
  await browser.open(session, kPuzzle);
  await page.click('#step-forward');
  assert.strictEqual(await page.evaluate(() => document.scrollingElement.scrollWidth), 360);
  for (const selector of ['#board', '[data-result="deterministic"]', '[data-result="random"]', '#step-grid', '.step-control']) {
    const box = await page.locator(selector).boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 360, `${selector} fits: ${JSON.stringify(box)}`);
  }
  const cell = await page.locator('#board input >> nth=0').boundingBox();
  assert.ok(cell.width >= 32, 'a cell is large enough to tap');
  await page.screenshot({ path: path.join(screenshotDir, 'page-phone.png'), fullPage: true });
  await session.context.close();
});

test('a screenshot of a solved puzzle with the step view is kept in the build folder', async () => {
  const session = await browser.new_page(chromium, pagePath);
  await browser.open(session, kPuzzle);
  await session.page.click('#step-forward');
  const file = path.join(screenshotDir, 'page.png');
  await session.page.screenshot({ path: file, fullPage: true });
  assert.ok(fs.statSync(file).size > 10000);
  await session.context.close();
});
