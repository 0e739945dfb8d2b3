#pragma once

#include <atomic>
#include <cstddef>

// Counts every heap allocation of the process; a benchmark binary that includes
// alloc_counter.cpp replaces the global operator new with a counting one.
namespace myancal::bench {

std::size_t allocation_count();

}  // namespace myancal::bench
