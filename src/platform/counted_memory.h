#pragma once

// The memory functions that the physics engine is given, and what they have counted.

#include <cstddef>

namespace zv {

struct allocation_counts {
    long malloc_calls = 0;
    long realloc_calls = 0;
    long free_calls = 0;
    std::ptrdiff_t bytes_in_use = 0;
};

inline allocation_counts ode_alloc_stats;

void* ode_alloc_counted(std::size_t size);
void* ode_realloc_counted(void* block, std::size_t old_size, std::size_t new_size);
void ode_free_counted(void* block, std::size_t size);

} // namespace zv
