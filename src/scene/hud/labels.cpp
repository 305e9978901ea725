/*
 * Pins texts to points of the world in two passes. project_hud_labels() turns body positions into
 * window positions and stores them, and the hud_draw functions later draw at those stored points,
 * so the projecting has to come first in a frame.
 */
#include "scene/hud/labels.h"

#include "base/format.h"
#include "base/options.h"
#include "game/state/player.h"
#include "game/state/world_state.h"
#include "render/draw_color.h"
#include "scene/camera/projection.h"
#include "scene/hud/hud_text.h"
#include "scene/text/fonts.h"
#include "scene/text/text.h"
#include "scene/world/readouts.h"

#include <cmath>

namespace zv {

namespace {

constexpr float label_alpha = 0.8f;

dvec3 altimeter_point;
std::array<dvec3, max_fighters> emote_points;

// Draws with the text's own drawer where the camera sees the point.
template <void (*draw)(int, float, float, std::string_view)>
void draw_label(dvec3 seen, std::string_view text) {
    // A perspective projection gives a point behind the camera a depth above 1 and a mirrored x
    // and y, so without this test its text would turn up at a false place.
    const bool behind_camera = seen.z > 1;
    if (!behind_camera) {
        draw(font_medium, static_cast<float>(std::round(seen.x)), static_cast<float>(std::round(seen.y)),
             text);
    }
}

// The share of its time that an emote still has.
float time_left(const player_emote& emote) {
    // The test on the duration also guards the division below. With 300 ticks to go of a duration
    // of 600 the result is 0.5.
    if (emote.text.empty() || emote.expiry <= game.frame_tick || emote.duration <= 0) {
        return 0;
    }
    return fraction(emote.expiry - game.frame_tick, emote.duration);
}

} // namespace

void project_hud_labels() {
    if (option_on(opt::altimeter)) {
        altimeter_point = project_body(frame_height.player_index, frame_height.body);
    }
    for (const player& fighter : fighters()) {
        if (time_left(fighter.emote) > 0) {
            emote_points[fighter.slot] = project_body_label(fighter.slot, body_head);
        }
    }
}

void hud_draw_altimeter() {
    set_color_id_alpha(hud_text_colors().text, label_alpha);
    draw_label<text_draw>(altimeter_point, tmp_sprintf("%.2f %.2f", frame_height.value, top_height.value));
}

void hud_draw_emotes() {
    for (const player& fighter : fighters()) {
        if (const float left = time_left(fighter.emote); left > 0) {
            // The emote fades evenly: at half its time the alpha is 0.8 * 0.5 = 0.4.
            set_color_id_or(fighter.customs.emote_color, fighter.emote.color, label_alpha * left);
            draw_label<text_draw_utf8_colored>(emote_points[fighter.slot], fighter.emote.text);
        }
    }
}

} // namespace zv
