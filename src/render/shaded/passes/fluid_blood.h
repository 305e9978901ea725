// The drops of the blood buffer, drawn so that they flow together.
#pragma once

namespace zv {

// Lays out the drops of this frame and draws their reflection; before the floor.
void draw_mirrored_blood();

// Draws the drops that were laid out, moved ahead along their way by `move`.
void draw_blood_particles(float move);

} // namespace zv
