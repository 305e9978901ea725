/*
 * Plays the lessons in the running program and checks what they lead to. Most actions go through
 * `do_step`, which remembers the number of the current step, acts, and waits for the number to
 * change; an action passed to it therefore has to complete the step at hand. Where no step should
 * end, the tests call `game.press` or `take_turn` directly. Free play is started before each test,
 * and afterwards the log must hold no script error.
 */
#include "support/running_game.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Does what the lesson's card says, with the mouse and the keys.
class Lessons : public testing::Test {
protected:
    void SetUp() override { game.start_free_play(); }
    void TearDown() override { EXPECT_THAT(game.diagnostics(), Not(HasSubstr("Lua script error"))); }

    // Waiting for step 1 matters because `do_step` compares against the number it finds, which
    // must already belong to this lesson.
    void start_lesson(int entry) {
        game.lua("run_tutorial(" + std::to_string(entry) + ")");
        game.wait_until("lesson.number == 1");
    }

    int whole(const std::string& expression) { return static_cast<int>(game.number(expression)); }

    // Runs `act`, and waits for the lesson to move on.
    void do_step(const auto& act) {
        // Read before acting, since the lesson may move on at once. The wait asks for a different
        // number, not a higher one, because the last step of a lesson can lead to step 1 of the
        // next.
        const int step = whole("lesson.number");
        act();
        game.wait_until("lesson.number ~= " + std::to_string(step));
    }

    void press(const std::string& key) {
        do_step([&] { game.press(key); });
    }

    void take_turns(int count) {
        // All turns belong to one step: the wait for the lesson comes after the last of them.
        do_step([&] {
            for (int turn = 0; turn < count; ++turn) {
                take_turn();
            }
        });
    }

    void take_turn() {
        game.press("space");
        // The game freezes again when the turn has been played, ready for the next one.
        game.wait_until("is_game_frozen() == 1");
    }

    // Points at the middle of each ring, and clicks or presses the key until its line turns green.
    void follow_rings(const std::string& key = {}) {
        do_step([&] {
            // Ring positions are of no use while the view is still turning.
            game.wait_until("not lesson.turning_to");
            const int count = whole("#lesson.tasks");
            // Meeting the last ring moves the lesson on and may replace its list. The global keeps
            // the old one, so that `met` is still asked of the ring just followed.
            game.lua("tasks = lesson.tasks");
            for (int task = 1; task <= count; ++task) {
                follow_ring("tasks[" + std::to_string(task) + "]", key);
            }
        });
    }

    running_game game;

private:
    void follow_ring(const std::string& task, const std::string& key) {
        // Asks before acting, so a ring that is already met gets no click, which could move the
        // joint past the wanted state. After eight tries the exception names the task instead of
        // letting the test run on for ever.
        for (int tries = 0; game.lua("return " + task + ".met()") != "true"; ++tries) {
            if (tries == 8) {
                throw std::runtime_error("cannot reach " + game.lua("return " + task + ".label"));
            }
            const int x = whole(task + ".x");
            const int y = whole(task + ".y");
            // The mouse is moved in both cases, because a key acts on the joint that it points at.
            game.move_mouse(x, y);
            key.empty() ? game.click(x, y) : game.press(key);
        }
    }
};

TEST_F(Lessons, KeepTheCameraThatTheirScriptSets) {
    // Entry 2 runs this script, here cut down to one camera call, so an angle of 10 after three
    // frames means that the start of the lesson left it alone.
    put_file("data/script/tutorial/tutorial7.lua", "set_camera_angle(10)\n");
    game.lua("set_option('smoothcam', 0) run_tutorial(2)");
    game.wait_frames(3);
    EXPECT_EQ(game.number("get_camera_info().other.angle"), 10);
}

TEST_F(Lessons, TheTutorialEndsInAPunchAndLeadsToBasicTraining) {
    start_lesson(1);
    // Sent past the fixture's own `press`, which would wait for a step that must not end here.
    game.press("space");
    EXPECT_EQ(whole("get_world_state().match_frame"), 0) << "time ran before the lesson allowed it";
    do_step([&] {
        // The hook refreshes the globals x and y with every drawn frame; two frames make sure that
        // they are set before they are read.
        game.lua("add_hook('draw3d', 'test', function() x, y = get_body_screen_pos(0, BODYPARTS.HEAD) end)");
        game.wait_frames(2);
        game.click(whole("x"), whole("y"));
    });
    press("c");
    follow_rings("x");
    follow_rings("x");
    follow_rings();
    follow_rings();
    take_turns(3);
    EXPECT_GT(game.number("get_player_info(1).injury"), 3000);
    press("space");
    // The last press has left the tutorial, so the number is back at 1 and the label belongs to
    // the next lesson.
    EXPECT_EQ(game.lua("return lesson.number, lesson.tasks[1].label"), "1 Abs: extending");
}

TEST_F(Lessons, BasicTrainingsPunchKickAndGrabLand) {
    start_lesson(2);
    // Both blows take the same course: rings, two turns, rings, three turns. The injury is read
    // before the space bar moves the lesson on.
    for (const char* blow : {"punch", "kick"}) {
        follow_rings();
        take_turns(2);
        follow_rings();
        take_turns(3);
        EXPECT_GT(game.number("get_player_info(1).injury"), 10000) << blow;
        press("space");
    }
    follow_rings();
    follow_rings();
    take_turns(2);
    // The inner parentheses cut the Lua call down to its first result.
    EXPECT_EQ(game.lua("return (get_grip_lock(0, BODYPARTS.R_HAND))"), "1");
    press("space");
}

TEST_F(Lessons, AdvancedMovesTakeTheHeadOffAndLeadToTheChallenge) {
    start_lesson(3);
    // The number of turns that follows each of the three sets of rings.
    for (const int turns : {2, 1, 4}) {
        follow_rings();
        take_turns(turns);
    }
    EXPECT_EQ(game.lua("return get_joint_dismember(1, JOINTS.NECK)"), "true");
    press("r");
    press("e");
    press("space");
    EXPECT_EQ(game.lua("return lesson.finished, get_errno()"), "true 0");
}

TEST_F(Lessons, FreePlayEndsALessonAndBringsBackTheUsersRules) {
    game.command("set turnframes 7,9");
    game.command("set gravity 0 0 -1");
    start_lesson(2);
    // The lesson plays by its own 10 frames a turn, although the user has asked for 7 and 9. Back
    // in free play, the first turn must end at frame 7.
    EXPECT_EQ(game.lua("return get_game_rules().turnframes"), "10");
    game.lua("open_menu(1)");
    take_turn();
    EXPECT_EQ(whole("get_world_state().match_frame"), 7);
    EXPECT_THAT(game.lua("return get_game_rules().gravity"), HasSubstr("-1"));
}

TEST_F(Lessons, UkeHurtsAnIdleOpponentUntilFreePlayIsChosen) {
    game.lua("run_tutorial(4)");
    game.press("ctrl+n");
    game.press("c");
    // The bound of 300 frames turns an opponent that never lands a blow into a failed expectation
    // below instead of an endless loop.
    while (game.number("get_player_info(0).injury") == 0 && whole("get_world_state().match_frame") < 300) {
        take_turn();
    }
    EXPECT_GT(game.number("get_player_info(0).injury"), 0);

    game.lua("open_menu(1)");
    take_turn();
    // The assertion runs in Lua for joints 0 to 19. A script that returns nothing yields an empty
    // string.
    EXPECT_EQ(game.lua("for joint = 0, 19 do assert(get_joint_info(1, joint).state == JOINT_STATE.HOLD) end"),
              "");
}

} // namespace
} // namespace zv::test
