// The README's picture of the page: a corpus puzzle solved, with the step view at its first
// sweep, taken through the browser tests' own harness.
// Usage: node screenshot.cjs PAGE OUTPUT_PNG
'use strict';
const browser = require('./browser.cjs');

const [pagePath, output] = process.argv.slice(2);
// The fourth puzzle of eased.txt: its deterministic pass stalls, and the guess solves it.
const kPuzzle = '000207000000905000510000072005000900300000005002080400007090200056302180040000060';

(async () => {
  const chromium = await browser.launch();
  const session = await browser.new_page(chromium, pagePath, { width: 1100, height: 900 });
  if ((await browser.open(session, kPuzzle)) !== 'done') throw new Error('the page did not solve');
  await session.page.click('#step-forward');
  await session.page.screenshot({ path: output, fullPage: true });
  await chromium.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
