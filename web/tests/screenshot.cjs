// The page's pictures, taken through the browser tests' own harness: with no output folder, the
// README's picture (a puzzle solved, with the step view at step 4 of its first sweep); with one, the
// same page in light, dark and print at 1280 and 360 px, and the first visit, to look at; and in
// both languages at both widths, the step view at the start of a sweep, at a stale candidate, at
// a digit placed twice in one unit and at a failed trial; and practice, with two hints and a
// wrong digit, in light, dark and print at both widths.
// Usage: node screenshot.cjs PAGE OUTPUT_PNG [PICTURE_DIR]
'use strict';
const path = require('node:path');
const fs = require('node:fs');
const browser = require('./browser.cjs');

const [pagePath, output, pictureDir] = process.argv.slice(2);
// The fourth puzzle of eased.txt: its deterministic pass stalls, and the guess solves it.
const kPuzzle = '000207000000905000510000072005000900300000005002080400007090200056302180040000060';

// A puzzle whose first trial places 8 twice in row 1 and fails on it.
const kTrial = '000703000002090300100802006500070009240000013670000085000651000006000800010000060';
// The views of the step view to look at, each the first that `selector` finds something in.
const kMoments = [
  ['sweep-start', '#step-grid[data-sweep="1"][data-step="2"]'],
  ['stale', '#step-grid .marks .stale'],
  ['double', '#step-grid[data-pass] ~ #step-notes li[data-kind="repeat"]'],
  ['failed-trial', '#step-grid[data-outcome] td.repeat'],
];

async function picture(chromium, file, { width, height, media, colorScheme, fragment = kPuzzle, step = true, at, lang, practice }) {
  const session = await browser.new_page(chromium, pagePath, { width, height, options: { colorScheme } });
  const link = practice ? `mode=practice&lang=${lang || 'zh'}&p=${fragment}` : lang ? `lang=${lang}&p=${fragment}` : fragment;
  if ((await browser.open(session, link)) !== 'done') throw new Error('the page did not solve');
  if (practice) {
    await session.page.click('#hint');
    await session.page.click('#hint');
    await session.page.focus('#step-grid td[tabindex="0"]');
    await session.page.keyboard.press('9');
  } else if (at) {
    if (!(await browser.step_to(session.page, at))) throw new Error(`no view shows ${at}`);
    await session.page.locator('#step-title').scrollIntoViewIfNeeded();
  } else if (step) {
    await session.page.click('#step-forward');
  }
  if (media) await session.page.emulateMedia({ media });
  // On a phone the step view is looked at alone; at 1280 px it is beside the results.
  if (at && width < 600) {
    const box = await session.page.locator('#steps').boundingBox();
    const top = box.y + (await session.page.evaluate(() => window.scrollY));
    await session.page.screenshot({ path: file, fullPage: true, clip: { x: 0, y: top, width, height: box.height } });
  } else {
    await session.page.screenshot({ path: file, fullPage: true });
  }
  await session.context.close();
}

(async () => {
  const chromium = await browser.launch();
  // The README's: in English, at a hidden single of the first sweep, stale candidates beside it.
  await picture(chromium, output, { width: 1280, height: 800, fragment: kTrial, lang: 'en', at: '#step-grid[data-sweep="1"][data-step="4"]' });
  if (pictureDir) {
    fs.mkdirSync(pictureDir, { recursive: true });
    for (const width of [1280, 360]) {
      const height = width === 1280 ? 800 : 740;
      for (const [name, look] of [['light', {}], ['dark', { colorScheme: 'dark' }], ['print', { media: 'print' }]]) {
        await picture(chromium, path.join(pictureDir, `page-${width}-${name}.png`), { width, height, ...look });
      }
      await picture(chromium, path.join(pictureDir, `page-${width}-first-visit.png`), { width, height, fragment: '', step: false });
      for (const [name, look] of [['light', {}], ['dark', { colorScheme: 'dark' }], ['print', { media: 'print' }]]) {
        await picture(chromium, path.join(pictureDir, `page-${width}-practice-${name}.png`), { width, height, practice: true, lang: 'en', ...look });
      }
      for (const lang of ['zh', 'en']) {
        for (const [name, at] of kMoments) {
          await picture(chromium, path.join(pictureDir, `page-${width}-${lang}-${name}.png`), { width, height, fragment: kTrial, at, lang });
        }
      }
    }
  }
  await chromium.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
