#pragma once

namespace zv {

// Has the C library give large blocks back to the system as soon as they are freed, and trim its heaps
// often, instead of keeping them for later allocations. Called once, before anything allocates much.
void keep_little_freed_memory();

// Gives the system back the pages of freed blocks that the C library still keeps.
void return_freed_memory();

} // namespace zv
