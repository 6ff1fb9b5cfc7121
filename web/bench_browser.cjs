// The same measurement as bench.cjs in the browser: the page's own engine module, instantiated
// once more inside the page in headless Chromium, times the schedule per puzzle.
// Usage: node bench_browser.cjs PAGE PUZZLE_FILE [ROUNDS]   (NODE_PATH holding playwright-core)
'use strict';
const { puzzleTokens } = require('./puzzle_file.cjs');
const browser = require('./tests/browser.cjs');

const [pagePath, puzzleFile, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 9);

(async () => {
  const digits = puzzleTokens(puzzleFile).join('');
  const chromium = await browser.launch();
  const session = await browser.new_page(chromium, pagePath);
  await browser.open(session);
  const perPuzzle = await session.page.evaluate(async ({ digits, rounds }) => {
    const engine = await createSudokuEngine();
    const count = digits.length / 81;
    const at = engine._malloc(digits.length + 1);
    engine.stringToUTF8(digits, at, digits.length + 1);
    engine._page_bench_load(at, count);
    engine._free(at);
    engine._page_bench_run();
    const times = [];
    for (let r = 0; r < rounds; ++r) {
      const start = performance.now();
      engine._page_bench_run();
      times.push(((performance.now() - start) * 1000) / count);
    }
    return times.sort((a, b) => a - b);
  }, { digits, rounds });
  console.log(`wasm schedule in Chromium: ${digits.length / 81} puzzles, ${rounds} rounds, per ` +
    `puzzle median ${perPuzzle[Math.floor(rounds / 2)].toFixed(2)} µs (min ` +
    `${perPuzzle[0].toFixed(2)}, max ${perPuzzle[rounds - 1].toFixed(2)})`);
  await chromium.close();
})();
