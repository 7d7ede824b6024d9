#pragma once
// Careers played side by side, each in a forked process of its own: the game keeps its state
// in process-wide singletons, and a fresh process per career also makes every result
// independent of how many run at once and in which order.
#include <functional>
#include <vector>

#include "sim/career.h"

namespace Skerrow::Sim {

struct CareerResult {
  CareerPlan plan;
  std::vector<LevelRow> rows;
  CareerOutcome outcome;
};

/// Told after every level any career finishes, with the career's index and the row.
using RowSeen = std::function<void(int career, const LevelRow& row)>;
/// Told when a career ends.
using CareerDone = std::function<void(int career, const CareerResult& result)>;

/// Plays every career in `careers`, at most `jobs` at a time; the results come back in the
/// order of `careers`. A player process that dies is a Stopped career with the signal named.
std::vector<CareerResult> PlayCareers(const std::vector<CareerPlan>& careers, int jobs, const RowSeen& onRow = {},
                                      const CareerDone& onDone = {});

}  // namespace Skerrow::Sim
