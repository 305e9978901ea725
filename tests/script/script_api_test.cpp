/*
 * Tests the functions offered to Lua scripts by running chunks through lua, which gives back the
 * results as text, separated by blanks, or the error message; an empty string means no result and
 * no error. Chunks and C++ share the same game state, so a test can set something on one side and
 * read it on the other. Functions that draw need a window and init_graphics first, and
 * destroy_graphics has to come while the window still lives.
 */
#include "script/api/api.h"

#include "base/colors.h"
#include "game/bouts/bout_list.h"
#include "game/bouts/spectators.h"
#include "game/events.h"
#include "game/fighter/breaks.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/geoms.h"
#include "game/state/player.h"
#include "render/textures/texture_slots.h"
#include "scene/camera/projection.h"
#include "scene/graphics.h"
#include "script/script_fixture.h"
#include "support/gl_window.h"
#include "support/match_fixture.h"

#include <set>
#include <sstream>

namespace zv::test {
namespace {

using testing::EndsWith;

class ScriptApi : public script_fixture {
protected:
    // Object 0 is a loose box and object 1 a fixed ball.
    static void load_objects() {
        // The file counts objects from 1 and scripts from 0, so env_obj 2 is object 1 to a script.
        put_file("data/mod/things.zvm", "env_obj 1\npos 5 0 3\nmass 2\n"
                                        "env_obj 2\nshape sphere\npos -5 0 1\nflag 8\n");
        ASSERT_EQ(lua("run_cmd('set mod things.zvm') start_new_game()"), "");
    }

    // Calls every function that stays inside the match with every mix of two kinds of argument.
    static void call_everything_with_odd_arguments() {
        const std::set<std::string_view> leave_the_match = {"open_url", "open_menu", "run_tutorial",
                                                            "export_mod", "screenshot"};
        for (const api_group group : api_groups()) {
            for (const api_function& function : group) {
                if (!leave_the_match.contains(function.name)) {
                    SCOPED_TRACE(function.name);
                    call_with_odd_arguments(function);
                }
            }
        }
    }

private:
    static void call_with_odd_arguments(const api_function& function) {
        // A function that needs 2 arguments is called with 2 to 5 of them. The first none, one or
        // two are 0, a valid index, so that the odd value can get past index checks and reach the
        // later arguments. pcall swallows the errors the functions raise, which are welcome here;
        // the empty result checks just that the chunk itself ran to its end.
        const int count = function.arguments.least + 3;
        EXPECT_EQ(lua("local f, most = " + std::string(function.name) + ", " + std::to_string(count) + R"(
            for _, odd in ipairs{0, 1, -1, 12, 1e-9, 9e5, 1e9, -2^31, 1e300, 0/0, "x", {}} do
                for zeros = 0, 2 do
                    local arguments = {}
                    for i = 1, most do arguments[i] = i <= zeros and 0 or odd end
                    for count = math.max(most - 3, 1), most do pcall(f, unpack(arguments, 1, count)) end
                end
            end)"),
                  "");
        // Odd values that were accepted may show their effect only when the physics moves, so a
        // short turn is played out. Without players there is no turn to run.
        if (player_count > 0) {
            lua("run_frames(2)");
            finish_turn();
        }
    }
};

TEST_F(ScriptApi, MistakesRaiseTheirMessages) {
    load_objects();
    // Object 2 does not exist but its index is in range, while 16 is past the range, so the two
    // give different messages. Messages are matched by their end because Lua can put the place of
    // the error in front.
    const std::pair<const char*, const char*> cases[] = {
        {"run_frames()", "Usage: run_frames(integer frames)"},
        {"run_frames(-1)", "frames out of range"},
        {"get_game_rules(1)", "Usage: rules = get_game_rules()\n"},
        {"set_camera_angle(1, 2)", "Usage: set_camera_angle(number angle)\n"},
        {"draw_box(1, 2, 3, 4, 5, 6, 7)", "rotation_y, rotation_z)\n"},
        {"echo({})", "Usage: echo(string message)\n"},
        {"set_rpg(0, 1, 2, 3)", "(number expected, got no value)"},
        {"get_body_info(2, 99)", "Player index out of range"},
        {"get_joint_radius(1, 20)", "joint index out of range"},
        {"get_grip_info(0, 10)", "invalid hand id"},
        {"set_joint_state(0, 0, 5)", "invalid joint state"},
        {"set_joint_radius(0, 0, 0)", "invalid radius"},
        {"set_body_pos(0, 0, 1, 0/0, 1)", "number out of range"},
        {"set_body_force(0, 0, 1e30, 0, 0)", "number out of range"},
        {"set_obj_mass(0, -1)", "number out of range"},
        {"set_obj_sides(0, 1, 0, 1)", "This function cannot take in 0 values"},
        {"get_obj_pos(16)", "index out of range\n"},
        {"get_obj_pos(2)", "Environment object does not exist\n"},
        {"get_obj_mass(2)", "Environment object does not exist"},
        {"get_blood_age(256)", "blood index out of range"},
        {"set_blood_color(0, 125)", "color index out of range"},
        {"get_spectator_info(0)", "player not a spectator"},
        {"get_chat_type(128)", "message index out of range"},
        {"draw_text('a', 0, 0)", "there is no window yet"},
    };
    for (const auto& [chunk, message] : cases) {
        EXPECT_THAT(lua(chunk), EndsWith(message)) << chunk;
    }
    // The refused calls left no trace: the mass is still the one from the file, the sides are
    // untouched, and the mod has not become custom_creation as it does after a change that is
    // accepted.
    EXPECT_EQ(lua("return get_obj_mass(0), get_game_rules().mod, get_obj_sides(0)"),
              "2 things.zvm 0.5 0.5 0.5");
}

TEST_F(ScriptApi, GettersShowWhatSettersDid) {
    load_objects();
    // The results cover what a setter refuses or bends as well as what it takes. The second
    // set_body_sides, with -1, is ignored, so 0.25 stays. The 999 given to set_rpg reads back as
    // 0, and so does 0.9 given to set_obj_vis. The fixed ball keeps mass 0 whatever is set, and
    // set_ghost(9) leaves the 2. An unknown option returns nothing, so three get_option calls give
    // two results.
    const std::pair<const char*, const char*> cases[] = {
        {"set_joint_state(1, 5, 2) local j = get_joint_info(1, 5) return j.state, j.screen_state, j.name, j.mod_name",
         "2 RAISING R_SHOULDER r_shoulder"},
        {"set_grip_info(0, 12, 1) return get_grip_info(0, 12), get_grip_info(0, 11), get_grip_lock(0, 12)",
         "1 0 -1"},
        {"set_body_pos(1, 4, 1, 2, 3) local b = get_body_info(1, 4) return b.name, b.mod_name, b.pos.y, b.rot.r15",
         "THORAX groin 2 1"},
        {"set_body_sides(0, 1, 0.5, 0.25, 1) set_body_sides(0, 1, -1, 2, 2) return get_body_info(0, 1).sides.y",
         "0.25"},
        {"set_joint_radius(0, 3, 0.5) return get_joint_radius(0, 3), get_game_rules().mod",
         "0.5 custom_creation"},
        {"set_rpg(1, 10, 20, 30, 40, 50, 999) local r = get_rpg_info(1) return r.strength, r.speed, r.endurance, r.x, r.z",
         "10 20 30 40 0"},
        {"set_obj_pos(1, 4, 5, 6) return get_obj_pos(1)", "4 5 6"},
        {"set_obj_mass(0, 4) set_obj_mass(1, 4) return get_obj_mass(0), get_obj_mass(1), get_obj_angular_vel(1)",
         "4 0 0 0 0"},
        {"set_obj_vis(0, 0.9) set_obj_bounce(0, 0.5) return get_obj_vis(0), get_obj_bounce(0), #get_obj_rot(0)",
         "0 0.5 16"},
        {"set_joint_color(0, 5, 6) local c = get_joint_color(0, 19).joint return c.relax, c.force", "5 6"},
        {"set_camera_angle(-5) return get_camera_info().other.angle", "360"},
        {"set_option('hud', 7) set_option('shaders', 1) return get_option('hud'), get_option('shaders'), get_option('x')",
         "7 0"},
        {"select_player(1) set_ghost(2) set_ghost(9) return get_world_state().selected_player, get_ghost()",
         "1 2"},
        {"chat_input_activate() local was = chat_input_is_active() chat_input_clear() return was, chat_input_is_active()",
         "true false"},
    };
    for (const auto& [chunk, results] : cases) {
        EXPECT_EQ(lua(chunk), results) << chunk;
    }
}

TEST_F(ScriptApi, AnIndicatedJointShowsBlueAndKeepsItsOwnForceColor) {
    lua("set_joint_color(0, 5, 6) indicate_joint(0, 3, 1)");
    // The blue affects just what is shown. The stored force colour stays 6, so scripts still read
    // it and it comes back when the joint is no longer indicated.
    EXPECT_EQ(shown_force_color(players[0].customs, 3), color_neptune);
    EXPECT_EQ(lua("return get_joint_color(0, 3).joint.force"), "6");
    lua("indicate_joint(0, 3, 0)");
    EXPECT_EQ(shown_force_color(players[0].customs, 3), 6);
}

TEST_F(ScriptApi, ATornJointBleedsAndIgnoresItsState) {
    lua("dismember_joint(1, JOINTS.R_ELBOW) set_body_force(1, BODYPARTS.R_TRICEPS, 0, 0, 50) run_frames(30)");
    // run_frames just begins the turn and finish_turn simulates it, so at this point the match is
    // unfrozen with its 30 frames still to go.
    EXPECT_EQ(lua("return is_game_frozen()"), "0");
    finish_turn();
    EXPECT_EQ(
        lua("return get_world_state().match_frame, get_joint_dismember(1, 6), get_joint_fracture(1, 6)"),
        "30 true false");
    EXPECT_EQ(lua("set_joint_state(1, 6, 1) return get_joint_info(1, 6).state == 1"), "false");
    EXPECT_EQ(lua("return get_blood_age(get_active_bloods()[0]) > 0"), "true");
    // A drop is told where its body is, however far it has shrunk.
    const std::string drop = lua("return get_active_bloods()[0]");
    const blood_drop& bled = blood_drops[std::stoul(drop)];
    ASSERT_LT(bled.size, 0.09f);
    EXPECT_NEAR(std::stod(lua("return select(3, get_blood_pos(" + drop + "))")), body_position(bled.body).z,
                1e-9);
    // A new blood colour is for the drops still to come; one already spilt keeps its own.
    const int spilt_color = bled.color_id;
    // The new colour has to differ from the spilt one, or the last check would pass even if the
    // drop were recoloured.
    const int new_color = spilt_color == color_black ? color_white : color_black;
    lua("set_blood_color(" + std::to_string(bled.player) + ", " + std::to_string(new_color) + ")");
    EXPECT_EQ(players[bled.player].customs.blood_color, new_color);
    EXPECT_EQ(bled.color_id, spilt_color);
}

TEST_F(ScriptApi, WithoutATimeLimitAFinishedMatchIsLeftToTheScript) {
    lua("run_cmd('set matchframes 5') start_new_game() set_gameover_timelimit(-1) step_game()");
    // With a limit of -1 the end of the match must not call result_reached, so any call fails the
    // test; game_over still has to be set.
    on_match.result_reached = [] { ADD_FAILURE(); };
    finish_turn();
    EXPECT_TRUE(world.game_over);
}

TEST_F(ScriptApi, ListsTheRoom) {
    bout_list[0].name = "ann";
    // Scripts get qi as games_played, and num_bouts, set below, decides how many bouts they see.
    bout_list[0].qi = 12;
    game.num_bouts = 1;
    read_spectator_list(spectator_names[0], "bob\tcy\n");
    EXPECT_EQ(lua("return #get_bouts(), get_bout_info(0).games_played, unpack(get_spectators())"),
              "1 12 bob cy");
}

TEST_F(ScriptApi, TheShippedClassicModIsTheBuiltInWorld) {
    EXPECT_EQ(lua("export_mod('before.zvm') init_mod_world() export_mod('after.zvm')"), "");
    // Two files that were never written could compare equal, so the first must have content.
    EXPECT_NE(file_bytes("before.zvm"), "");
    EXPECT_EQ(file_bytes("before.zvm"), file_bytes("after.zvm"));
}

TEST_F(ScriptApi, AJointIsShownAtItsHingeOrWhereItWasTornOff) {
    const gl_window window(64, 64);
    init_graphics();
    // The spheres of a turned body's later joints lie off their hinges.
    put_file("data/mod/turned.zvm", "body r_thigh\nrot 0 0 60\n");
    ASSERT_EQ(lua("run_cmd('set mod turned.zvm') start_new_game()"), "");
    // Looks for a joint whose sphere is off its hinge, since for the others both places are the
    // same and the test could not tell them apart.
    const auto shifted =
        std::ranges::find_if(players[0].sphere_shift, [](dvec3 shift) { return shift != dvec3{}; });
    ASSERT_NE(shifted, players[0].sphere_shift.end());
    const int joint = static_cast<int>(shifted - players[0].sphere_shift.begin());
    const auto seen = [&] {
        dvec3 place;
        std::istringstream(lua("return get_joint_screen_pos(0, " + std::to_string(joint) + ")")) >> place.x >>
            place.y >> place.z;
        return place;
    };
    EXPECT_THAT(seen(), IsNear(project_to_screen(hinge_anchor(players[0].hinges[joint])), 1e-6));

    const auto sphere = [&] { return project_to_screen(geom_world_pos(players[0].joint_geoms[joint])); };
    // The two places must really differ on screen, or the check after the tear would prove
    // nothing.
    EXPECT_THAT(seen(), testing::Not(IsNear(sphere(), 1e-3)));
    joint_dismember(players[0], joint);
    EXPECT_THAT(seen(), IsNear(sphere(), 1e-6));
    destroy_graphics();
}

TEST_F(ScriptApi, NoFunctionCrashesBeforeThereIsAWorld) {
    // With the world gone, the functions have to return or raise an error whatever index they are
    // given. The turn that otherwise follows the calls is skipped while player_count is 0.
    destroy_world();
    call_everything_with_odd_arguments();
}

TEST_F(ScriptApi, AScreenshotSaysWhatCameOfIt) {
    const gl_window window(64, 64);
    init_graphics();
    // A file where a folder is wanted keeps both writers from saving.
    put_file("screenshots/taken", "");
    // The second argument picks the writer, and failure is told differently by each. Without it
    // success is 0 and failure -1; with 1 success is 0 as well but failure is 1; and 2 gives -1.
    const std::pair<const char*, const char*> cases[] = {
        {"screenshot('shot.bmp')", "0"},        {"screenshot('shot.ppm', 1)", "0"},
        {"screenshot('taken/shot.bmp')", "-1"}, {"screenshot('taken/shot.ppm', 1)", "1"},
        {"screenshot('shot.png', 2)", "-1"},
    };
    for (const auto& [call, result] : cases) {
        EXPECT_EQ(lua(std::string("return ") + call), result) << call;
    }
    EXPECT_THAT(file_bytes("screenshots/shot.ppm"), testing::StartsWith("P6\n64 64\n"));
    destroy_graphics();
}

TEST_F(ScriptApi, NoArgumentCrashesTheGame) {
    // The window and graphics let the drawing functions past their check for a window, so their
    // odd arguments are really put to use.
    const gl_window window(64, 64);
    init_graphics();
    load_objects();
    call_everything_with_odd_arguments();
    destroy_graphics();
}

} // namespace
} // namespace zv::test
