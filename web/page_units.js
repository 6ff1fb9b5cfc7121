// The grid's cells and its units, and the digits that repeat in a unit, which the entry grid,
// the results and the step view all mark.

const kCells = 81;

// The cells of a grid whose digit stands more than once in a row, a column or a box.
function repeated_cells(grid) {
  const cells = new Set();
  for (const repeat of unit_repeats(grid)) for (const cell of repeat.cells) cells.add(cell);
  return cells;
}

// The cells of each unit, from 0: rows, then columns, then boxes.
const kUnits = [];
for (let k = 0; k < 9; ++k) {
  kUnits.push({ unit: 'row', index: k + 1, cells: [...Array(9).keys()].map((i) => k * 9 + i) });
}
for (let k = 0; k < 9; ++k) {
  kUnits.push({ unit: 'column', index: k + 1, cells: [...Array(9).keys()].map((i) => i * 9 + k) });
}
for (let k = 0; k < 9; ++k) {
  const top = Math.floor(k / 3) * 27 + (k % 3) * 3;
  kUnits.push({ unit: 'box', index: k + 1, cells: [...Array(9).keys()].map((i) => top + Math.floor(i / 3) * 9 + (i % 3)) });
}

function unit_cells(unit) {
  return kUnits.find((u) => u.unit === unit.unit && u.index === unit.index).cells;
}

// Every digit that stands more than once in a unit, as the JSON's "repeats" lists them.
function unit_repeats(grid) {
  const repeats = [];
  for (const unit of kUnits) {
    for (let d = 1; d <= 9; ++d) {
      const cells = unit.cells.filter((i) => grid[i] === String(d)).sort((a, b) => a - b);
      if (cells.length > 1) repeats.push({ digit: d, unit: unit.unit, index: unit.index, cells });
    }
  }
  return repeats;
}

function sees(a, b) {
  const [ra, ca, rb, cb] = [Math.floor(a / 9), a % 9, Math.floor(b / 9), b % 9];
  return ra === rb || ca === cb || (Math.floor(ra / 3) === Math.floor(rb / 3) && Math.floor(ca / 3) === Math.floor(cb / 3));
}

// The candidates at an empty cell whose digit a peer holds: the next sweep strikes them.
function stale_marks(grid, marks) {
  const stale = new Map();
  if (!marks) return stale;
  for (let i = 0; i < kCells; ++i) {
    if (grid[i] !== '0') continue;
    const digits = [...marks[i]].filter((d) => {
      for (let j = 0; j < kCells; ++j) if (j !== i && grid[j] === d && sees(i, j)) return true;
      return false;
    });
    if (digits.length) stale.set(i, digits);
  }
  return stale;
}
