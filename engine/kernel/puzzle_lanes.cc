// The batch engine's kernel: the sweep on puzzle lanes (simd.h), one puzzle a lane, every step
// vertical: the unions and tallies of the 27 units are ORs and ANDs of whole vectors. A lane
// whose pass settles or ends takes its puzzle's next step by itself, the guess, the check, the
// next pass or the next puzzle, while the other lanes sweep on.
//
// The sweep is the six steps as reference/reference_engine.cc transcribes them, on every cell
// placed or empty: step 1 pins the placed cells, step 2 clears their digits from their peers,
// steps 3 to 6 write the grid from the cube that step 2 left, the later step's write standing,
// and within one step the largest digit. An overruled cell (one whose digit a later cell of its
// row, column or box also holds), which step 2 leaves with no candidate, keeps its digit in the
// lanes' cube: the grids come out the same either way (see the sweep), and the sweep only notes
// the lanes that hold one, whose grid repeats a digit.
//
// A placed digit never changes and the placed cells only grow, so that an empty cell's candidates
// after step 2 are always all digits but those of its placed peers, whatever the cube held before:
// the sweep takes them from the grid alone, and a lane's board is its grid. Loading a puzzle or
// going back to the board a pass left writes the 81 cells of the grid and nothing else.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/batch_engine.h"
#include "engine/board.h"
#include "engine/kernel/mask_lines.h"
#include "engine/kernel/masks.h"
#include "engine/kernel/simd.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

namespace {

constexpr std::uint16_t kAllDigits = 0x1FF;
// The bits of a mask above the digits.
constexpr std::uint16_t kNoDigits = 0xFE00;

// The boards of the lanes: for each cell, its masks in all the puzzles at once. Plain numbers,
// read and written as vectors whole, so that one lane's cells are plain loads and stores.
struct LaneBoards {
  // The candidates, as steps 1 and 2 of the last sweep left them: the sweep's output, never its
  // input.
  alignas(64) std::uint16_t cube[kCellCount][kPuzzleLanes];
  // The grid: a placed cell's digit bit, 0 for an empty cell.
  alignas(64) std::uint16_t placed[kCellCount][kPuzzleLanes];
};

PuzzleLanes load(const std::uint16_t* lanes) {
  PuzzleLanes m;
  std::memcpy(&m, lanes, sizeof m);
  return m;
}

void store(std::uint16_t* lanes, const PuzzleLanes& m) { std::memcpy(lanes, &m, sizeof m); }

// Which lanes the sweep changed the grid of, which held a repeated digit in a unit when it
// started, and which had an empty cell then.
struct SweepEnd {
  PuzzleLanes changed;
  PuzzleLanes repeated;
  PuzzleLanes open;  // a digit missing from a row
};

int box_of(int r, int c) { return r / 3 * 3 + c / 3; }

// Each lane's highest bit, or 0.
PuzzleLanes highest_bits(const PuzzleLanes& m) {
  PuzzleLanes x = m | (m >> 1);
  x |= x >> 2;
  x |= x >> 4;
  x |= x >> 8;
  return x & ~(x >> 1);
}

// Where `later` has a digit, it stands over `earlier`.
PuzzleLanes later_stands(const PuzzleLanes& earlier, const PuzzleLanes& later) {
  return later | (earlier & zero_puzzle_lanes(later));
}

// What steps 4 to 6 write to a cell of candidates `m`, in the lanes where they write it two
// digits or more: the later step's write stands, and within a step the largest digit's.
PuzzleLanes two_unit_digits(const PuzzleLanes& m, const PuzzleLanes& row_once,
                            const PuzzleLanes& column_once, const PuzzleLanes& box_once) {
  const PuzzleLanes digits =
      later_stands(later_stands(m & row_once, m & column_once), m & box_once);
  return highest_bits(digits);
}

SweepEnd sweep(LaneBoards& boards) {
  // The placed digits of each unit, from the bottom right up, so that each cell also learns the
  // digits placed after it in row-major order: in the rest of its row, in the rest of its column,
  // and in the rows of its box below it. A placed cell that one of those cells repeats is
  // overruled: step 2 leaves it no candidate.
  PuzzleLanes repeated{};  // a placed cell overruled
  PuzzleLanes in_rows[kUnitSize], in_boxes[kUnitSize];
  PuzzleLanes in_columns[kUnitSize] = {};  // rows below the current one, and at the end all
  PuzzleLanes box_below[3] = {};           // the current band's rows below, by stack
  for (int r = kUnitSize - 1; r >= 0; --r) {
    if (r % 3 == 2) {
      for (PuzzleLanes& stack : box_below) stack = PuzzleLanes{};
    }
    // A row's union also holds the bits above the digits, so that step 2's clearing of an empty
    // cell's peers clears those too.
    PuzzleLanes right = PuzzleLanes{} | kNoDigits;
    for (int c = kUnitSize - 1; c >= 0; --c) {
      const int i = r * kUnitSize + c;
      const PuzzleLanes placed = load(boards.placed[i]);
      // A cell of the box in this row and to the right is in `right` already, so the box's union
      // may take this cell at once.
      const PuzzleLanes later = right | in_columns[c] | box_below[c / 3];
      repeated |= placed & later;
      right |= placed;
      in_columns[c] |= placed;
      box_below[c / 3] |= placed;
    }
    in_rows[r] = right;
    if (r % 3 == 0) {
      for (int s = 0; s < 3; ++s) in_boxes[r + s] = box_below[s];
    }
  }

  // Step 2 for every cell, and the units' tallies of the cube it leaves: which digits one cell
  // lists, and which two or more. A band at a time and down each of its columns, so that a
  // column's and a box's tallies stay in registers and are merged once a band, not stored at
  // every cell.
  PuzzleLanes row_once[kUnitSize], column_once[kUnitSize], column_twice[kUnitSize];
  PuzzleLanes box_once[kUnitSize];
  for (int band = 0; band < 3; ++band) {
    PuzzleLanes once[3] = {}, twice[3] = {};  // of the band's rows
    for (int stack = 0; stack < 3; ++stack) {
      const int b = band * 3 + stack;
      PuzzleLanes in_box{}, in_box_twice{};
      for (int k = 0; k < 3; ++k) {
        const int c = stack * 3 + k;
        const PuzzleLanes outside = in_columns[c] | in_boxes[b];
        PuzzleLanes in_column{}, in_column_twice{};
        for (int j = 0; j < 3; ++j) {
          const int r = band * 3 + j;
          const int i = r * kUnitSize + c;
          // An empty cell's candidates; step 1 for the rest. An overruled cell keeps its digit
          // here: steps 3 to 6 then write it only its own digit again, as they write the cell
          // that repeats it, and with one candidate or none it is no trial cell either, so that
          // only the cube's cell differs, which the schedule never reads for the grid. Which lanes
          // hold one comes from the units' unions above.
          const PuzzleLanes placed = load(boards.placed[i]);
          const PuzzleLanes m = (zero_puzzle_lanes(placed) & ~(in_rows[r] | outside)) | placed;
          store(boards.cube[i], m);
          twice[j] |= once[j] & m;
          once[j] |= m;
          in_column_twice |= in_column & m;
          in_column |= m;
        }
        in_box_twice |= in_column_twice | (in_box & in_column);
        in_box |= in_column;
        if (band == 0) {
          column_once[c] = in_column;
          column_twice[c] = in_column_twice;
        } else {
          column_twice[c] |= in_column_twice | (column_once[c] & in_column);
          column_once[c] |= in_column;
        }
      }
      box_once[b] = in_box & ~in_box_twice;
    }
    for (int j = 0; j < 3; ++j) row_once[band * 3 + j] = once[j] & ~twice[j];
  }
  for (int c = 0; c < kUnitSize; ++c) column_once[c] &= ~column_twice[c];
  PuzzleLanes open{};
  for (const PuzzleLanes& row : in_rows) open |= ~row;

  // Steps 3 to 6, each cell written at once, from the cube that step 2 left. Where step 3 writes,
  // the cell has one candidate, which steps 4 to 6 can only write again; elsewhere, as long as
  // steps 4 to 6 write one digit between them, it is the one that stands, which takes one AND of
  // the three units' tallies. A cell that they would write two digits goes the long way.
  PuzzleLanes changed{};
  for (int band = 0; band < 3; ++band) {
    PuzzleLanes once_outside[kUnitSize];  // the column's tally or the box's
    for (int c = 0; c < kUnitSize; ++c)
      once_outside[c] = column_once[c] | box_once[band * 3 + c / 3];
    for (int j = 0; j < 3; ++j) {
      const int r = band * 3 + j;
      PuzzleLanes written{};
      for (int c = 0; c < kUnitSize; ++c) {
        const int i = r * kUnitSize + c;
        const PuzzleLanes m = load(boards.cube[i]);
        const PuzzleLanes step_3 = m & zero_puzzle_lanes(m & (m - 1));
        PuzzleLanes digits = m & (row_once[r] | once_outside[c]);
        if (any_puzzle_lane(digits & (digits - 1))) {
          digits = two_unit_digits(m, row_once[r], column_once[c], box_once[band * 3 + c / 3]);
        }
        digits |= step_3;
        written |= digits;
        // A placed cell's one candidate is its own digit, so that steps 3 to 6 can only write it
        // again.
        store(boards.placed[i], load(boards.placed[i]) | digits);
      }
      // A digit written to an empty cell is none of its row's placed digits, and one written
      // to a placed cell is its own.
      changed |= written & ~in_rows[r];
    }
  }
  return {changed, repeated, open};
}

enum class Stage : std::uint8_t { kIdle, kMain, kLarger, kSmaller };

// One lane's puzzle and where its schedule stands.
struct LaneState {
  Stage stage;
  std::size_t puzzle;
  int trial_cell;  // the first two-candidate cell after the deterministic pass, or -1
  std::uint16_t trial_candidates;
};

void load_puzzle(const Grid& puzzle, int lane, LaneBoards& boards) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      boards.placed[r * kUnitSize + c][lane] = static_cast<std::uint16_t>(kDigitBits[puzzle[r][c]]);
    }
  }
}

void load_grid(const GridDigits& grid, int lane, LaneBoards& boards) {
  for (int i = 0; i < kCellCount; ++i) {
    boards.placed[i][lane] = static_cast<std::uint16_t>(kDigitBits[grid[i]]);
  }
}

// The digit of a cell's mask in the grid, a digit bit or 0, by a table: one load a cell, and no
// branch on whether a cell is empty, which no predictor guesses.
constexpr auto kDigitOfBit = [] {
  std::array<std::uint8_t, kAllDigits / 2 + 2> digits{};
  for (int d = 1; d <= kUnitSize; ++d) digits[kDigitBits[d]] = static_cast<std::uint8_t>(d);
  return digits;
}();

// The lane's grid, eight cells to a store: a store a cell would take a third of the time of a
// puzzle that the schedule solves at once.
void read_grid(const LaneBoards& boards, int lane, GridDigits& grid) {
  constexpr int kWordCells = sizeof(std::uint64_t);
  constexpr int kWholeWords = kCellCount / kWordCells * kWordCells;
  for (int i = 0; i < kWholeWords; i += kWordCells) {
    std::uint64_t word = 0;
    for (int k = 0; k < kWordCells; ++k) {
      word |= std::uint64_t{kDigitOfBit[boards.placed[i + k][lane]]} << (8 * k);
    }
    std::memcpy(grid.data() + i, &word, sizeof word);
  }
  for (int i = kWholeWords; i < kCellCount; ++i) grid[i] = kDigitOfBit[boards.placed[i][lane]];
}

// Whether no unit holds a digit twice in the lane's grid, as is_consistent would say.
bool lane_consistent(const LaneBoards& boards, int lane) {
  Mask rows[kUnitSize] = {}, columns[kUnitSize] = {}, boxes[kUnitSize] = {};
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const Mask bit = boards.placed[r * kUnitSize + c][lane];
      const int b = box_of(r, c);
      if (((rows[r] | columns[c] | boxes[b]) & bit) != 0) return false;
      rows[r] |= bit;
      columns[c] |= bit;
      boxes[b] |= bit;
    }
  }
  return true;
}

// The first cell, in row-major order, with exactly two candidates in the cube, or -1.
int first_two_candidate_cell(const LaneBoards& boards, int lane) {
  for (int i = 0; i < kCellCount; ++i) {
    const unsigned m = boards.cube[i][lane];
    const unsigned rest = m & (m - 1);  // all but the smallest candidate
    // Whether `rest` is one bit, in one comparison, so that a cell costs one branch and not two:
    // whether a cell is placed follows no pattern that a predictor learns. For 0 the left side
    // is all ones, as is the right.
    if ((rest ^ (rest - 1)) > rest - 1) return i;
  }
  return -1;
}

// The schedule's puzzles and the lanes they run in.
struct Run {
  const Grid* puzzles;
  std::size_t count;
  ScheduleOutcome* outcomes;
  std::size_t next;
  std::uint32_t busy;  // bit i: lane i holds a puzzle
  // bit i: lane i runs a trial pass. A digit placed never changes within a pass, so that a trial
  // whose grid repeats a digit ends inconsistent however many sweeps it has left: it ends there.
  std::uint32_t trial;
  LaneBoards boards;
  // The sweeps of each lane's current pass, as lanes, so that one vector step counts them all.
  alignas(64) std::uint16_t sweeps[kPuzzleLanes];
  LaneState lanes[kPuzzleLanes];
};

// Gives the lane the next puzzle, or leaves it idle when there is none.
void start_next_puzzle(Run& run, int lane) {
  LaneState& state = run.lanes[lane];
  if (run.next == run.count) {
    state.stage = Stage::kIdle;
    run.busy &= ~(std::uint32_t{1} << lane);
    return;
  }
  state.stage = Stage::kMain;
  run.trial &= ~(std::uint32_t{1} << lane);
  run.sweeps[lane] = 0;
  state.puzzle = run.next++;
  load_puzzle(run.puzzles[state.puzzle], lane, run.boards);
  run.busy |= std::uint32_t{1} << lane;
}

// The guess of a trial pass written into the lane's grid: the smaller or larger of the cell's
// two candidates; nothing when no cell has two.
void place_guess(Run& run, int lane, bool larger) {
  const LaneState& state = run.lanes[lane];
  if (state.trial_cell < 0) return;
  const unsigned candidates = state.trial_candidates;
  const unsigned guess =
      larger ? 1U << (std::bit_width(candidates) - 1) : candidates & (0U - candidates);
  run.boards.placed[state.trial_cell][lane] = static_cast<std::uint16_t>(guess);
}

// The scalar step of a lane whose pass has ended: what the schedule does next on its puzzle.
void end_pass(Run& run, int lane, bool settled, bool repeated, bool full) {
  LaneState& state = run.lanes[lane];
  ScheduleOutcome& outcome = run.outcomes[state.puzzle];
  LaneBoards& boards = run.boards;
  // Whether the grid repeats no digit, looked at only where the schedule asks: a digit that the
  // last sweep found repeated is still repeated, and after a settled pass that sweep started from
  // the grid as it stands.
  const auto consistent = [&] { return !repeated && (settled || lane_consistent(boards, lane)); };
  run.sweeps[lane] = 0;
  switch (state.stage) {
    case Stage::kMain:
      read_grid(boards, lane, outcome.deterministic);
      // A grid full when the last sweep started is one that the sweep left pinned, with no cell of
      // two candidates.
      state.trial_cell = full ? -1 : first_two_candidate_cell(boards, lane);
      if (state.trial_cell < 0 && settled) {
        // No guess to write, and a trial pass would leave the settled board as it is: both
        // trials end as this pass did.
        outcome.has_random = consistent();
        if (outcome.has_random) outcome.random = outcome.deterministic;
        start_next_puzzle(run, lane);
        return;
      }
      if (state.trial_cell >= 0) state.trial_candidates = boards.cube[state.trial_cell][lane];
      place_guess(run, lane, true);
      state.stage = Stage::kLarger;
      run.trial |= std::uint32_t{1} << lane;
      return;
    case Stage::kLarger:
      if (consistent()) {
        outcome.has_random = true;
        read_grid(boards, lane, outcome.random);
        start_next_puzzle(run, lane);
        return;
      }
      // The smaller candidate goes onto the main board as the deterministic pass left it, which is
      // its grid.
      load_grid(outcome.deterministic, lane, boards);
      place_guess(run, lane, false);
      state.stage = Stage::kSmaller;
      return;
    case Stage::kSmaller:
      outcome.has_random = consistent();
      if (outcome.has_random) read_grid(boards, lane, outcome.random);
      start_next_puzzle(run, lane);
      return;
    case Stage::kIdle:
      return;
  }
}

// Counts a sweep in every lane, and gives the lanes whose pass has sweeps left.
std::uint32_t count_sweep(Run& run) {
  const PuzzleLanes sweeps = load(run.sweeps) + 1;
  store(run.sweeps, sweeps);
  return nonzero_puzzle_lanes(sweeps - kSweepsPerPass);
}

}  // namespace

void run_lane_schedules(const Grid* puzzles, std::size_t count, ScheduleOutcome* outcomes) {
  Run run;  // its boards and lanes are written before they are read
  run.puzzles = puzzles;
  run.count = count;
  run.outcomes = outcomes;
  run.next = 0;
  run.busy = 0;
  run.trial = 0;
  for (int lane = 0; lane < kPuzzleLanes; ++lane) {
    // An idle lane sweeps an empty board, which costs what any board costs.
    for (auto& cell : run.boards.placed) cell[lane] = 0;
    run.sweeps[lane] = 0;
    start_next_puzzle(run, lane);
  }
  while (run.busy != 0) {
    const SweepEnd end = sweep(run.boards);
    const std::uint32_t changed = nonzero_puzzle_lanes(end.changed);
    const std::uint32_t repeated = nonzero_puzzle_lanes(end.repeated);
    const std::uint32_t open = nonzero_puzzle_lanes(end.open);
    const std::uint32_t unfinished = count_sweep(run);
    // Only the lanes whose pass settled, ran its sweeps or is a trial gone wrong take a scalar
    // step.
    for (std::uint32_t lanes = run.busy & (~(changed & unfinished) | (repeated & run.trial));
         lanes != 0; lanes &= lanes - 1) {
      const int lane = std::countr_zero(lanes);
      end_pass(run, lane, (changed >> lane & 1) == 0, (repeated >> lane & 1) != 0,
               (open >> lane & 1) == 0);
    }
  }
}

}  // namespace SUDOKU_ISA

}  // namespace sudoku
