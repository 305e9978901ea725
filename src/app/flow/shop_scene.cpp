/*
 * Stages the shop around fighter 0: it loads a fixed replay, runs the given script, resets the
 * match, whitens and lengthens the trails, takes off three joints and plays a short opening turn.
 * Two arrays with an entry for each limb outlast the call. The recorded trail lives are dropped
 * once restored, while the whitened marks stay until all visits are forgotten.
 */
#include "app/flow/shop_scene.h"

#include "app/events.h"
#include "app/flow/game_flow.h"
#include "app/flow/replay_browser.h"
#include "game/fighter/breaks.h"
#include "game/match/ghosts.h"
#include "game/match/match_setup.h"
#include "game/match/turns.h"
#include "game/state/world_state.h"
#include "scene/looks/trail.h"
#include "scene/looks/trails.h"

#include <optional>
#include <utility>

namespace zv {

namespace {

constexpr int model = 0;
constexpr int shop_trail_life = 300;
constexpr int opening_frames = 50;
constexpr trail_colors plain_trail = {.head = {1, 1, 1, 1}, .tail = {1, 1, 1, 0.55f}};

std::array<std::optional<int>, limb_count> shop_trail_lives;
// The scene whitens each trail once; what the shop's script paints on it later stays.
std::array<bool, limb_count> whitened{};

void whiten(Trail& trail) {
    if (trail.enabled()) {
        trail.setColors(plain_trail);
    } else {
        trail.enable(plain_trail, nullptr);
    }
}

void lengthen_trails() {
    for (int limb = 0; limb < limb_count; ++limb) {
        Trail* trail = get_trail(model, limb);
        if (!trail) {
            continue;
        }
        if (!std::exchange(whitened[limb], true)) {
            whiten(*trail);
        }
        // A second visit must not take the shop's long life for the trail's own.
        shop_trail_lives[limb] = shop_trail_lives[limb].value_or(trail->getLife());
        trail->setLife(shop_trail_life);
    }
}

} // namespace

void start_zorvshop_scene(std::string_view script) {
    load_replay_file("system/zorvshop.rpl");
    load_game_script(script);
    select_player_quiet(model);
    ghost_stop();
    reset_match();
    lengthen_trails();
    // enter_edit_mode below takes over a replay, so the match has to count as one by then, even if
    // the load or the reset left it otherwise.
    if (!is_replaying()) {
        game.replay_mode = replay_state::playing;
    }
    world_unfreeze();
    // The stumps show off the blood colour.
    for (const int joint : {joint_neck, joint_chest, joint_lumbar}) {
        joint_dismember(players[model], joint);
    }
    enter_edit_mode();
    begin_turn(opening_frames);
    on_script.shop_started();
}

void restore_after_zorvshop() {
    for (int limb = 0; limb < limb_count; ++limb) {
        // Only limbs with a recorded life are touched, so a call without a visit before it changes
        // nothing.
        if (Trail* trail = get_trail(model, limb); trail && shop_trail_lives[limb]) {
            trail->setLife(*shop_trail_lives[limb]);
        }
    }
    // Emptied so that the next visit records the trails' lives afresh.
    shop_trail_lives = {};
}

void forget_zorvshop_visits() {
    shop_trail_lives = {};
    whitened = {};
}

} // namespace zv
