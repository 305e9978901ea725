// The default fighter as a grey statue, for scripts.
#pragma once

namespace zv {

// Draws the body and joint templates, scaled by the three factors of scale_body_templates.
void draw_scaled_ragdoll(float a, float b, float c);

} // namespace zv
