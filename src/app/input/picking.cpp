/*
 * Finds the joint, hand or fighter under a ray and changes the selection to match. pick_joint
 * checks that picking is allowed, aims the ray and remembers the selected joint and body; hover or
 * click then offers geoms to a nearest_hit and acts on the result; announce_selection compares old
 * with new and tells the scripts. last_pick keeps the kind of hit for pick_kind.
 */
#include "app/input/picking.h"

#include "app/events.h"
#include "app/flow/game_flow.h"
#include "app/input/input_state.h"
#include "app/input/joint_input.h"
#include "app/screens/screen_state.h"
#include "app/sound/sound.h"
#include "base/options.h"
#include "game/fighter/grips.h"
#include "game/match/ghosts.h"
#include "game/physics/geoms.h"
#include "game/state/world_state.h"

#include <span>

namespace zv {

namespace {

pick_target last_pick = pick_target::nothing;

// A joint or a body of a fighter, or nothing.
struct picked_part {
    int player = no_player;
    int joint = no_joint;
    int body = no_body;
};

// The nearest of the geoms that were held against the picking ray.
class nearest_hit {
public:
    // Keeps the closest hit at a distance above zero, so squared distances 9, 4, 4 leave the first
    // 4. distance_sq_ counts only once a part is found, since it starts at 0. At most one of joint
    // and body is set.
    void offer(dGeomID geom) {
        const std::optional<double> distance_sq = geom_contact_dist2(geom);
        if (distance_sq && *distance_sq > 0 && (!found() || *distance_sq < distance_sq_)) {
            const geom_info& info = info_of(geom);
            part_ = {.player = info.player,
                     .joint = info.kind == geom_kind::joint ? info.joint : no_joint,
                     .body = info.kind == geom_kind::body ? info.body : no_body};
            distance_sq_ = *distance_sq;
        }
    }

    void offer(std::span<const dGeomID> geoms) {
        for (const dGeomID geom : geoms) {
            offer(geom);
        }
    }

    bool found() const { return part_.player != no_player; }
    picked_part part() const { return part_; }

private:
    picked_part part_;
    double distance_sq_ = 0;
};

bool spectating() {
    return is_multiplayer() && game.own_slot == no_player;
}

bool may_grip() {
    return !current_rules.has_flag(rule_flag_no_grip);
}

// In multiplayer with own slot 1, slot 0 is refused and slot 1 passes unless disqualified. Without
// an own slot, a fighter passes when its option is on: zorv for slot 0, uke for the others.
bool is_clickable(const player& who) {
    if (!option_on(who.slot == 0 ? opt::zorv : opt::uke)) {
        return false;
    }
    return game.own_slot == no_player ||
           (!who.disqualified && (!is_multiplayer() || who.slot == game.own_slot));
}

// Joints go before bodies, which they are half sunk into: bodies count only while no joint was hit.
picked_part find_clicked_part() {
    nearest_hit hit;
    for (const player& who : fighters()) {
        if (!is_clickable(who)) {
            continue;
        }
        hit.offer(who.joint_geoms);
        if (!hit.found()) {
            hit.offer(who.body_geoms);
        }
    }
    return hit.part();
}

void select_part(const picked_part& part) {
    // A part without joint or body clears the selection, as when hover hits nothing.
    game.selected_joint = part.joint;
    game.selected_body = part.body;
    if (part.joint != no_joint) {
        last_pick = pick_target::joint;
    }
}

void leave_chat_bar() {
    if (in_game_view()) {
        on_gui.hide_chat_field();
        return_to_game_view();
    }
}

void click_other_fighter(const picked_part& part, bool shift_held) {
    // Scripts hear of the click before the selection changes, and the tests below use what the
    // hook left behind.
    on_script.player_selected(part.player);
    // The hook may have started another match, with fewer players.
    if (part.player != player_pick_disabled && part.player < world.num_players) {
        set_selected_player(part.player);
        select_part(part);
        drag_joint_by_mouse_mode(shift_held);
    }
}

void click_selected_fighter(const picked_part& part, bool shift_held) {
    // Read before select_part overwrites it. A joint that hovering has already selected is dragged
    // at once; another one is only selected.
    const bool same_joint = part.joint == game.selected_joint;
    select_part(part);
    if (is_hand(part.body) && may_grip() && can_change_player()) {
        last_pick = pick_target::hand;
        player_toggle_grip(part.player, part.body);
    } else if (same_joint) {
        drag_joint_by_mouse_mode(shift_held);
    }
}

void click(bool shift_held) {
    if (const player* own = get_player(game.own_slot); is_multiplayer() && own && own->turn_sent) {
        return;
    }
    const picked_part part = find_clicked_part();
    if (part.player == no_player) {
        // A click beside the fighters clears player and joint only outside multiplayer and with
        // backgroundclick at 1; otherwise nothing changes.
        if (!is_multiplayer() && option_value(opt::backgroundclick) == 1) {
            game.selected_player = no_player;
            game.selected_joint = no_joint;
        }
        return;
    }
    leave_chat_bar();
    if (spectating()) {
        ghost_cycle(part.player);
    } else if (is_replaying()) {
        // Only reached outside multiplayer, since pick_joint turns multiplayer replays away.
        select_player_quiet(part.player);
    } else if (part.player == game.selected_player) {
        click_selected_fighter(part, shift_held);
    } else {
        click_other_fighter(part, shift_held);
    }
}

void hover() {
    const player* who = get_player(game.selected_player);
    const player* own = get_player(game.own_slot);
    if (!who || world.game_over || (is_multiplayer() && (!own || own->ready))) {
        return;
    }
    // Unlike a click, hovering lets the hands compete with the joints by distance, and looks only
    // at the selected fighter.
    nearest_hit hit;
    hit.offer(who->joint_geoms);
    if (may_grip()) {
        hit.offer(who->body_geoms[body_l_hand]);
        hit.offer(who->body_geoms[body_r_hand]);
    }
    select_part(hit.part());
    if (is_hand(game.selected_body)) {
        last_pick = pick_target::hand;
    }
}

void announce_selection(int previous_joint, int previous_body) {
    // Moving from a joint to a hand changes both values, so both hooks run, the body's first.
    if (game.selected_body != previous_body) {
        on_script.body_selected(game.selected_player, game.selected_body);
        leave_chat_bar();
    }
    if (game.selected_joint != previous_joint) {
        if (option_on(opt::jointsound) && can_change_joint()) {
            play_sound({.channel = channel_cues, .what = sample::menu_click});
        }
        on_script.joint_selected(game.selected_player, game.selected_joint);
        leave_chat_bar();
    }
}

} // namespace

void pick_joint(pick_action action, const mouse_ray& ray) {
    if (is_multiplayer() && (is_replaying() || !bouts_complete() || world.game_over)) {
        return;
    }
    if (!aim_pick_ray(ray.near_point, ray.far_point)) {
        return;
    }
    // Reset only after the checks above, so a refused pick leaves the earlier answer for
    // pick_kind.
    last_pick = pick_target::nothing;
    const int previous_joint = game.selected_joint;
    const int previous_body = game.selected_body;
    if (action == pick_action::hover) {
        hover();
    } else {
        click(action == pick_action::shift_click);
    }
    announce_selection(previous_joint, previous_body);
}

pick_target pick_kind() {
    return last_pick;
}

} // namespace zv
