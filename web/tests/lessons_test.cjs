// What the page teaches on boards worked by hand: each step of a sweep where it acts, what looks
// like a mistake explained where it happens, and each result said for what it is.
// Usage: node lessons_test.cjs PAGE
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const browser = require('./browser.cjs');

const [pagePath] = process.argv.slice(2);

// In sweep 1, row 1 gets 1 at column 7 while column 9 still lists it; the larger trial's sweep 6
// places 8 at row 1, columns 1 and 3, and 8 again in column 3 (row 7); that trial fails on it.
const kTwice = '000703000002090300100802006500070009240000013670000085000651000006000800010000060';
// The guess 6 at row 1, column 3 is wrong (the only solution has 4); the random grid has 13
// empty cells.
const kWrongGuess = '080900710002800300000040080090200400020000090005007030050070000003009100041005070';
// The first diabolical puzzle: 50 cells left empty by the deterministic pass, 46 by the guess.
const kDiabolical = '083020090000800100029300008000098700070000060006740000300006980002005000010030540';
// Two 5s in row 1: no solution, nothing guessed.
const kRepeated = '535.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79';
// The README's puzzle.
const kReadme = '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'.replace(/^535/, '53.');
// In the larger trial's sweep 7, row 6, column 2 is written 9 by step 4, 8 by step 5, then 8 and
// 9 by step 6.
const kOverwrite = '700000810040008200000206003000320900200804007003067000800602000009500080051000002';

const cell = (row, column) => (row - 1) * 9 + column - 1;

let chromium;
test.before(async () => { chromium = await browser.launch(); });
test.after(async () => { await chromium.close(); });

function with_page(body) {
  return browser.with_page(chromium, pagePath, { locale: 'en-US' }, body);
}

// Shows the first view in which `selector` finds something, or with none the view shown, and
// returns what its cells and notes show.
async function view(page, selector) {
  if (selector) assert.ok(await browser.step_to(page, selector), selector);
  return page.evaluate(() => ({
    cells: [...document.querySelectorAll('#step-grid tbody td')].map((td) => ({
      classes: td.className.split(' ').filter(Boolean),
      digit: td.querySelector('.digit') ? td.querySelector('.digit').textContent : '',
      marks: td.querySelector('.marks') ? [...td.querySelectorAll('.marks span')].map((s) => s.textContent).join('') : null,
      stale: [...td.querySelectorAll('.marks .stale')].map((s) => s.textContent),
      struck: [...td.querySelectorAll('.marks .struck')].map((s) => s.textContent),
      words: td.querySelector('.sr-only').textContent,
    })),
    notes: [...document.querySelectorAll('#step-notes li')].map((li) => ({ kind: li.dataset.kind || '', text: li.textContent })),
  }));
}

// The last view of a sweep: the one before the next sweep or step group starts.
async function sweep_end(page, pass, sweep) {
  return page.$eval('#step-slider', (s, [p, n]) => {
    const grid = document.getElementById('step-grid');
    let last = -1;
    for (let v = 0; v <= Number(s.max); ++v) {
      s.value = String(v);
      s.dispatchEvent(new Event('input'));
      if (grid.dataset.pass === p && grid.dataset.sweep === String(n)) last = v;
    }
    s.value = String(last);
    s.dispatchEvent(new Event('input'));
    return last;
  }, [pass, sweep]);
}

test('steps 1 and 2 show what they struck out, then each step its own writes', async () => {
  await with_page(async (page, session) => {
    await browser.open(session, kTwice);
    const first = await view(page, '#step-grid[data-sweep="1"][data-step="2"]');
    // Before sweep 1 every empty cell had all nine; row 1, column 1 keeps 4, 8 and 9.
    assert.deepStrictEqual(first.cells[cell(1, 1)].struck, ['1', '2', '3', '5', '6', '7']);
    assert.match(first.notes[0].text, /^Sweep 1, steps 1 and 2: \d+ candidates struck out\.$/);
    assert.ok(first.cells.every((c) => !c.classes.includes('new')));
    // Step 4 of sweep 1: the hidden single in row 5 shades its row and hatches the other cells.
    const four = await view(page, '#step-grid[data-sweep="1"][data-step="4"]');
    // Each other empty cell of row 5 sees a 7: in row 6, column 4, and column 5 (twice).
    assert.match(four.notes[0].text, /^Sweep 1, hidden single in a row \(step 4\): in row 5, only column 7 can hold 7\. The other empty cells of row 5 each see a 7: r5c3 by r6c2, r5c4 by r1c4, r5c5 by r4c5, r5c6 by r4c5\.$/);
    assert.ok(four.cells[cell(5, 7)].classes.includes('new') && four.cells[cell(5, 7)].classes.includes('linked'));
    for (let c = 1; c <= 9; ++c) {
      if (c !== 7) assert.ok(four.cells[cell(5, c)].classes.includes('excluded'), `row 5, column ${c}`);
    }
    assert.ok(!four.cells[cell(4, 3)].classes.includes('unit'));
  });
});

test('a note and its cell mark each other when hovered or focused', async () => {
  await with_page(async (page, session) => {
    await browser.open(session, kTwice);
    await view(page, '#step-grid[data-sweep="1"][data-step="4"]');
    await page.hover('#step-notes li >> nth=1');
    assert.ok(await page.$eval('#step-grid', (g) => g.querySelectorAll('tbody td')[7 * 9 + 8].classList.contains('linked')));
    assert.ok(!(await page.$eval('#step-grid', (g) => g.querySelectorAll('tbody td')[4 * 9 + 6].classList.contains('linked'))));
    await page.locator('#step-grid tbody td >> nth=' + cell(5, 7)).focus();
    assert.ok(await page.$eval('#step-notes li', (li) => li.classList.contains('linked')));
    await page.focus('#step-notes li >> nth=1');
    assert.deepStrictEqual(await page.$$eval('#step-notes li.linked', (l) => l.length), 1);
  });
});

test('a digit placed in a sweep leaves stale candidates, struck through and explained', async () => {
  await with_page(async (page, session) => {
    await browser.open(session, kTwice);
    await sweep_end(page, 'deterministic', 1);
    const end = await view(page);
    assert.strictEqual(end.cells[cell(1, 7)].digit, '1');
    assert.strictEqual(end.cells[cell(1, 7)].marks, null, 'a cell with a digit shows no pencil marks');
    assert.ok(end.cells[cell(1, 9)].stale.includes('1'));
    assert.match(end.cells[cell(1, 9)].words, /stale candidates 1$/);
    assert.ok(end.notes.some((n) => n.kind === 'stale'));
  });
});

test('a digit placed twice in one unit is flagged in the notes and on the grid; the failed trial marks every repeat', async () => {
  await with_page(async (page, session) => {
    await browser.open(session, kTwice);
    await sweep_end(page, 'larger', 6);
    const end = await view(page);
    for (const [r, c] of [[1, 1], [1, 3], [7, 3]]) {
      assert.ok(end.cells[cell(r, c)].classes.includes('repeat'), `row ${r}, column ${c}`);
      assert.match(end.cells[cell(r, c)].words, /a digit repeated in its unit/);
    }
    assert.ok(end.notes.some((n) => n.kind === 'repeat' && /^After sweep 6, row 1 holds 8 twice/.test(n.text)));
    const outcome = await view(page, '#step-grid[data-outcome="larger"]');
    const repeated = outcome.cells.map((c, i) => (c.classes.includes('repeat') ? i : -1)).filter((i) => i >= 0);
    for (const [r, c] of [[1, 1], [1, 3], [7, 3]]) assert.ok(repeated.includes(cell(r, c)));
    // The trial's end keeps its pencil marks and its cells with no candidate.
    const empty = outcome.cells.filter((c) => c.digit === '');
    assert.ok(empty.length > 0);
    for (const c of empty) {
      assert.notStrictEqual(c.marks, null);
      if (c.marks === '') assert.ok(c.classes.includes('none') && /no candidate/.test(c.words));
    }
    assert.ok(outcome.notes.filter((n) => /holds 8 twice/.test(n.text)).length >= 2);
  });
});

test('each write is shown in its step, and a write that overrides another says so', async () => {
  await with_page(async (page, session) => {
    await browser.open(session, kOverwrite);
    const four = await view(page, '#step-grid[data-pass="larger"][data-sweep="7"][data-step="4"]');
    assert.strictEqual(four.cells[cell(6, 2)].digit, '9');
    const five = await view(page, '#step-grid[data-pass="larger"][data-sweep="7"][data-step="5"]');
    assert.strictEqual(five.cells[cell(6, 2)].digit, '8');
    assert.ok(five.cells[cell(6, 2)].classes.includes('override'));
    assert.match(five.cells[cell(6, 2)].words, /overrides the 9 of step 4/);
    const six = await view(page, '#step-grid[data-pass="larger"][data-sweep="7"][data-step="6"]');
    assert.strictEqual(six.cells[cell(6, 2)].digit, '9');
    // Step 6 forces step 5's 8 again, then writes 9 over it: the 8 it overrides is step 5's.
    assert.match(six.cells[cell(6, 2)].words, /overrides the 8 of step 5/);
    assert.ok(six.notes.some((n) => n.kind === 'overwrite' &&
      /^Sweep 7 wrote row 6, column 2 more than once: 9 by step 4, then 8 by step 5, then 8 by step 6, then 9 by step 6/.test(n.text)));
  });
});

test('each result says what it is, in words and as data', async () => {
  await with_page(async (page, session) => {
    const data = () => page.evaluate(() => ({
      solutions: document.documentElement.dataset.solutions,
      deterministic: document.querySelector('[data-result="deterministic"]').dataset.empty,
      random: document.querySelector('[data-result="random"]').dataset.empty,
      guess: document.querySelector('[data-result="random"]').dataset.guess,
    }));
    const text = (id) => page.textContent(id);
    await browser.open(session, kWrongGuess);
    assert.deepStrictEqual(await data(), { solutions: '1', deterministic: '50', random: '13', guess: 'wrong' });
    assert.match(await text('#random-state'), /rests on a guess, 6 at row 1, column 3, which was checked only for repeated digits\./);
    assert.match(await text('#random-state'), /The random result is partial: it has 13 cells still empty, so this grid is not a solution\./);
    assert.match(await text('#verdicts'), /The guess 6 at row 1, column 3 was wrong: the only solution has 4 there/);

    await browser.run_fragment(page, kDiabolical);
    assert.deepStrictEqual((await data()).random, '46');
    assert.match(await text('#deterministic-state'), /^The deterministic result is partial: it has 50 cells still empty, so this grid is not a solution\.$/);

    await browser.run_fragment(page, kTwice);
    assert.deepStrictEqual(await data(), { solutions: '1', deterministic: '26', random: '0', guess: 'right' });
    assert.match(await text('#random-state'), /The random result is solved: every cell holds a digit, and no digit repeats\./);

    await browser.run_fragment(page, kRepeated);
    assert.deepStrictEqual(await data(), { solutions: '0', deterministic: '1', random: '', guess: 'none' });
    assert.match(await text('#verdicts'), /no solution\./);
  });
});

test('with a repeated given the page marks it, speaks of no guess, and joins whole sentences', async () => {
  for (const lang of ['en', 'zh']) {
    await with_page(async (page, session) => {
      await browser.open(session, `lang=${lang}&p=${kRepeated}`);
      const marked = await page.$$eval('#board input', (cells) => cells.map((c, i) => (c.classList.contains('repeat') ? i : -1)).filter((i) => i >= 0));
      assert.deepStrictEqual(marked, [cell(1, 1), cell(1, 3)]);
      if (lang === 'en') assert.match(await page.getAttribute('#board input >> nth=0', 'aria-label'), /a repeated given$/);
      const start = await view(page);
      assert.ok(start.cells[cell(1, 1)].classes.includes('repeat'));
      const said = await page.evaluate(() => document.body.innerText);
      assert.doesNotMatch(said, /larger and the smaller candidate|较大的候选数和较小的候选数/);
      // Every paragraph of the results and every note is a whole sentence.
      const sentences = await page.$$eval('.state p', (ps) => ps.map((p) => p.textContent));
      assert.ok(sentences.length >= 3);
      for (const s of sentences) {
        assert.match(s, lang === 'en' ? /^[A-Z].*[.]$/ : /[。]$/, s);
        assert.doesNotMatch(s, lang === 'en' ? /\. [a-z]/ : /[0-9] [\u4e00-\u9fff]+ [\u4e00-\u9fff]/, s);
      }
    });
  }
});

test('a cell that holds a digit is drawn as its digit in every view', async () => {
  await with_page(async (page, session) => {
    await browser.open(session, kReadme);
    const both = await page.$eval('#step-slider', (s) => {
      let found = 0;
      for (let v = 0; v <= Number(s.max); ++v) {
        s.value = String(v);
        s.dispatchEvent(new Event('input'));
        found += document.querySelectorAll('#step-grid td .digit + .marks, #step-grid td .marks + .digit').length;
        found += [...document.querySelectorAll('#step-grid td')].filter((td) => td.querySelector('.digit') && td.querySelector('.marks')).length;
      }
      return found;
    });
    assert.strictEqual(both, 0);
  });
});
