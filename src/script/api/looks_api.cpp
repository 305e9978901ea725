// Changing the fighters' colours, textures and trails. Nothing of this is saved.

#include "script/api/api.h"

#include "app/flow/shop_scene.h"
#include "base/colors.h"
#include "base/format.h"
#include "game/state/player.h"
#include "render/textures/player_textures.h"
#include "scene/looks/player_looks.h"
#include "scene/looks/trail.h"
#include "scene/looks/trails.h"

#include <algorithm>

namespace zv {

namespace {

// Backs the script functions that change how a fighter looks, mostly by writing colour ids into
// the player_customs record held in players. Setters for a single colour or joint stop at that
// record, while the gradient functions also renew body textures and the trail functions act on
// Trail objects directly. Templates take a pointer to a player_customs member, so one body of code
// serves several fields and the table at the end picks the field. Arguments are read through the
// script_call helpers before the write that uses them, so a rejected one doesn't leave that write
// half done.
constexpr const char* no_such_trail = "trails part out of range";

// Returns a reference into players, so whatever a caller writes through it changes the fighter's
// live record at once. The fighter is always argument 1.
player_customs& customs_argument(const script_call& call) {
    return players[call.playerIndex(1)].customs;
}

void load_player(script_call& call) {
    const int fighter = call.playerIndex(1);
    load_player_slot(fighter, call.text(2));
}

void get_color_info(script_call& call) {
    const int color = call.integer(1);
    // The id is checked before either lookup, and a bad one ends the call with the usage text.
    if (!is_color_id(color)) {
        call.failWithUsage();
    }
    const vec3 rgb = color_get_rgb(color);
    call.giveTable().set("name", color_get_name(color)).set("r", rgb.x).set("g", rgb.y).set("b", rgb.z);
}

// Serves the blood, ghost, ground impact and timer colours; the table row decides which member is
// written. Nothing but the record changes here.
template <int player_customs::*field>
void set_one_color(script_call& call) {
    player_customs& customs = customs_argument(call);
    customs.*field = call.colorId(2);
}

void fill_joints(part_colors& colors, int color) {
    // part_colors also holds colours per body, as the gradient lists do, so the fill is bounded by
    // joint_count and leaves any entries past the joints untouched.
    std::fill_n(colors.begin(), joint_count, color);
}

// Gives every joint of one fighter the same colour in either the force or the relax list, leaving
// the other list alone.
template <part_colors player_customs::*colors>
void color_all_joints(script_call& call) {
    player_customs& customs = customs_argument(call);
    fill_joints(customs.*colors, call.colorId(2));
}

// The joint comes from argument 2. Although the script names speak of a selected joint,
// game.selected_joint is not consulted.
template <part_colors player_customs::*colors>
void color_one_joint(script_call& call) {
    player_customs& customs = customs_argument(call);
    const int joint = call.jointIndex(2);
    (customs.*colors)[joint] = call.colorId(3);
}

void set_joint_color(script_call& call) {
    player_customs& customs = customs_argument(call);
    // Both colours are read before either list is filled: this one here, the force colour while
    // the first fill's arguments are evaluated. Reading relax only at its own fill would let a bad
    // relax colour fail after the force colours had already changed.
    const int relax = call.colorId(2);
    fill_joints(customs.force_colors, call.colorId(3));
    fill_joints(customs.relax_colors, relax);
}

void get_joint_color(script_call& call) {
    const player_customs& customs = customs_argument(call);
    const int joint = call.jointIndex(2);
    // The two colours sit one level down, so a script reads them as result.joint.relax and
    // result.joint.force.
    call.giveTable().set("joint", [&](script_table colors) {
        colors.set("relax", customs.relax_colors[joint]).set("force", customs.force_colors[joint]);
    });
}

// Works through highlight_colors, a list apart from force_colors, so no old colour has to be
// remembered to undo it. Any non-zero number lights the joint, negative ones included.
void indicate_joint(script_call& call) {
    player_customs& customs = customs_argument(call);
    const int joint = call.jointIndex(2);
    // Put out, the joint shows the player's own force colour again.
    customs.highlight_colors[joint] = call.integer(3) != 0 ? color_neptune : 0;
}

void set_body_color(script_call& call) {
    player_customs& customs = customs_argument(call);
    const int body = call.bodyIndex(2);
    customs.body_colors[body] = call.colorId(3);
}

void set_torso_color(script_call& call) {
    player_customs& customs = customs_argument(call);
    // Read once ahead of the loop, so a rejected colour leaves the whole torso unchanged.
    const int color = call.colorId(2);
    for (const int body : torso_bodies) {
        customs.body_colors[body] = color;
    }
}

// Changes one end of the gradient and leaves the other as stored. Unlike set_gradient_color it
// doesn't touch body_colors, and it renews the textures even when the colour is the same as
// before.
template <part_colors player_customs::*colors>
void set_gradient_end(script_call& call) {
    const int fighter = call.playerIndex(1);
    const int color = call.colorId(2);
    for (int body = 0; body < body_count; ++body) {
        if (wears_gradient(body)) {
            (players[fighter].customs.*colors)[body] = color;
        }
    }
    // Comes after the loop because it works on the whole fighter: one load then finds the new
    // colour on every body that wears a gradient.
    load_player_body_textures(fighter);
}

// Whether every body that takes a gradient has these two colours already. The head takes none, and so
// cannot tell.
bool wears_gradient_of(const player_customs& customs, int first, int second) {
    for (int body = 0; body < body_count; ++body) {
        // The order of the two colours counts: a body holding 3 and 7 doesn't match a request for
        // 7 and 3. Bodies that take no gradient are passed over, since their entries are never
        // written here and could block a match for good.
        if (wears_gradient(body) &&
            (customs.gradient_colors1[body] != first || customs.gradient_colors2[body] != second)) {
            return false;
        }
    }
    return true;
}

void set_gradient_color(script_call& call) {
    const int fighter = call.playerIndex(1);
    const int first = call.colorId(2);
    const int second = call.colorId(3);
    player_customs& customs = players[fighter].customs;
    // Repeating the same request ends here, so a script may call this every frame without renewing
    // textures each time. It also means that body_colors changed in between, for instance by
    // set_body_color, are left alone.
    if (wears_gradient_of(customs, first, second)) {
        return;
    }
    for (int body = 0; body < body_count; ++body) {
        if (wears_gradient(body)) {
            // The record is brought up to date before the texture work below, because
            // set_player_body gets only the fighter and the body and has to find the rest in the
            // record.
            customs.gradient_colors1[body] = first;
            customs.gradient_colors2[body] = second;
            // Two equal colours amount to a plain one, so 12 and 12 store 12, while 12 and 30
            // store color_white and leave the colouring to the gradient. With color_none twice,
            // color_none is stored.
            customs.body_colors[body] = first == second ? first : color_white;
            // Only color_none at both ends removes the gradient. With it at one end, a gradient is
            // still made from whatever RGB color_get_rgb gives for it.
            if (first == color_none && second == color_none) {
                // No gradient: the body wears what its record names, or nothing.
                set_player_body(fighter, body);
            } else {
                set_body_gradient(fighter, body, color_get_rgb(first), color_get_rgb(second));
            }
        }
    }
}

// Finds the trail named by arguments 1 (fighter) and 2 (limb). The complaint can be replaced so
// that each script function keeps its own error text.
Trail& trail_argument(const script_call& call, const char* complaint = no_such_trail) {
    const int fighter = call.playerIndex(1);
    // The result of get_trail is dereferenced without a null test, so both numbers have to be
    // checked first, the limb against limb_count.
    return *get_trail(fighter, call.index(2, limb_count, complaint));
}

// A trail that is on already keeps its texture.
void show_trail(Trail& trail, vec3 rgb) {
    // enable takes a texture along with the colours, and passing nullptr to a running trail would
    // give up the one it has. Hence setColors for a trail that is on.
    if (trail.enabled()) {
        trail.setColors(plain_trail_colors(rgb));
    } else {
        trail.enable(plain_trail_colors(rgb), nullptr);
    }
    // Runs for both branches, so a trail that was on but hidden comes into view as well.
    trail.setRGB(with_alpha(rgb));
    trail.setVisible(true);
}

void color_trail(Trail& trail, int color) {
    // color_none is a request to switch the trail off and never reaches show_trail as a colour to
    // draw.
    if (color == color_none) {
        trail.disable();
    } else {
        show_trail(trail, color_get_rgb(color));
    }
}

void set_trail_color(script_call& call) {
    const int fighter = call.playerIndex(1);
    const int color = call.colorId(2);
    // Fighter and colour are already read at this point, so either all limbs change or none does.
    // With color_none the loop switches every trail of the fighter off.
    for (int limb = 0; limb < limb_count; ++limb) {
        color_trail(*get_trail(fighter, limb), color);
    }
}

void set_separate_trail_color(script_call& call) {
    Trail& trail = trail_argument(call);
    color_trail(trail, call.colorId(3));
}

void set_separate_trail_color_2(script_call& call) {
    Trail& trail = trail_argument(call);
    // Takes channel values instead of a colour id, so color_none has no part here: this call
    // always leaves the trail shown, and switching it off is up to set_separate_trail_color.
    show_trail(trail, rgba{call.real(3), call.real(4), call.real(5), call.real(6)}.rgb());
}

void add_trail_particle(script_call& call) {
    Trail& trail = trail_argument(call, "Emitter index out of range");
    // Each vector takes three arguments in a row: 3 to 5 make the first point and 6 to 8 the
    // second, which is why the table asks for eight.
    trail.addPoint(to_vec3(call.vector(3)), to_vec3(call.vector(6)));
}

// Changes nothing despite its name: it collects the fighter's present looks into a table for the
// script.
void set_zorvshop(script_call& call) {
    // Keys are matched to trails by limb number, so this order must follow the limb order. A
    // larger limb_count would still compile but leave a null key at the end, so a new limb needs
    // its key here.
    constexpr std::array<const char*, limb_count> limb_keys{"lh", "rh", "ll", "rl"};
    constexpr std::string_view channel_keys = "rgba";
    const int fighter = call.playerIndex(1);
    const player_customs& customs = players[fighter].customs;
    script_table looks = call.giveTable();
    // Where the record has a colour for each body, one body speaks for all: the breast for the
    // torso colour and the head for both gradient colours.
    looks.set("blood_color", customs.blood_color)
        .set("torso_color", customs.body_colors[body_breast])
        .set("ghost_color", customs.ghost_color)
        .set("impact_color", customs.impact_color)
        .set("grad_pri_color", customs.gradient_colors1[body_head])
        .set("grad_sec_color", customs.gradient_colors2[body_head]);
    for (int limb = 0; limb < limb_count; ++limb) {
        const Trail& trail = *get_trail(fighter, limb);
        // A trail that is off is reported as opaque white, so the script finds all four channels
        // in either case.
        const rgba color = trail.enabled() ? trail.getColors().head : rgba{1, 1, 1, 1};
        for (std::size_t channel = 0; channel < channel_keys.size(); ++channel) {
            // The key joins limb and channel: limb 0 with channel 0 gives lh_trail_r, and limb 3
            // with channel 3 gives rl_trail_a.
            looks.set(tmp_sprintf("%s_trail_%c", limb_keys[limb], channel_keys[channel]), color[channel]);
        }
    }
}

void set_body_texture(script_call& call) {
    // Argument 1 is a body here, not a player as in most of these functions; the texture goes to
    // the first entry of player_textures.
    const int body = call.bodyIndex(1);
    const int number = call.integer(2);
    // The number is put straight after the body's name, so a body named head with number 3 looks
    // for head3.
    const std::string name = string_printf("%s%i", default_fighter().bodies[body].name, number);
    // A value comes back only on failure, namely the number that could not be loaded. No result
    // means that the texture was loaded.
    if (!player_textures.front().bodies[body].load("customise/data/script", name)) {
        call.give(number);
    }
}

void get_head_info(script_call& call) {
    const int body = call.bodyIndex(1);
    // The answer is found by attempting the load for player 0, so asking is not a mere read.
    // Success gives the body number back and failure gives 0.
    call.give(load_body_texture(0, body, "data/script/customise") ? body : 0);
}

// Rows that only write colours into the record ask for needs::world, while those for gradients,
// trails and textures ask for needs::window. A member pointer to the wrong field of the same type
// would still compile, so compare it with the script name when adding a row.
constexpr api_function functions[] = {
    {"load_player", load_player, needs::world, at_least(2),
     "Usage: load_player(integer player, string nick)\n"},
    {"get_color_info", get_color_info, needs::nothing, at_least(1),
     "Usage: color_table = get_color_info(integer color_index)\n"},
    {"set_blood_color", set_one_color<&player_customs::blood_color>, needs::world, at_least(2),
     "Usage: set_blood_color(integer player, integer color)"},
    {"set_ghost_color", set_one_color<&player_customs::ghost_color>, needs::world, at_least(2),
     "Usage: set_ghost_color(integer player, integer color)"},
    {"set_ground_impact_color", set_one_color<&player_customs::impact_color>, needs::world, at_least(2),
     "Usage: set_ground_impact_color(integer player, integer color)"},
    {"set_timex_color", set_one_color<&player_customs::timer_color>, needs::world, at_least(2),
     "Usage: set_timex_color(integer player, integer color)"},
    {"set_joint_force_color", color_all_joints<&player_customs::force_colors>, needs::world, at_least(2),
     "Usage: set_joint_force_color(integer player, integer color)"},
    {"set_joint_relax_color", color_all_joints<&player_customs::relax_colors>, needs::world, at_least(2),
     "Usage: set_joint_relax_color(integer player, integer color)"},
    {"set_selected_joint_force_color", color_one_joint<&player_customs::force_colors>, needs::world,
     at_least(3), "Usage: set_selected_joint_force_color(integer player, integer joint, integer color)"},
    {"set_selected_joint_relax_color", color_one_joint<&player_customs::relax_colors>, needs::world,
     at_least(3), "Usage: set_selected_joint_relax_color(integer player, integer joint, integer color)"},
    {"set_joint_color", set_joint_color, needs::world, at_least(3),
     "Usage: set_joint_color(integer player, integer relax, integer force)"},
    {"get_joint_color", get_joint_color, needs::world, at_least(2),
     "Usage: table = get_joint_color(integer player, integer joint)"},
    {"indicate_joint", indicate_joint, needs::world, at_least(2),
     "Usage: set_joint_color(integer player, integer joint, int indicate)\n"},
    {"set_body_color", set_body_color, needs::world, at_least(3),
     "Usage: set_body_color(integer player, integer body_index, integer color)"},
    {"set_torso_color", set_torso_color, needs::world, at_least(2),
     "Usage: set_torso_color(integer player, integer color)\n"},
    {"set_gradient_primary_color", set_gradient_end<&player_customs::gradient_colors1>, needs::window,
     at_least(2), "Usage: set_gradient_primary_color(integer player, integer color)"},
    {"set_gradient_secondary_color", set_gradient_end<&player_customs::gradient_colors2>, needs::window,
     at_least(2), "Usage: set_gradient_secondary_color(integer player, integer color)"},
    {"set_gradient_color", set_gradient_color, needs::window, at_least(3),
     "Usage: set_gradient_color(number player, number color1, number color2)\n"},
    {"set_trail_color", set_trail_color, needs::window, at_least(2),
     "Usage: set_trail_color(integer player, integer color)"},
    {"set_separate_trail_color", set_separate_trail_color, needs::window, at_least(3),
     "Usage: set_separate_trail_color(integer player, integer bodypart, integer color)"},
    {"set_separate_trail_color_2", set_separate_trail_color_2, needs::window, at_least(6),
     "Usage: set_separate_trail_color_2(integer player, integer bodypart, integer r, integer g, integer b, integer a)"},
    {"add_trail_particle", add_trail_particle, needs::window, at_least(8),
     "Usage: add_trail_particle(integer player, integer emitter_id, number pt1_x, number pt1_y, number pt1_z, number pt2_x, number pt2_y, number pt2_z)"},
    {"set_zorvshop", set_zorvshop, needs::window, at_least(1), "Usage: set_zorvshop(integer player)"},
    {"uninit_zorvshop", calls<restore_after_zorvshop>, needs::window},
    {"set_body_texture", set_body_texture, needs::window, at_least(2),
     "Usage: set_body_texture(int body, int number) where body=bodyparts and number=texture number\n"},
    {"get_head_info", get_head_info, needs::window},
    {"set_decal", does_nothing},
};

} // namespace

api_group looks_api() {
    return functions;
}

} // namespace zv
