// The lifetime of everything that the game keeps in the GL context.
#pragma once

namespace zv {

// After the video mode is set: loads the GL entry points and makes every resource.
// Ends the program when the fonts cannot be loaded.
void init_graphics();

// Before the context goes, or is set up again.
void destroy_graphics();

} // namespace zv
