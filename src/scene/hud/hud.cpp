/*
 * Draws the flat layer in one of two ways: draw_hud walks a table of elements over the game view,
 * and draw_screen_overlay runs the current screen's own drawing function. Each chooses its text
 * colours before drawing, because elements read the shared set through hud_text_colors, and puts
 * its drawing between begin_2d and end_2d. Questions about the current screen and the mouse go out
 * through on_scene, and so does the choice of pointer.
 */
#include "scene/hud/hud.h"

#include "base/format.h"
#include "base/message_log.h"
#include "base/options.h"
#include "game/bouts/money.h"
#include "game/match/ghosts.h"
#include "game/state/world_state.h"
#include "net/game_server/client.h"
#include "render/draw_color.h"
#include "render/frame.h"
#include "render/view.h"
#include "scene/events.h"
#include "scene/hud/banner.h"
#include "scene/hud/hints.h"
#include "scene/hud/hud_text.h"
#include "scene/hud/labels.h"
#include "scene/hud/portraits.h"
#include "scene/hud/scoreboard.h"
#include "scene/text/chat_cache.h"
#include "scene/world/readouts.h"

#include <cmath>

namespace zv {

namespace {

constexpr float notice_alpha = 0.9f;

// The small print in the two bottom corners.
constexpr float footnote_margin = 10;
constexpr int footnote_height = 25;
constexpr float footnote_alpha = 0.6f;

// Window y grows downwards: in a window 600 high, 25 pixels above the bottom is y 575.
float above_bottom(int pixels) {
    return static_cast<float>(window_height() - pixels);
}

void use_text_color(float alpha) {
    set_color_id_alpha(hud_text_colors().text, alpha);
}

bool game_is_in_front() {
    const screen_facts screen = on_scene.current_screen();
    return screen.is_game_view || screen.is_chat_bar;
}

void draw_debug_counters() {
    constexpr float y = 420;
    set_color_id(color_black);
    text_draw(font_small, 0, y, tmp_sprintf("%i %i", world.server_word, world.game_over ? 1 : 0));
}

void draw_score() {
    if (!on_scene.current_screen().is_room_browser) {
        hud_draw_score();
    }
}

void draw_timer() {
    if (game_is_in_front()) {
        hud_draw_timer();
    }
}

void draw_connection_state() {
    constexpr float y = 300;
    constexpr float alpha = 0.7f;
    // A replay can be watched without a server, so the notice stays away then.
    if (is_multiplayer() && !is_replaying() && !in_network_game()) {
        use_text_color(alpha);
        text_draw_centered(font_medium, y, "Not Connected");
    }
}

void draw_fight_info() {
    constexpr float y = 60;
    use_text_color(notice_alpha);
    text_draw_centered(font_small, y, fight_info_text());
}

void draw_feedback() {
    constexpr int height = 60;
    use_text_color(notice_alpha);
    text_draw_centered(font_medium, above_bottom(height), feedback_text());
}

void draw_hint() {
    hud_bottom_line(hint_text());
}

void draw_speed(const body_reading& speed_sq, float y) {
    set_color_id(hud_color(speed_sq.player_index));
    // The readings hold squared speeds, and the root is taken only for display: 6.25 shows as
    // 2.50.
    text_draw_right(font_medium, 0, y, tmp_sprintf("%.2f", std::sqrt(speed_sq.value)));
}

void draw_speedometer() {
    constexpr int record_height = 120;
    constexpr int present_height = 100;
    draw_speed(top_speed_sq, above_bottom(record_height));
    draw_speed(frame_speed_sq, above_bottom(present_height));
}

void draw_ghost_mode() {
    use_text_color(footnote_alpha);
    text_draw_right(font_small, footnote_margin, above_bottom(footnote_height),
                    ghost_mode_table[world.ghost_mode_row].name);
}

void draw_money() {
    if (is_multiplayer() && money_info.received) {
        use_text_color(footnote_alpha);
        text_draw(font_small, footnote_margin, above_bottom(footnote_height),
                  tmp_sprintf("ZC %i", money_info.zc));
    }
}

// A part of the HUD is drawn while its own option and that of its group are on.
struct hud_element {
    opt group;
    opt option;
    void (*draw)();
};

// Elements are drawn in table order, so where two overlap the later one lies on top. An element
// whose own option is opt::hud, such as the connection state, has no switch of its own.
constexpr hud_element hud_elements[] = {
    {opt::hud, opt::debug, draw_debug_counters},
    {opt::hud, opt::score, draw_score},
    {opt::hud, opt::timer, draw_timer},
    {opt::hud, opt::hud, draw_connection_state},
    {opt::text, opt::info, draw_fight_info},
    {opt::text, opt::feedback, draw_feedback},
    {opt::text, opt::hint, draw_hint},
    {opt::text, opt::name, hud_draw_names},
    {opt::text, opt::message, hud_draw_banner},
    {opt::hud, opt::chat, chat_cache_draw},
    {opt::hud, opt::altimeter, hud_draw_altimeter},
    {opt::hud, opt::speedometer, draw_speedometer},
    {opt::hud, opt::equipment, draw_ghost_mode},
    {opt::hud, opt::money, draw_money},
    {opt::hud, opt::emote, hud_draw_emotes},
};

bool mouse_is_over_something() {
    const bool over_link = option_on(opt::chat) && chat_hover_url();
    const pick_target picked = on_scene.under_mouse();
    // A joint counts only while one is selected, and a hand only while the rules allow gripping.
    return over_link || (picked == pick_target::joint && game.selected_joint != no_joint) ||
           (picked == pick_target::hand && !current_rules.has_flag(rule_flag_no_grip));
}

} // namespace

void hud_init() {
    chat_init_channels();
    hud_clear_banner();
}

void hud_layout_chat() {
    chat_set_wrap_limits();
}

void draw_hud() {
    use_game_text_colors();
    begin_2d();
    // Portraits stand outside the table because they depend on more than options: the game must be
    // in front and on a server.
    if (option_on(opt::avatar) && game_is_in_front() && in_network_game()) {
        hud_draw_portrait_labels();
        hud_draw_portrait_icons();
    }
    for (const auto& [group, option, draw] : hud_elements) {
        // opt::hud is the master switch: the hint, for one, needs hud, text and hint all on.
        if (option_on(opt::hud) && option_on(group) && option_on(option)) {
            draw();
        }
    }
    // This comes before end_2d, so whatever answers it still runs within the 2D drawing.
    on_scene.hud_drawn();
    hud_update_cursor();
    end_2d();
}

void draw_screen_overlay() {
    // A repeated frame changes neither the colours nor the pointer.
    if (get_frame_repeat()) {
        return;
    }
    use_menu_text_colors();
    if (const auto draw_2d = on_scene.current_screen().draw_2d) {
        begin_2d();
        draw_2d();
        end_2d();
    }
    hud_update_cursor();
}

void hud_update_cursor() {
    const bool can_click = on_scene.current_screen().is_game_view && mouse_is_over_something();
    // The arrow is reported too, so a hand from an earlier frame is taken back. Outside the game
    // view the choice is always the arrow, even over a link.
    on_scene.pointer_chosen(can_click ? pointer_shape::hand : pointer_shape::arrow);
}

} // namespace zv
