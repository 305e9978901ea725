/*
 * Runs Lua in the real game and checks what its hooks hear, draw and change. Each test starts a
 * game of its own, so hooks and globals don't carry over from one to the next. A hook can't report
 * to the test directly: it leaves its findings in Lua globals, which later calls of lua, number or
 * wait_until read back. Input goes through the game's keys and mouse, so a wait is needed wherever
 * a hook has to run before the next step.
 */
#include "support/pictures.h"
#include "support/running_game.h"

#include <gmock/gmock.h>

#include <functional>

namespace zv::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Asks for a lead of 60 over both other channels instead of an exact colour, as the box is lit:
// 100 170 100 counts, 200 230 200 does not.
bool is_green(const screen_color& color) {
    return color.g > color.r + 60 && color.g > color.b + 60;
}

TEST(Scripting, AScriptPlaysAMatchDrawsAndTakesAScreenshot) {
    running_game game;
    // new_game sets the joints and takes the first step, and enter_freeze keeps stepping until the
    // match is over. Only then does end_game install the drawing hooks. ARG1 is the 40 typed after
    // the script's name, and the hooks are in place before start_new_game fires the first of them.
    put_file("data/script/match.lua", R"(
        set_event_hook("new_game", function()
            for _, joint in pairs(JOINTS) do
                set_joint_state(0, joint, JOINT_STATE.HOLD)
            end
            for _, joint in ipairs{JOINTS.ABS, JOINTS.R_AXILLA, JOINTS.R_ELBOW} do
                set_joint_state(0, joint, JOINT_STATE.BACK)
            end
            frames = 0
            step_game()
        end)
        set_event_hook("enter_frame", function() frames = frames + 1 end)
        set_event_hook("enter_freeze", step_game)
        set_event_hook("end_game", function(code)
            result = table.concat({code, get_world_state().winner, frames}, " ")
            set_event_hook("draw3d", function()
                set_color(0, 1, 0, 1)
                draw_box(1, 0.4, 0.4, 0.8, 0.8, 0.8, 0, 0, 30)
            end)
            set_event_hook("draw2d", function()
                set_color(0, 0, 1, 1)
                draw_quad(20, 200, 40, 40)
                saved = saved or screenshot("end.ppm", 1)
            end)
        end)
        run_cmd("set matchframes " .. ARG1)
        start_new_game())");
    game.start_free_play();
    game.type_line("/ls match.lua 40");
    // Zero counts as true in Lua, so a result of 0 from screenshot ends this wait and also stops
    // draw2d from saving again.
    game.wait_until("saved");

    // End code 0, winner 0 and 40 frames counted, followed by the 0 that screenshot returned.
    EXPECT_EQ(game.lua("return result, saved"), "0 0 40 0");
    EXPECT_THAT(file_bytes("screenshots/end.ppm"), StartsWith("P6"));
    const screen_picture picture = game.screenshot();
    // The middle of the quad, which covers 20 to 60 across and 200 to 240 down.
    EXPECT_THAT(picture.at(40, 220), LooksLike(0, 0, 255));
    EXPECT_GT(std::ranges::count_if(picture.pixels, is_green), 1000);
}

TEST(Scripting, TheUsersActionsFireTheirHooks) {
    running_game game;
    game.start_free_play();
    // Each hook strikes its own event from the table, so what is left at the end has not fired.
    // The draw3d hook keeps the places of head and knee up to date for the clicks.
    game.lua(R"(
        waiting = {}
        for event in ([[new_game leave_game enter_freeze exit_freeze key_up key_down mouse_button_up
                        mouse_button_down mouse_move player_select joint_select body_select]]):gmatch("%S+") do
            waiting[event] = true
            set_event_hook(event, function() waiting[event] = nil end)
        end
        set_event_hook("draw3d", function()
            head, knee = {get_body_screen_pos(0, BODYPARTS.HEAD)}, {get_joint_screen_pos(0, JOINTS.L_KNEE)}
        end))");
    // Screen places may have fractions, while the mouse takes whole pixels.
    const auto whole = [&](const char* expression) { return static_cast<int>(game.number(expression)); };
    game.press("ctrl+n");
    game.click(whole("head[1]"), whole("head[2]"));
    game.move_mouse(whole("knee[1]"), whole("knee[2]"));
    game.press("space");
    game.wait_until("is_game_frozen() == 1");
    // next gives nil for an empty table; otherwise the failure names an event that is still
    // waiting.
    EXPECT_EQ(game.lua("return next(waiting)"), "nil");
}

TEST(Scripting, AJointIsWhereTheScriptIsToldFromAnyHook) {
    running_game game;
    // A gliding camera could move the joint between the question and the click.
    game.start_free_play({"-smoothcam", "0"});
    game.lua(R"(
        function place(joint) return {get_joint_screen_pos(0, joint)} end
        set_event_hook("draw2d", function() in_draw2d = place(JOINTS.R_KNEE) end)
        set_event_hook("key_down", function() in_key_down = place(JOINTS.L_ELBOW) end))");
    struct asking {
        // The Lua global that holds the answer as a table of x and y.
        std::string seen;
        std::string joint;
        // Makes the script ask. It is empty for draw2d, which runs with the frames by itself.
        std::function<void()> ask;
    };
    const asking cases[] = {
        {"in_draw2d", "JOINTS.R_KNEE", [] {}},
        {"in_key_down", "JOINTS.L_ELBOW", [&] { game.press("y"); }},
        {"between_frames", "JOINTS.L_KNEE", [&] { game.lua("between_frames = place(JOINTS.L_KNEE)"); }},
    };
    for (const auto& [seen, joint, ask] : cases) {
        ask();
        const auto whole = [&](const char* axis) { return static_cast<int>(game.number(seen + axis)); };
        game.click(whole("[1]"), whole("[2]"));
        // Each case uses another joint, so a selection left from the case before can't pass for a
        // hit.
        EXPECT_EQ(game.lua("return get_world_state().selected_joint == " + joint), "true") << seen;
    }
}

TEST(Scripting, AScriptHearsOfAReleaseOnlyAfterItsPress) {
    running_game game;
    game.start_free_play();
    game.lua(R"(
        heard = ""
        set_event_hook("mouse_button_down", function(button) heard = heard .. "d" .. button .. " " end)
        set_event_hook("mouse_button_up", function(button) heard = heard .. "u" .. button .. " " end))");
    struct click_case {
        const char* opening_key; // opens a screen first, or nothing
        const char* closing_key;
        int x, y;
        running_game::mouse_button button;
        // What the hooks must have noted, with d for a press and u for a release. An empty text
        // also rules out a lone "u1", heard when the press went to a screen on top.
        const char* heard;
    };
    // The flame editor and the chat bar lie over the running game, where a click beside them is the game's.
    const click_case cases[] = {
        {"", "", 480, 270, running_game::left, "d1 u1 "},
        {"", "", 480, 270, running_game::middle, "d2 u2 "},
        {"", "", 480, 270, running_game::right, "d3 u3 "},
        {"", "", 480, 270, running_game::wheel_down, "d5 u5 "},
        {"ctrl+l", "ctrl+l", 150, 250, running_game::left, ""},
        {"t", "Return", 300, 470, running_game::left, ""},
        {"ctrl+g", "Escape", 480, 270, running_game::left, ""},
        {"Escape", "Escape", 480, 270, running_game::left, ""},
    };
    for (const auto& [opening_key, closing_key, x, y, button, heard] : cases) {
        if (*opening_key != '\0') {
            game.press(opening_key);
        }
        game.click(x, y, button);
        EXPECT_EQ(game.lua("return heard"), heard) << opening_key << " " << button;
        // Cleared here so that the next case starts from an empty record.
        game.lua("heard = ''");
        if (*closing_key != '\0') {
            game.press(closing_key);
        }
    }
}

TEST(Scripting, HooksMayPullTheGroundFromUnderTheFrame) {
    // Both drawing paths have to survive a restart, a new window size and a new script from within
    // a hook.
    for (const char* shaders : {"0", "1"}) {
        running_game game;
        // Put in front of the startup script, so that it runs before there is a match. pcall
        // catches the error and select keeps its message for the check below.
        put_file("data/script/startup.lua",
                 "early = select(2, pcall(start_new_game))\n" + file_bytes("data/script/startup.lua"));
        put_file("data/script/other.lua", "loaded = true");
        game.start_free_play({"-width", "320", "-height", "240", "-shaders", shaders});
        EXPECT_THAT(game.lua("return early"), HasSubstr("no match yet"));
        for (const std::string event : {"draw3d", "draw2d", "enter_frame"}) {
            // The mod is switched to the other one of two, so that each run is a real change.
            // Loading other.lua comes last, so loaded tells that the hook got through the steps
            // before it.
            game.lua("loaded = false step_game() set_event_hook('" + event + R"(', function()
                run_cmd("set mod " .. (get_game_rules().mod == "classic" and "gym.zvm" or "classic"))
                start_new_game()
                run_cmd("resolution 320 240")
                run_cmd("ls other.lua")
            end))");
            game.wait_until("loaded");
        }
        EXPECT_THAT(game.diagnostics(), Not(HasSubstr("Lua script error")));
    }
}

TEST(Scripting, TheShopTriesColoursOnAndTidiesUp) {
    running_game game;
    game.start_free_play();
    game.lua("open_menu(12)");
    // The shop runs its match for a while before it freezes; the clicks have to wait for that.
    game.wait_until("get_world_state().match_frame > 0 and is_game_frozen() == 1");
    game.click(100, 212); // Torso.
    game.click(96, 354);  // The third swatch.
    EXPECT_EQ(game.lua("return get_color_info(set_zorvshop(0).torso_color).name"), "acid");

    // Leaving the shop has to bring the hud and the second player back and drop the colour that
    // was tried on.
    game.lua("open_menu(1)");
    EXPECT_EQ(
        game.lua(
            "return get_option('hud'), get_world_state().num_players, set_zorvshop(0).torso_color ~= 26"),
        "1 2 true");
    EXPECT_THAT(game.diagnostics(), Not(HasSubstr("Lua script error")));
}

TEST(Scripting, TheKeyReminderGivesWayToAGame) {
    running_game game;
    game.start_free_play();
    // One pixel stands for the reminder: it has to change when the tutorial starts and be as
    // before after the space key.
    const screen_color plain = game.screenshot().at(16, 300);
    game.type_line("/ls tutorial/tutorial1.lua");
    EXPECT_NE(game.screenshot().at(16, 300), plain);
    game.press("space");
    EXPECT_EQ(game.screenshot().at(16, 300), plain);
}

} // namespace
} // namespace zv::test
