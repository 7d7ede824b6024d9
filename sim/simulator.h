#pragma once
// The whole simulation: careers for every skill and run, played across processes, then the
// CSVs, the charts and index.html in the output folder.
#include <ostream>

#include "sim/sim_options.h"

namespace Skerrow::Sim {

/// Runs `options`; writes the closing lines to `out`, the progress bar and problems to `err`.
/// Returns the exit code: 0, or 1 when a career stopped on an error, the output folder could
/// not be written or the charts could not be drawn (the CSVs are written whenever possible).
int RunSimulation(const SimOptions& options, std::ostream& out, std::ostream& err, bool progressBar);

}  // namespace Skerrow::Sim
