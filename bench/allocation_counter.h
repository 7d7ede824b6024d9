#pragma once
// Every heap allocation of the benchmark process is counted: a benchmark reads the count
// before and after its loop to report allocations per operation. The replacement operators
// live in allocation_counter.cpp, the one place of the binary that may define them.
#include <cstdint>

namespace SkerrowBench {

/// Allocations made through operator new (every form) since the process started.
int64_t AllocationCount();

}  // namespace SkerrowBench
