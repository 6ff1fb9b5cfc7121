// The page build's engine against the plain transcription, in WebAssembly under Node.js, over
// every puzzle of both corpora, as given and with a repeated digit.
// Usage: node engine_check.cjs ENGINE_CHECK_JS PUZZLES_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { puzzleTokens, handPuzzles } = require('../puzzle_file.cjs');

const [checkFile, puzzlesDir] = process.argv.slice(2);
const createEngineCheck = require(path.resolve(checkFile));

for (const file of ['diabolical.txt', 'eased.txt']) {
  test(`every sweep, pass and schedule of ${file} equals the transcription`, async () => {
    const engine = await createEngineCheck();
    const puzzles = puzzleTokens(path.join(puzzlesDir, file));
    assert.ok(puzzles.length > 1000);
    handPuzzles(engine, engine._check_load, puzzles);
    const first = engine._check_run();
    assert.strictEqual(first, -1, `the engine differs on ${puzzles[first]}`);
  });
}
