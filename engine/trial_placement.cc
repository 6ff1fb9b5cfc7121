// The one guess: the smaller or larger candidate of the first cell with exactly two candidates.
#include <bit>

#include "engine/board.h"
#include "engine/masks.h"

// The choice reads the cube alone: a cell filled late in the last sweep still shows its old
// candidates and may be chosen and overwritten. The value written is copied out of its slot.
void place_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick) {
  if (pick != TrialPick::Smaller && pick != TrialPick::Larger) return;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const Mask m = candidate_mask(cube[r][c]);
      const Mask rest = m & (m - 1);
      if (!is_single_digit(rest)) continue;  // not exactly two candidates
      const int slot = pick == TrialPick::Smaller ? std::countr_zero(m)
                                                  : static_cast<int>(std::bit_width(m)) - 1;
      grid[r][c] = cube[r][c][slot];
      return;
    }
  }
}
