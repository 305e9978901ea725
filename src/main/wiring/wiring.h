#pragma once

// Each of these fills in one record of calls that go up, from a lower layer to a higher one.

namespace zv {

void wire_log();
void wire_match();
void wire_render();
void wire_net();
void wire_scene();
void wire_script();
void wire_gui();

// Connects all the layers; once, before anything else runs.
inline void wire_layers() {
    wire_log();
    wire_match();
    wire_render();
    wire_net();
    wire_scene();
    wire_script();
    wire_gui();
}

} // namespace zv
