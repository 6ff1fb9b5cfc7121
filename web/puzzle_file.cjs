// The puzzles of a corpus file for the page's scripts under Node.js: the first token of each line
// that is 81 characters long, and all of them handed at once to an engine module that keeps them
// (kept_puzzles.h).
'use strict';
const fs = require('node:fs');

function puzzleTokens(file) {
  return fs.readFileSync(file, 'utf8').split('\n')
    .map((line) => line.split(/\s+/)[0]).filter((token) => token.length === 81);
}

// `load` is the module's function that keeps the puzzles, given their one-line forms in one
// string and their number.
function handPuzzles(engine, load, puzzles) {
  const digits = puzzles.join('');
  const at = engine._malloc(digits.length + 1);
  engine.stringToUTF8(digits, at, digits.length + 1);
  load(at, puzzles.length);
  engine._free(at);
}

module.exports = { puzzleTokens, handPuzzles };
