// One propagation sweep: six steps, always in this order; and a pass of kSweepsPerPass sweeps.
//
// The definition to read first is the plain transcription of the loops, step for step, in
// reference/reference_engine.cc; this is the same sweep in fewer instructions, and the tests and
// the fuzzers check that it leaves every board exactly as the transcription does.
//
// The sweep works on the cube as 9-bit masks, one per cell (bit d set while slot d holds its
// digit), and on the digits placed in each unit, read from the grid. Steps 1 and 2 turn the masks
// into what the slot-by-slot loops leave in the cube; steps 3 to 6 read only those masks and
// write the grid in the loops' order, so the later step's write stands. A pass runs on a board of
// masks (mask_board.h); the integer cube's forms read it into masks once and write it back once
// (cube_masks.cc): a cell is rewritten from its mask, which for slots that each hold 0 or their
// own digit is the same as clearing them one by one.
#include <bit>
#include <cstring>

#include "engine/board.h"
#include "engine/kernel/band_pass.h"
#include "engine/kernel/mask_lines.h"
#include "engine/kernel/masks.h"
#include "engine/mask_board.h"

namespace sudoku {

inline namespace SUDOKU_ISA {
namespace {

// What the steps learn from the board, by rows. Step 1 of a pass's first sweep reads the first
// two from the cube and the grid; steps 3 to 6 keep them up to date for the next sweep, whose
// step 1 would read just that.
struct SweepState {
  MaskLines candidates;  // of the cells empty when the sweep starts; 0 for placed cells
  MaskLines placed;      // the digit bit of each placed cell; 0 for empty cells
  UniqueDigits unique;   // the units' tallies, taken after step 2 for steps 4 to 6
};

// Step 1: a placed cell keeps its own digit as its only candidate. The placed cells' digit bits
// go into `placed`, and the empty cells' masks into `candidates`.
void pin_placed_cells(const MaskLines& masks, const Grid& grid, SweepState& state) {
  for (int r = 0; r < kUnitSize; ++r) {
    const HalfLanes pinned = row_digit_bits(grid[r]);  // 0 for an empty cell
    const Mask pinned_8 = kDigitBits[grid[r][8]];
    HalfLanes found, rest;
    Lanes line;
    load(line, masks.lines[r]);
    split(line, found, rest);
    const HalfLanes is_placed = pinned != 0;  // all ones in the lanes of placed cells
    store(state.candidates.lines[r], found & ~is_placed, pinned_8 == 0 ? rest[0] : 0);
    store(state.placed.lines[r], pinned, pinned_8);
  }
}

// The rest of step 2, where a unit repeats a digit: a placed cell that a later cell of one of its
// units overrules is left with no candidate.
void clear_overruled_cells(const SweepState& state, MaskLines& masks) {
  const std::array<unsigned, kUnitSize> overruled = overruled_cells(state.placed);
  for (int r = 0; r < kUnitSize; ++r) {
    for (unsigned cells = overruled[r]; cells != 0; cells &= cells - 1) {
      masks.lines[r][std::countr_zero(cells)] = 0;
    }
  }
}

// Steps 3 to 6 name, for each cell empty when the sweep starts, the digits that each step places
// there; where a step has several for one cell, it writes them in increasing order and the
// largest stands, and a later step's write stands over an earlier one's. A placed cell has at
// most its own digit left, which rewriting would not change, so only the empty cells are looked
// at. Each step takes the digit from the bit's place in the mask, which, since every slot holds 0
// or its own digit, is the digit its slot holds.

// Step 3: a cell with one candidate takes it.
Lanes single_candidate(const Lanes& m) { return m & zero_lanes(m & (m - 1)); }

// Steps 4, 5 and 6: a digit with one possible cell in a row, a column or a box goes there.
Lanes unique_in_unit(const Lanes& m, const Lanes& unique) { return m & unique; }

// Where `later` places a digit, it stands over `earlier`.
Lanes later_stands(const Lanes& earlier, const Lanes& later) {
  return later | (earlier & zero_lanes(later));
}

// Where one step has several digits for a cell, it writes them in increasing order, so the
// largest stands. Rare: a cell has to be the only place of two digits in one unit.
Lanes largest_digit(Lanes digits) {
  for (int k = 0; k < kUnitSize; ++k) {
    if (digits[k] != 0)
      digits[k] = static_cast<std::uint16_t>(1U << (std::bit_width(0U + digits[k]) - 1));
  }
  return digits;
}

// Steps 3 to 6, row by row; returns whether they placed anything. A cell they fill is a placed
// cell for the next sweep: its digit bit goes into `placed` and its candidates leave
// `candidates`, a whole line at a time; the placed digits stay masks through the pass, and the
// grid itself is written from them when it ends.
template <typename Watch>
bool place_forced_digits(SweepState& state, Watch& watch) {
  const UniqueDigits& unique = state.unique;
  Lanes in_columns;
  load(in_columns, unique.columns);
  Lanes placed_any{};
  for (int r = 0; r < kUnitSize; ++r) {
    Lanes m, in_boxes;
    load(m, state.candidates.lines[r]);
    load(in_boxes, unique.band_boxes[r / 3]);
    const Lanes in_row = broadcast_lanes(unique.rows[r]);
    const Lanes step_3 = single_candidate(m);
    const Lanes step_4 = unique_in_unit(m, in_row);
    const Lanes step_5 = unique_in_unit(m, in_columns);
    const Lanes step_6 = unique_in_unit(m, in_boxes);
    Lanes digits = later_stands(later_stands(later_stands(step_3, step_4), step_5), step_6);
    if (any_lane(digits & (digits - 1))) digits = largest_digit(digits);
    row_written(watch, r, {step_3, step_4, step_5, step_6}, digits);
    // Written whether or not the row places anything: which rows do is too hard to predict.
    Lanes placed;
    load(placed, state.placed.lines[r]);
    store(state.placed.lines[r], placed | digits);
    store(state.candidates.lines[r], m & zero_lanes(digits));
    placed_any |= digits;
  }
  return any_lane(placed_any);
}

// The grid as the pass leaves it, written once when it ends, every cell from its digit bit in
// `placed`: a cell given or filled gets its digit back, one that neither is gets 0, which it
// holds already. Whole rows, with no branch for the cells the pass filled.
void write_placed_digits(const MaskLines& placed, Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    HalfLanes first;
    std::memcpy(&first, placed.lines[r], sizeof first);
    write_row_digits(first, grid[r].data());
    grid[r][8] = static_cast<std::int32_t>(std::bit_width(0U + placed.lines[r][8]));
  }
}

// Step 2: a placed digit leaves the candidates of its row, column and box, and each placed cell
// restores its own digit after its own clearing. Taken cell by cell this means: an empty cell
// loses every digit placed among its peers; a placed cell keeps its digit, unless a later cell
// of one of its units holds the same digit, whose clearing comes after the restoring. The sweep
// removes the digits from `candidates` alone; this writes the cube as the step leaves it, the
// overruled cells, which only a unit that repeats a digit can hold, cleared once the tallies tell
// whether there are any. The sweeps read their own state, never the cube, so it is written only
// where the pass ends or a watcher reads it; after a sweep that placed nothing the state is still
// that of its step 2.
void write_cube(const SweepState& state, MaskLines& masks) {
  for (int r = 0; r < kUnitSize; ++r) {
    Lanes candidates, placed;
    load(candidates, state.candidates.lines[r]);
    load(placed, state.placed.lines[r]);
    store(masks.lines[r], candidates | placed);
  }
  if (state.unique.repeated) clear_overruled_cells(state, masks);
}

// Steps 2 to 6 of a sweep on the cube's masks and the grid, after step 1. Returns whether the
// sweep changed the grid. The cube is written only when `write_masks` asks: the sweeps read
// their own state, not the cube, so only a watcher and the pass's last sweep need it.
template <typename Watch>
bool sweep_masks(SweepState& state, MaskLines& masks, bool write_masks, Watch& watch) {
  // Step 2, and the tallies of the units, which tell steps 4 to 6 the digits unique in each
  // unit, and tell step 2 whether some unit repeats a digit.
  remove_placed_digits(state.placed, state.candidates, state.unique);
  if (write_masks) {
    write_cube(state, masks);  // step 2 as the cube shows it
    candidates_pruned(watch, masks);
  }
  return place_forced_digits(state, watch);  // steps 3 to 6, on empty cells
}

// Whether a watcher reads the cube after every sweep: all but the one of a pass nobody watches.
template <typename Watch>
constexpr bool kWatchesEverySweep = true;

#if !defined(SUDOKU_BAND_LAYOUT)
// The watcher of a pass that nobody watches: every call is empty and inlined away. The band
// layout's unwatched pass is its own (band_pass.cc).
struct Unwatched {};

void start_pass(Unwatched& /*watch*/, const MaskBoard& /*board*/) {}
void candidates_pruned(Unwatched& /*watch*/, const MaskLines& /*masks*/) {}
void row_written(Unwatched& /*watch*/, int /*r*/, const std::array<Lanes, 4>& /*steps*/,
                 const Lanes& /*digits*/) {}
void end_sweep(Unwatched& /*watch*/) {}
template <>
constexpr bool kWatchesEverySweep<Unwatched> = false;
#endif

// The watcher that writes a pass into a PassTrace, from the masks the sweep computes with: the
// cube as steps 1 and 2 leave it, and each row's writes of steps 3 to 6. It keeps the cube and
// the grid as the previous sweep left them, to tell what this one changed.
struct PassRecorder {
  PassTrace& trace;
  CandidateMasks previous;
  Grid grid;
  bool changed;
};

SweepTrace& current_sweep(PassRecorder& recorder) {
  return recorder.trace.sweeps[recorder.trace.settled_after];
}

void start_pass(PassRecorder& recorder, const MaskBoard& board) {
  recorder.trace.settled_after = 0;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) recorder.previous[r][c] = board.cube.lines[r][c];
  }
  recorder.grid = board.grid;
  recorder.changed = false;
}

void candidates_pruned(PassRecorder& recorder, const MaskLines& masks) {
  SweepTrace& sweep = current_sweep(recorder);
  sweep.removed = 0;
  sweep.no_candidate_count = 0;
  recorder.changed = false;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const std::uint16_t now = masks.lines[r][c];
      const std::uint16_t before = recorder.previous[r][c];
      sweep.removed += std::popcount(0U + (before & ~now));
      recorder.changed |= now != before;
      sweep.candidates[r][c] = now;
      if (now == 0) {
        sweep.no_candidate[sweep.no_candidate_count++] = {static_cast<std::int8_t>(r),
                                                          static_cast<std::int8_t>(c)};
      }
      recorder.previous[r][c] = now;
    }
  }
  sweep.placed_count = 0;
}

void row_written(PassRecorder& recorder, int r, const std::array<Lanes, 4>& steps,
                 const Lanes& digits) {
  SweepTrace& sweep = current_sweep(recorder);
  for (int c = 0; c < kUnitSize; ++c) {
    for (int k = 0; k < kWritingSteps; ++k) sweep.written[k][r][c] = steps[k][c];
    if (digits[c] == 0) continue;
    // The lowest step that wrote the digit that stands.
    int k = 0;
    while ((steps[k][c] & digits[c]) == 0) ++k;
    const int digit = static_cast<int>(std::bit_width(0U + digits[c]));
    recorder.grid[r][c] = digit;
    sweep.placed[sweep.placed_count++] = {static_cast<std::int8_t>(r), static_cast<std::int8_t>(c),
                                          static_cast<std::int8_t>(digit),
                                          static_cast<PlacementStep>(k + 3)};
  }
}

// A sweep that changed neither the cube nor the grid is not kept, and neither would any later.
void end_sweep(PassRecorder& recorder) {
  SweepTrace& sweep = current_sweep(recorder);
  if (!recorder.changed && sweep.placed_count == 0) return;
  sweep.grid = recorder.grid;
  ++recorder.trace.settled_after;
}

// Up to `count` sweeps, as run_sweeps describes them, with `watch` told of each.
template <typename Watch>
void run_watched_sweeps(MaskBoard& board, int count, bool check, Watch& watch, PassEnd& end) {
  SweepState state;
  start_pass(watch, board);
  pin_placed_cells(board.cube, board.grid, state);
  bool settled = false;
  bool cube_written = false;
  for (int s = 0; s < count && !settled; ++s) {
    // The last sweep that may run leaves its cube, since its steps 3 to 6 change the state.
    cube_written = kWatchesEverySweep<Watch> || s == count - 1;
    settled = !sweep_masks(state, board.cube, cube_written, watch);
    end_sweep(watch);
  }
  if (settled && !cube_written) write_cube(state, board.cube);
  write_placed_digits(state.placed, board.grid);
  // After a settled pass, the last tallies were taken on the grid as it now stands.
  end = {settled, !check || (settled ? !state.unique.repeated : !repeats_a_digit(state.placed))};
}

}  // namespace

// A sweep that leaves the grid unchanged is the last one that changes anything. Steps 1 and 2
// make the cube a function of the cube and the grid that gives the same cube when applied twice
// for the same grid: step 1 pins every placed cell whatever its slots held, and step 2 clears
// only digits that the grid places. So the next sweep would read the cube this one left, take
// the same cube from steps 1 and 2, and steps 3 to 6, which read nothing else, would write the
// same digits into the same grid: nothing, as this sweep did. Stopping there leaves the board
// exactly as the rest of the pass would. Whether the cube changed does not matter, which also
// keeps a board that repeats a digit, whose overruled cells step 2 clears again in every sweep,
// from running all the sweeps.
void run_sweeps(MaskBoard& board, int count, bool check, PassEnd& end) {
#if defined(SUDOKU_BAND_LAYOUT)
  run_band_sweeps(board, count, check, end);
#else
  Unwatched nobody;
  run_watched_sweeps(board, count, check, nobody, end);
#endif
}

void watched_pass(MaskBoard& board, PassTrace& trace, PassEnd& end) {
  PassRecorder recorder{trace, {}, {}, false};
  run_watched_sweeps(board, kSweepsPerPass, true, recorder, end);
}

}  // namespace SUDOKU_ISA

}  // namespace sudoku
