#pragma once

namespace zv {

// Blurs what is in the window by how far it is from what the camera looks at, if the option is on.
void depth_of_field_pass();

// Deletes the copies of the window, which the pass makes when it first runs.
void release_depth_of_field_copies();

} // namespace zv
