// The complete search: digits placed cell by cell, undone on the way back.
#include "explain/solutions.h"

#include <bit>

namespace sudoku {
namespace {

constexpr std::uint32_t kAllDigits = 0x1FF;

int box_of(int r, int c) { return (r / 3) * 3 + c / 3; }

// The digits placed in each unit, as masks, and the grid they were taken from.
struct Search {
  Grid grid;
  std::uint32_t rows[kUnitSize] = {};
  std::uint32_t columns[kUnitSize] = {};
  std::uint32_t boxes[kUnitSize] = {};
  std::int64_t bound = 0;
  SolutionCount result{};
};

std::uint32_t candidates(const Search& search, int r, int c) {
  return kAllDigits & ~(search.rows[r] | search.columns[c] | search.boxes[box_of(r, c)]);
}

// Places or takes back a digit in the units' masks.
void toggle(Search& search, int r, int c, std::uint32_t bit) {
  search.rows[r] ^= bit;
  search.columns[c] ^= bit;
  search.boxes[box_of(r, c)] ^= bit;
}

// Returns false once the search is to stop: two solutions found, or the bound reached.
bool solve(Search& search) {
  Grid& grid = search.grid;
  SolutionCount& result = search.result;
  int best_r = -1, best_c = -1, fewest = kUnitSize + 1;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      if (grid[r][c] != 0) continue;
      const int count = std::popcount(candidates(search, r, c));
      if (count < fewest) {
        fewest = count;
        best_r = r;
        best_c = c;
      }
    }
  }
  if (best_r < 0) {  // every cell filled
    if (result.count == 0) result.solution = grid;
    return ++result.count < 2;
  }
  for (std::uint32_t left = candidates(search, best_r, best_c); left != 0; left &= left - 1) {
    if (result.nodes == search.bound) {
      result.cut_short = true;
      return false;
    }
    ++result.nodes;
    const std::uint32_t bit = left & (0U - left);
    grid[best_r][best_c] = std::countr_zero(bit) + 1;
    toggle(search, best_r, best_c, bit);
    const bool go_on = solve(search);
    toggle(search, best_r, best_c, bit);
    grid[best_r][best_c] = 0;
    if (!go_on) return false;
  }
  return true;
}

}  // namespace

SolutionCount count_solutions(const Grid& puzzle, std::int64_t node_bound) {
  Search search;
  search.grid = puzzle;
  search.bound = node_bound;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const int value = puzzle[r][c];
      if (value == 0) continue;
      const std::uint32_t bit = value >= 1 && value <= 9 ? 1U << (value - 1) : 0;
      if (bit == 0 || (candidates(search, r, c) & bit) == 0) return search.result;  // none
      toggle(search, r, c, bit);
    }
  }
  solve(search);
  return search.result;
}

}  // namespace sudoku
