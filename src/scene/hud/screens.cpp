/*
 * Draws the title and about screens from named textures placed by the window's size or at fixed
 * points. Nothing is kept between frames but the spread of the ink; the title's movement comes
 * from the clock.
 */
#include "scene/hud/screens.h"

#include "base/format.h"
#include "base/options.h"
#include "platform/clock.h"
#include "render/textures/named_textures.h"
#include "render/view.h"
#include "scene/hud/hud_text.h"

#include <array>
#include <cmath>

namespace zv {

namespace {

// Draws a picture with its centre this far from the window's, so that a player's own may have any size.
void draw_from_centre(named_texture_row row, float dx, float dy, float scale = 1) {
    // Half the width serves for both directions, which takes the picture to be square.
    const float half_side = scale * static_cast<float>(named_textures[row].picture.width()) / 2;
    const int centre_x = window_width() / 2;
    const int centre_y = window_height() / 2;
    draw_named_texture_scaled(row, static_cast<float>(centre_x) + dx - half_side,
                              static_cast<float>(centre_y) + dy - half_side, scale);
}

// The angle is worked out in double, since a float would lose the fine steps of a large
// millisecond count.
float swing(double radians_per_millisecond, float pixels) {
    return pixels * static_cast<float>(std::sin(radians_per_millisecond * static_cast<double>(ticks_ms())));
}

} // namespace

void draw_title_screen() {
    // Later pictures cover earlier ones, so the order runs from back to front.
    draw_from_centre(texture_splat, 0, -10, 1.3f);
    draw_from_centre(texture_background, 0, 0);
    draw_from_centre(texture_logo, 0, -202 + swing(0.003, 2));
    draw_from_centre(texture_header, swing(0.0015, 4), -120);
}

void draw_about_screen() {
    constexpr std::array<std::string_view, 3> lines{"Zorvadin is a ragdoll fight, one turn at a time.",
                                                    "Set your joints, watch your ghost, press space.",
                                                    "Physics does the rest."};
    // The ink spreads, too slowly to be seen moving.
    static double spread = 0;
    // Grows with each frame drawn, not with time, and carries on at the next visit. After 1000
    // frames it is 0.01, a scale of about 1.1.
    spread += 0.00001;

    hud_title("ABOUT");
    draw_named_texture_scaled(texture_splat, 500, 200, static_cast<float>(1 + 10 * std::sin(spread)));
    hud_lines(lines);
    hud_bottom_line(tmp_sprintf("v%s", version_text));
}

void hud_draw_icon(int index, int x, int y) {
    draw_named_texture(index, static_cast<float>(x), static_cast<float>(y));
}

} // namespace zv
