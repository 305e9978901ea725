/*
 * Wraps the C allocator and keeps running totals, relying on the caller to pass each block's size.
 */
#include "platform/counted_memory.h"

#include <cstdlib>

namespace zv {

void* ode_alloc_counted(std::size_t size) {
    ++ode_alloc_stats.malloc_calls;
    ode_alloc_stats.bytes_in_use += size;
    return std::malloc(size);
}

void* ode_realloc_counted(void* block, std::size_t old_size, std::size_t new_size) {
    ++ode_alloc_stats.realloc_calls;
    // Shrinking works through unsigned wraparound: from 100 to 40 bytes, the total falls by 60.
    ode_alloc_stats.bytes_in_use += new_size - old_size;
    return std::realloc(block, new_size);
}

void ode_free_counted(void* block, std::size_t size) {
    if (block != nullptr) {
        ++ode_alloc_stats.free_calls;
        ode_alloc_stats.bytes_in_use -= size;
        std::free(block);
    }
}

} // namespace zv
