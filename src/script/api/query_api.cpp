// Reading the match, the room and the blood.

#include "script/api/api.h"

#include "base/account.h"
#include "base/number_readers.h"
#include "game/bouts/bout_list.h"
#include "game/bouts/spectators.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/geoms.h"
#include "game/rules/rule_table.h"
#include "game/state/world_state.h"
#include "net/downloads/downloads.h"

namespace zv {

namespace {

// Answers script queries by reading the shared game, world, rule, bout, spectator, download and
// blood state and handing it back as tables or plain numbers; none of the handlers changes that
// state. Queries about a single entry check its number with call.index before touching the array.
// Lists and single lookups belong together: get_active_bloods yields the slot numbers that the
// other blood functions take as their argument.
void get_world_state(script_call& call) {
    // Some keys differ from the fields behind them: turn_timeout is the turn's deadline, and
    // game_frame is the match length from the rules, not the current frame, which is match_frame.
    // Yes and no are given as 1 and 0.
    call.giveTable()
        .set("game_type", is_multiplayer() ? 1 : 0)
        .set("game_paused", world.game_paused ? 1 : 0)
        .set("replay_mode", static_cast<int>(game.replay_mode))
        .set("match_frame", world.match_frame)
        .set("turn_frame", world.turn_frame)
        .set("turn_timeout", game.turn_deadline)
        .set("turn_timelimit", current_rules.reactiontime)
        .set("game_frame", current_rules.matchframes)
        .set("frame_tick", game.frame_tick)
        .set("num_players", world.num_players)
        .set("num_bouts", game.num_bouts)
        .set("selected_player", game.selected_player)
        .set("selected_joint", game.selected_joint)
        .set("selected_body", game.selected_body)
        .set("winner", world.winner());
}

void get_game_rules(script_call& call) {
    script_table rules = call.giveTable();
    for (const game_rule& rule : game_rule_table()) {
        // Every rule is first formatted as text for the current game type, which gives one way to
        // read rules of different types.
        const std::string value = rules_format_value(game.game_type, rule.id, current_rules);
        if (rule.type == rule_type::text) {
            rules.set(rule.name, value);
        } else {
            // Rules that aren't text are turned back into numbers, so a script gets 500 and not
            // the string "500".
            rules.set(rule.name, int_or_zero(value));
        }
    }
}

void get_bouts(script_call& call) {
    script_table names = call.giveTable();
    for (int bout = 0; bout < game.num_bouts; ++bout) {
        names.append(bout_list[bout].name);
    }
}

void get_bout_info(script_call& call) {
    // The bound is the number of bouts now in the list: with three bouts, 0 to 2 are accepted.
    const bout_entry& bout = bout_list[call.index(1, game.num_bouts, "player index out of range")];
    call.giveTable().set("nick", bout.name).set("games_played", bout.qi);
}

void get_downloads(script_call& call) {
    script_table requests = call.giveTable();
    for (const std::string& request : queued_downloads()) {
        requests.append(request);
    }
}

void get_spectators(script_call& call) {
    script_table names = call.giveTable();
    for (const name_string& name : spectator_names.front()) {
        // The first empty name ends the list, so names are expected to stand without gaps from
        // slot 0.
        if (name.empty()) {
            break;
        }
        names.append(name);
    }
}

void get_spectator_info(script_call& call) {
    // The index is checked against the capacity, not against how many are watching, so a valid
    // slot may be empty and needs the test that follows.
    const name_string& name =
        spectator_names.front()[call.index(1, max_spectators, "player index out of range")];
    if (name.empty()) {
        call.fail("player not a spectator");
    }
    call.giveTable().set("nick", name);
}

void get_master(script_call& call) {
    // The name sits in an inner table: scripts read result.master.nick.
    call.giveTable().set("master", [](script_table master) { master.set("nick", account_name); });
}

const blood_drop& drop_argument(const script_call& call) {
    // Only the slot number is checked, not whether the drop is alive. Scripts that want live drops
    // take their numbers from get_active_bloods.
    return blood_drops[call.index(1, max_blood_drops, "blood index out of range")];
}

void get_active_bloods(script_call& call) {
    script_table active = call.giveTable();
    // drop walks the slots while found numbers the results from 0. If only slots 4 and 9 are live,
    // the table holds 4 at key 0 and 9 at key 1.
    for (int drop = 0, found = 0; drop < max_blood_drops; ++drop) {
        if (blood_drops[drop].life > 0) {
            active.set(found++, drop);
        }
    }
}

void get_blood_age(script_call& call) {
    // This is the same life value that get_active_bloods compares with 0.
    call.give(drop_argument(call).life);
}

void get_blood_radius(script_call& call) {
    call.give(drop_argument(call).size);
}

// The radius that a drop's sphere is made with.
constexpr double made_drop_radius = 0.1;

void get_blood_pos(script_call& call) {
    const blood_drop& drop = drop_argument(call);
    // Scripts get the body's place, not the drawn drop's, which sinks as the drop shrinks.
    const double lift = shape_of(drop.geom).sides.x - made_drop_radius;
    // The shift is zero while the sphere measures 0.1. At 0.04 the lift is -0.06, so the height
    // given is 0.06 below body_position.
    call.giveXyz(body_position(drop.body) + dvec3{0, 0, lift});
}

void get_blood_vel(script_call& call) {
    call.giveXyz(body_linear_vel(drop_argument(call).body));
}

// get_num_blood_particles reports the fixed number of slots, max_blood_drops, which suits a loop
// over all of them; the live ones come from get_active_bloods.
constexpr api_function functions[] = {
    {"get_world_state", get_world_state},
    {"get_game_rules", get_game_rules, needs::nothing, exactly(0), "Usage: rules = get_game_rules()\n"},
    {"get_bouts", get_bouts},
    {"get_bout_info", get_bout_info, needs::nothing, at_least(1),
     "Usage: get_bout_info(integer bout_index)\n"},
    {"get_downloads", get_downloads},
    {"get_spectators", get_spectators},
    {"get_spectator_info", get_spectator_info, needs::nothing, at_least(1),
     "Usage: get_spectator_info(integer spec_index)\n"},
    {"get_master", get_master},
    {"get_customs", does_nothing},
    {"get_num_blood_particles", returns_constant<max_blood_drops>},
    {"get_active_bloods", get_active_bloods, needs::world},
    {"get_blood_age", get_blood_age, needs::world, at_least(1),
     "Usage: age = get_blood_age(integer blood_index)\n"},
    {"get_blood_radius", get_blood_radius, needs::world, at_least(1),
     "Usage: radius = get_blood_radius(integer blood_index)\n"},
    {"get_blood_pos", get_blood_pos, needs::world, at_least(1),
     "Usage: x,y,z = get_blood_pos(integer blood_index)\n"},
    {"get_blood_vel", get_blood_vel, needs::world, at_least(1),
     "Usage: x,y,z = get_blood_vel(integer blood_index)\n"},
};

} // namespace

api_group query_api() {
    return functions;
}

} // namespace zv
