// The page for those who hear it, see it in any light or print it: axe-core in every state, the
// contrast of every colour pair drawn, also as colour-blind eyes see it, the smallest text, a
// keyboard-only solve whose focus is never lost, the live region's words, the print and dark
// styles, the page without JavaScript.
// Usage: node access_test.cjs PAGE
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const browser = require('./browser.cjs');
const look = require('./look.cjs');

const [pagePath] = process.argv.slice(2);
const kAxe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const kPuzzle = '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79';
// The fourth puzzle of eased.txt: its deterministic pass stalls, and the guess solves it.
// Its first trial places 8 twice in row 1 and fails on it.
const kTwice = '000703000002090300100802006500070009240000013670000085000651000006000800010000060';
const kGuessed = '000207000000905000510000072005000900300000005002080400007090200056302180040000060';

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

async function axe_violations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(kAxe);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`);
  });
}

// The states the page can be in, each reached from the one before.
const kStates = [
  ['at the start', async () => {}],
  ['after a solve', async (page) => { await browser.run_fragment(page, kGuessed); }],
  ['in the step view, with pencil marks', async (page) => { await page.click('#step-forward'); }],
  ['at the guess', async (page) => {
    await page.$eval('#step-slider', (s) => {
      const views = Number(s.max);
      for (let v = 0; v <= views; ++v) {
        s.value = String(v);
        s.dispatchEvent(new Event('input'));
        if (document.querySelector('#step-grid .guess')) return;
      }
    });
  }],
  ['at steps 1 and 2, with what they struck out', async (page) => {
    await browser.run_fragment(page, kTwice);
    assert.ok(await browser.step_to(page, '#step-grid[data-step="2"] .marks .struck'));
  }],
  ['at a hidden single, with its unit and stale candidates', async (page) => {
    assert.ok(await browser.step_to(page, '#step-grid td.excluded'));
  }],
  ['at a digit placed twice in one unit', async (page) => {
    assert.ok(await browser.step_to(page, '#step-grid[data-pass] ~ #step-notes li[data-kind="repeat"]'));
  }],
  ['at a failed trial', async (page) => { assert.ok(await browser.step_to(page, '#step-grid[data-outcome] td.repeat')); }],
  ['with no random result', async (page) => { await browser.run_fragment(page, '55' + '.'.repeat(79)); }],
  ['with an error', async (page) => { await browser.run_fragment(page, kPuzzle.slice(1)); }],
  ['in practice, with hints and a wrong digit', async (page) => {
    await browser.run_fragment(page, `mode=practice&p=${kGuessed}`);
    await page.click('#hint');
    await page.click('#hint');
    await page.focus('#step-grid td[tabindex="0"]');
    await page.keyboard.press('9');
  }],
  ['in practice, with the results shown', async (page) => { await page.click('#show-results'); }],
];

for (const [language, locale] of [['Chinese', 'zh-CN'], ['English', 'en-US']]) {
  for (const scheme of ['light', 'dark']) {
    test(`axe-core finds nothing, in ${language} and the ${scheme} scheme, in every state`, async () => {
      await with_page({ locale, options: { colorScheme: scheme } }, async (page, session) => {
        await browser.open(session);
        for (const [state, reach] of kStates) {
          await reach(page);
          assert.deepStrictEqual(await axe_violations(page), [], state);
        }
      });
    });
  }
}

test('every colour pair has its contrast, in light and dark, in every state', async () => {
  for (const scheme of ['light', 'dark']) {
    await with_page({ options: { colorScheme: scheme } }, async (page, session) => {
      await browser.open(session);
      const seen = new Set();
      for (const [state, reach] of kStates) {
        await reach(page);
        for (const pair of await page.evaluate(look.colour_pairs)) {
          const ratio = look.contrast(pair.fg, pair.bg);
          seen.add(pair.kind);
          assert.ok(ratio >= look.needed(pair),
            `${scheme}, ${state}: ${pair.kind} of ${pair.name} ${pair.fg} on ${pair.bg} is ${ratio.toFixed(2)}:1`);
          if (pair.kind === 'mark') {
            // The frames that tell origins apart stay apart from their cell for every eye.
            for (const vision of Object.keys(look.kVisions)) {
              const seenRatio = look.contrast(look.seen_by(vision, pair.fg), look.seen_by(vision, pair.bg));
              assert.ok(seenRatio >= 3, `${scheme}, ${state}, ${vision}: ${pair.name} is ${seenRatio.toFixed(2)}:1`);
            }
          }
        }
      }
      assert.deepStrictEqual([...seen].sort(), ['border', 'mark', 'text']);
    });
  }
});

test('each origin is told apart by more than a tint', async () => {
  await with_page({}, async (page, session) => {
    await browser.open(session, kGuessed);
    assert.ok(await browser.step_to(page, '#step-grid td.new'));
    // Weight, slant, frame and sweep number: what is left of a cell with no colour at all.
    const signatures = await page.evaluate(() => {
      const signature = (cell) => {
        const style = getComputedStyle(cell);
        return [style.fontWeight >= 700 ? 'bold' : 'plain', style.fontStyle, style.outlineStyle,
          cell.querySelector('sub') ? 'sweep' : 'no sweep'].join(' ');
      };
      const out = {};
      for (const origin of ['given', 'deterministic', 'guess', 'after-guess']) {
        out[origin] = signature(document.querySelector(`[data-result="random"] td.${origin}`));
      }
      out.new = signature(document.querySelector('#step-grid td.new'));
      out.plain = signature([...document.querySelectorAll('#step-grid tbody td')].find((c) => !c.className));
      return out;
    });
    assert.strictEqual(new Set(Object.values(signatures)).size, Object.keys(signatures).length,
      JSON.stringify(signatures));
  });
});

test('no text is under 11 px at 360 px, pencil marks and sweep numbers included', async () => {
  await with_page({ width: 360, height: 740 }, async (page, session) => {
    await browser.open(session, kGuessed);
    await page.click('#step-forward');
    const small = await page.evaluate(() => [...document.body.querySelectorAll('*')]
      .filter((e) => e.getClientRects().length && !e.closest('.sr-only') &&
        [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()))
      .map((e) => [e.className || e.tagName, parseFloat(getComputedStyle(e).fontSize)])
      .filter(([, size]) => size < 11));
    assert.deepStrictEqual(small, []);
    const marks = await page.locator('#step-grid .marks span >> nth=0').evaluate((e) => parseFloat(getComputedStyle(e).fontSize));
    assert.ok(marks >= 11);
  });
});

// Where the focus is, and whether its ring is drawn with enough contrast.
function focus_state(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    const style = getComputedStyle(e);
    return {
      id: e === document.body ? 'BODY' : e.id || (e.closest('#board') ? 'cell' : e.tagName),
      cell: [...document.querySelectorAll('#board input')].indexOf(e),
      outline: style.outlineStyle, colour: style.outlineColor,
    };
  });
}

test('a keyboard alone enters a puzzle, solves it, steps to the end and back, and never loses focus', async () => {
  await with_page({}, async (page, session) => {
    await browser.open(session);
    const press = async (key) => {
      await page.keyboard.press(key);
      const focus = await focus_state(page);
      assert.notStrictEqual(focus.id, 'BODY', `focus lost after ${key}`);
      assert.notStrictEqual(focus.outline, 'none', `a focus ring after ${key} on ${focus.id}`);
      return focus;
    };
    let focus;
    do focus = await press('Tab'); while (focus.id !== 'cell');
    for (const key of kPuzzle) {
      const before = await browser.run_count(page);
      await press(key === '.' ? 'Period' : key);
      await browser.wait_for_run(page, before);
    }
    assert.strictEqual(await page.evaluate(() => document.documentElement.dataset.state), 'done');
    assert.match(await page.textContent('#announce'), /^确定性结果：/);
    // Home and End go to the ends of a row, with Ctrl to the ends of the grid.
    await page.locator('#board input >> nth=40').focus();
    for (const [key, cell] of [['Home', 36], ['End', 44], ['Control+Home', 0], ['Control+End', 80]]) {
      assert.strictEqual((await press(key)).cell, cell, key);
    }
    do focus = await press('Tab'); while (focus.id !== 'step-forward');
    const last = await page.$eval('#step-slider', (s) => Number(s.max));
    for (let i = 0; i < last + 2; ++i) assert.strictEqual((await press('Enter')).id, 'step-forward');
    assert.strictEqual(await page.$eval('#step-slider', (s) => s.value), String(last));
    assert.strictEqual(await page.getAttribute('#step-forward', 'aria-disabled'), 'true');
    do focus = await press('Shift+Tab'); while (focus.id !== 'step-back');
    for (let i = 0; i < last + 2; ++i) assert.strictEqual((await press('Enter')).id, 'step-back');
    assert.strictEqual(await page.$eval('#step-slider', (s) => s.value), '0');
    // The slider tells its position in words.
    assert.match(await page.getAttribute('#step-slider', 'aria-valuetext'), new RegExp(`^第 1 步，共 ${last + 1} 步`));
  });
});

test('the live region tells of each solve, paste and step in one line', async () => {
  await with_page({ locale: 'en-US' }, async (page, session) => {
    await browser.open(session, kGuessed);
    const empty = [...kGuessed].filter((d) => d === '0').length;
    assert.strictEqual(await page.getAttribute('#announce', 'aria-live'), 'polite');
    const solved = await page.textContent('#announce');
    assert.match(solved, new RegExp(`^deterministic result: \\d+ of ${empty} empty cells filled in \\d+ sweeps, \\d+ still empty \\(partial\\); random result: \\d+ more filled, 0 still empty \\(solved\\)\\.$`));
    // Forward says where it is and why: the view's reason follows its title.
    await page.click('#step-forward');
    assert.match(await page.textContent('#announce'), /^2 of \d+: deterministic pass, sweep 1, steps 1 and 2\. Sweep 1, steps 1 and 2: \d+ candidates struck out\.$/);
    const before = await browser.run_count(page);
    await page.evaluate((t) => {
      const data = new DataTransfer();
      data.setData('text/plain', t);
      document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
    }, '55' + '.'.repeat(79));
    await browser.wait_for_run(page, before);
    assert.match(await page.textContent('#announce'), /; no random result\.$/);
    // The step view's notes are its grid's description.
    assert.strictEqual(await page.getAttribute('#step-grid', 'aria-describedby'), 'step-notes');
  });
});

test('the step view\'s cells say given, guessed, new by which step, placed before, or their candidates', async () => {
  await with_page({ locale: 'en-US' }, async (page, session) => {
    await browser.open(session, kGuessed);
    const words = (selector) => page.$$eval(selector, (cells) => cells.map((c) => c.querySelector('.sr-only').textContent));
    const all = (list, pattern) => list.length > 0 && list.every((w) => pattern.test(w));
    assert.ok(await browser.step_to(page, '#step-grid td.new'));
    assert.ok(all(await words('#step-grid td.given'), /^[1-9], given$/));
    assert.ok(all(await words('#step-grid td.new'), /^[1-9], new in this sweep, by step [3-6]$/));
    assert.ok(all(await words('#step-grid tbody td[class=""]'), /^empty, candidates [1-9](, [1-9])*$/));
    assert.ok(await browser.step_to(page, '#step-grid[data-sweep="2"]'));
    assert.ok((await words('#step-grid tbody td[class=""]')).some((w) => /^[1-9], placed in an earlier sweep$/.test(w)));
    await page.$eval('#step-slider', (s) => {
      for (let v = 0; v <= Number(s.max); ++v) {
        s.value = String(v);
        s.dispatchEvent(new Event('input'));
        if (document.querySelector('#step-grid .guess')) return;
      }
    });
    assert.match((await words('#step-grid td.guess'))[0], /^empty, candidates [1-9], [1-9], the guessed cell$/);
  });
});

// Every ink is set for paper, also from a dark screen: the digits' colours are those of light.
test('on paper: the grids and the notes of the view shown, with no control, in light and dark', async () => {
  const inks = {};
  for (const scheme of ['light', 'dark']) await with_page({ options: { colorScheme: scheme } }, async (page, session) => {
    await browser.open(session, kGuessed);
    await page.click('#step-forward');
    await page.emulateMedia({ media: 'print' });
    const shown = await page.evaluate(() => {
      const visible = (e) => e.getClientRects().length > 0;
      return {
        controls: [...document.querySelectorAll('button, select, input[type="range"]')].filter(visible).map((e) => e.id || e.textContent),
        grids: [...document.querySelectorAll('table.grid')].map(visible),
        notes: visible(document.getElementById('step-notes')),
        unbroken: [...document.querySelectorAll('table.grid')].every((t) => getComputedStyle(t).breakInside === 'avoid'),
        tinted: getComputedStyle(document.querySelector('[data-result="deterministic"] td.given')).backgroundColor,
      };
    });
    assert.deepStrictEqual(shown, {
      controls: [], grids: [true, true, true, true], notes: true, unbroken: true, tinted: 'rgb(255, 255, 255)',
    });
    assert.ok(await browser.step_to(page, '#step-grid td.new'));
    inks[scheme] = await page.evaluate(() => {
      const colour = (selector) => getComputedStyle(document.querySelector(selector)).color;
      return {
        placed: colour('[data-result="deterministic"] td.deterministic'),
        new: colour('#step-grid td.new'),
        ink: getComputedStyle(document.body).color,
      };
    });
  });
  assert.deepStrictEqual(inks.dark, inks.light);
  assert.strictEqual(inks.light.ink, 'rgb(0, 0, 0)');
});

test('without JavaScript the page says so, and what is hidden takes no room', async () => {
  await with_page({ options: { javaScriptEnabled: false } }, async (page, session) => {
    await page.goto(session.pageUrl);
    assert.ok(await page.isVisible('.noscript'));
    assert.match(await page.textContent('.noscript'), /JavaScript/);
  });
  await with_page({}, async (page, session) => {
    await browser.open(session, '55' + '.'.repeat(79));
    assert.strictEqual(await page.locator('[data-result="random"]').boundingBox(), null);
    assert.strictEqual(await page.locator('#error').boundingBox(), null);
  });
});
