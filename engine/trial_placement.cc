// The one guess: the smaller or larger candidate of the first cell with exactly two candidates.
#include "engine/board.h"
#include "engine/units.h"

namespace {

std::int32_t first_candidate(const std::array<std::int32_t, kUnitSize>& slots) {
  for (const std::int32_t slot : slots) {
    if (slot != 0) return slot;
  }
  return 0;
}

}  // namespace

// The choice reads the cube alone: a cell filled late in the last sweep still shows its old
// candidates and may be chosen and overwritten.
void place_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick) {
  if (pick != TrialPick::Smaller && pick != TrialPick::Larger) return;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const SlotScan scan = scan_slots(cube[r][c]);
      if (scan.count != 2) continue;
      grid[r][c] = pick == TrialPick::Smaller ? first_candidate(cube[r][c]) : cube[r][c][scan.last];
      return;
    }
  }
}
