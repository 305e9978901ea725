// What acts on the bodies besides contacts and motors.
#pragma once

namespace zv {

// Sets the rules' gravity, and gives the push that the mod has for each body at the start.
void apply_world_forces();

// Pushes the bodies and objects whose thrust is due at this frame; those of the ghosts in a preview.
void apply_thrust(int frame);

// Slows the enabled fighters and the blood by air drag, and caps the spin of the fighters' bodies.
void clamp_velocities();

} // namespace zv
