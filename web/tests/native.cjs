// The native programs as the tests' yardstick: what `sudoku-utf8` prints for an input, and what
// `sudoku-batch` gives for puzzle lines.
'use strict';
const { spawnSync } = require('node:child_process');

// The two result grids and the message that `sudoku-utf8` gives for `text` on its input (with
// `args`, another program that reads and answers the same way, such as sudoku-explain).
function console_run(program, text, args = []) {
  const run = spawnSync(program, args, { input: Buffer.from(text, 'utf8') });
  const lines = run.stdout.toString('utf8').split('\n');
  const grid = (from) => lines.slice(from, from + 9).join('').replace(/ /g, '');
  // prompt, empty line, heading, nine lines, empty line, and then maybe the random block
  return {
    status: run.status,
    error: run.stderr.toString('utf8').replace(/\n$/, ''),
    deterministic: run.status === 0 ? grid(3) : null,
    random: run.status === 0 && lines.length > 14 && lines[13] !== '' ? grid(14) : null,
  };
}

// sudoku-batch's two grids for each puzzle line, the random one null where there is none.
function batch_run(program, puzzles) {
  const run = spawnSync(program, [], { input: puzzles.join('\n') + '\n' });
  return run.stdout.toString().trimEnd().split('\n').map((line) => {
    const [deterministic, random] = line.split(' ');
    return { deterministic, random: random === '-' ? null : random };
  });
}

module.exports = { console_run, batch_run };
