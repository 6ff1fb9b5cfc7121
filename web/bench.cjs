// The schedule per puzzle in WebAssembly, under Node.js with the page's own engine module, timed
// as the native BM_Schedule times it: every puzzle of the file solved from its grid as given,
// in rounds, and the median of the rounds reported.
// Usage: node bench.cjs ENGINE_JS PUZZLE_FILE [ROUNDS]
'use strict';
const path = require('node:path');
const { puzzleTokens, handPuzzles } = require('./puzzle_file.cjs');

const [engineFile, puzzleFile, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 9);
const createSudokuEngine = require(path.resolve(engineFile));

createSudokuEngine().then((engine) => {
  const puzzles = puzzleTokens(puzzleFile);
  handPuzzles(engine, engine._page_bench_load, puzzles);
  engine._page_bench_run();  // warm-up: the module is compiled by tiers on its first runs
  const perPuzzle = [];
  for (let r = 0; r < rounds; ++r) {
    const start = process.hrtime.bigint();
    engine._page_bench_run();
    const nanoseconds = Number(process.hrtime.bigint() - start);
    perPuzzle.push(nanoseconds / puzzles.length / 1000);
  }
  perPuzzle.sort((a, b) => a - b);
  const median = perPuzzle[Math.floor(perPuzzle.length / 2)];
  console.log(`wasm schedule: ${puzzles.length} puzzles, ${rounds} rounds, per puzzle ` +
    `median ${median.toFixed(2)} µs (min ${perPuzzle[0].toFixed(2)}, max ` +
    `${perPuzzle[perPuzzle.length - 1].toFixed(2)})`);
});
