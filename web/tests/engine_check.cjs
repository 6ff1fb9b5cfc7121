// The page build's engine against the plain transcription, in WebAssembly under Node.js, over
// every puzzle of both corpora, as given and with a repeated digit.
// Usage: node engine_check.cjs ENGINE_CHECK_JS PUZZLES_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');

const [checkFile, puzzlesDir] = process.argv.slice(2);
const createEngineCheck = require(path.resolve(checkFile));

for (const file of ['diabolical.txt', 'eased.txt']) {
  test(`every sweep, pass and schedule of ${file} equals the transcription`, async () => {
    const engine = await createEngineCheck();
    const puzzles = fs.readFileSync(path.join(puzzlesDir, file), 'utf8').split('\n')
      .map((line) => line.split(/\s+/)[0]).filter((token) => token.length === 81)
      .map((token) => token.replace(/\./g, '0'));
    assert.ok(puzzles.length > 1000);
    const digits = puzzles.join('');
    const at = engine._malloc(digits.length + 1);
    engine.stringToUTF8(digits, at, digits.length + 1);
    engine._check_load(at, puzzles.length);
    engine._free(at);
    const first = engine._check_run();
    assert.strictEqual(first, -1, `the engine differs on ${puzzles[first]}`);
  });
}
