#include "platform/freed_memory.h"

#include <malloc.h>

namespace zv {
namespace {

// A fixed threshold also stops the C library from raising it after each large free, which would put the
// next large blocks among the small ones, where their pages stay when they are freed.
constexpr int own_mapping_from_bytes = 64 << 10;
constexpr int trim_from_bytes = 128 << 10;

} // namespace

void keep_little_freed_memory() {
    mallopt(M_MMAP_THRESHOLD, own_mapping_from_bytes);
    mallopt(M_TRIM_THRESHOLD, trim_from_bytes);
}

void return_freed_memory() {
    malloc_trim(0);
}

} // namespace zv
