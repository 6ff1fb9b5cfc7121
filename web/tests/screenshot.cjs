// The page's pictures, taken through the browser tests' own harness: with no output folder, the
// README's picture (a corpus puzzle solved, with the step view at its first sweep); with one, the
// same page in light, dark and print at 1280 and 360 px, and the first visit, to look at.
// Usage: node screenshot.cjs PAGE OUTPUT_PNG [PICTURE_DIR]
'use strict';
const path = require('node:path');
const fs = require('node:fs');
const browser = require('./browser.cjs');

const [pagePath, output, pictureDir] = process.argv.slice(2);
// The fourth puzzle of eased.txt: its deterministic pass stalls, and the guess solves it.
const kPuzzle = '000207000000905000510000072005000900300000005002080400007090200056302180040000060';

async function picture(chromium, file, { width, height, media, colorScheme, fragment = kPuzzle, step = true }) {
  const session = await browser.new_page(chromium, pagePath, { width, height, options: { colorScheme } });
  if ((await browser.open(session, fragment)) !== 'done') throw new Error('the page did not solve');
  if (step) await session.page.click('#step-forward');
  if (media) await session.page.emulateMedia({ media });
  await session.page.screenshot({ path: file, fullPage: true });
  await session.context.close();
}

(async () => {
  const chromium = await browser.launch();
  await picture(chromium, output, { width: 1100, height: 900 });
  if (pictureDir) {
    fs.mkdirSync(pictureDir, { recursive: true });
    for (const width of [1280, 360]) {
      const height = width === 1280 ? 800 : 740;
      for (const [name, look] of [['light', {}], ['dark', { colorScheme: 'dark' }], ['print', { media: 'print' }]]) {
        await picture(chromium, path.join(pictureDir, `page-${width}-${name}.png`), { width, height, ...look });
      }
      await picture(chromium, path.join(pictureDir, `page-${width}-first-visit.png`), { width, height, fragment: '', step: false });
    }
  }
  await chromium.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
