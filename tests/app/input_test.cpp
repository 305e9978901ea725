/*
 * Feeds key events and mouse rays to the input code and checks what they do to the selection, the
 * joints, the turn and the open screen. Rays are aimed at the geoms of the fighters, so a test
 * needs no real mouse. Some keys act on the press and others on the release, which is why tests
 * send the two apart where the difference counts.
 */
#include "app/input/keyboard.h"

#include "app/events.h"
#include "app/input/input_state.h"
#include "app/input/picking.h"
#include "app/screens/screen_state.h"
#include "base/options.h"
#include "game/fighter/grips.h"
#include "game/fighter/joint_control.h"
#include "game/physics/geoms.h"
#include "scene/camera/controls.h"
#include "support/app_fixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace zv::test {
namespace {

class Input : public app_fixture {
protected:
    // The setting is global and would otherwise stay in force for the tests that follow.
    ~Input() override { player_pick_disabled = no_player; }

    // Both events carry the modifiers, since an action on release goes by those held at that
    // moment.
    static void tap(SDLKey key, SDLMod modifiers = KMOD_NONE) {
        key_event({.sym = key, .mod = modifiers}, true);
        key_event({.sym = key, .mod = modifiers}, false);
    }

    // From straight above, where nothing covers an outstretched arm.
    static mouse_ray ray_at(dGeomID geom) {
        const dvec3 point = geom_world_pos(geom);
        return {point + dvec3{0, 0, 5}, point};
    }

    static mouse_ray elbow(int slot) { return ray_at(players[slot].joint_geoms[joint_r_elbow]); }
    static motor_state elbow_state() { return joint_get_state(players[0], joint_r_elbow); }
};

TEST_F(Input, ClicksSelectAndSteerAFighter) {
    // Fighter 1 cannot be picked now, so the click on its elbow selects nobody.
    player_pick_disabled = 1;
    pick_joint(pick_action::click, elbow(1));
    EXPECT_EQ(game.selected_player, no_player);

    pick_joint(pick_action::click, elbow(0));
    EXPECT_EQ(game.selected_player, 0);
    EXPECT_EQ(elbow_state(), motor_state::forward);
    EXPECT_TRUE(is_previewing());
    pick_joint(pick_action::click, elbow(0));
    EXPECT_EQ(elbow_state(), motor_state::back);
    // With this setting the click goes to hold, where the clicks before went to forward and back.
    set_option(opt::mousebuttons, 1);
    pick_joint(pick_action::click, elbow(0));
    EXPECT_EQ(elbow_state(), motor_state::hold);

    pick_joint(pick_action::click, ray_at(players[0].joint_geoms[joint_l_elbow]));
    EXPECT_EQ(joint_get_state(players[0], joint_l_elbow), motor_state::relax)
        << "the first click only selects";

    pick_joint(pick_action::click, ray_at(players[0].body_geoms[body_l_hand]));
    EXPECT_EQ(pick_kind(), pick_target::hand);
    EXPECT_TRUE(hand_will_grip(players[0], hand_left));

    // Points straight up and meets nothing, so it counts as a click on the background.
    const mouse_ray sky = {{9, 9, 9}, {9, 9, 10}};
    for (const int keeps : {0, 2}) {
        set_option(opt::backgroundclick, keeps);
        pick_joint(pick_action::click, sky);
        EXPECT_EQ(game.selected_player, 0) << "backgroundclick " << keeps;
    }
    set_option(opt::backgroundclick, 1);
    pick_joint(pick_action::click, sky);
    EXPECT_EQ(game.selected_player, no_player);

    set_option(opt::zorv, 0);
    pick_joint(pick_action::click, elbow(0));
    EXPECT_EQ(game.selected_player, no_player);
}

TEST_F(Input, OnlyTheSelectedFightersHandGripsAndNotThroughItsWrist) {
    pick_joint(pick_action::click, ray_at(players[1].body_geoms[body_r_hand]));
    EXPECT_EQ(game.selected_player, 1);
    EXPECT_EQ(pick_kind(), pick_target::nothing) << "another fighter's hand only selects the fighter";
    EXPECT_FALSE(hand_will_grip(players[1], hand_right));

    // Along the forearm from beyond the hand, which lies nearer than its wrist.
    const dvec3 hand = geom_world_pos(players[1].body_geoms[body_l_hand]);
    const dvec3 wrist = geom_world_pos(players[1].joint_geoms[joint_l_wrist]);
    // Starts three times the distance from wrist to hand beyond the hand, so the ray meets the
    // hand first; the wrist is picked all the same.
    pick_joint(pick_action::click, {hand + (hand - wrist) * 3.0, wrist});
    EXPECT_EQ(game.selected_joint, joint_l_wrist);
    EXPECT_EQ(pick_kind(), pick_target::joint);
    EXPECT_FALSE(hand_will_grip(players[1], hand_left));
}

TEST_F(Input, KeysChangeTheJointUnderTheMouseButNotDuringATurn) {
    set_selected_player(0);
    pick_joint(pick_action::hover, elbow(0));
    // z goes to forward and then to back. x and c both switch between hold and relax, whichever of
    // them was pressed before.
    const std::pair<SDLKey, motor_state> steps[] = {
        {SDLK_z, motor_state::forward}, {SDLK_z, motor_state::back}, {SDLK_x, motor_state::hold},
        {SDLK_c, motor_state::relax},   {SDLK_c, motor_state::hold}, {SDLK_x, motor_state::relax},
    };
    for (const auto& [key, state] : steps) {
        tap(key);
        EXPECT_EQ(elbow_state(), state) << static_cast<char>(key);
    }

    // A turn runs from here on, so z must leave the elbow relaxed, and the click must leave the
    // turn its 10 frames.
    tap(SDLK_SPACE);
    step_match();
    tap(SDLK_z);
    pick_joint(pick_action::click, elbow(1));
    finish_turn();
    EXPECT_EQ(elbow_state(), motor_state::relax);
    EXPECT_EQ(world.match_frame, 10) << "selecting the other fighter cut the turn short";

    // With shift held, space runs a single frame, from 10 to 11, and not a turn.
    tap(SDLK_SPACE, KMOD_LSHIFT);
    finish_turn();
    EXPECT_EQ(world.match_frame, 11);
}

TEST_F(Input, SpaceAfterTheMatchShowsItsReplayBeforeItStartsANewOne) {
    // Must be set before the match starts; it equals one turn, so a single turn ends the match.
    edit_rules.matchframes = 10;
    start_free_play();
    tap(SDLK_SPACE);
    finish_turn();
    ASSERT_TRUE(world.game_over);

    tap(SDLK_SPACE);
    // This press comes too soon after the first and leaves the replay running. Once frame_tick has
    // gone on by 3001, a press ends it.
    tap(SDLK_SPACE);
    EXPECT_TRUE(is_replaying());
    game.frame_tick += 3001;
    tap(SDLK_SPACE);
    EXPECT_FALSE(is_replaying());
}

TEST_F(Input, ScriptsHearAHeldKeyOnceAndMaySwallowKeys) {
    // Static, so that the lambda can count without a capture.
    static int presses = 0;
    on_script.key = [](int key, bool down) {
        presses += down;
        return key == SDLK_SPACE;
    };
    key_event({.sym = SDLK_w}, true);
    // A second press with no release between them is what a held key sends; the script is not
    // called for it.
    key_event({.sym = SDLK_w}, true);
    EXPECT_EQ(presses, 1);
    EXPECT_NE(camera_key_bits, 0);
    key_event({.sym = SDLK_w}, false);
    EXPECT_EQ(camera_key_bits, 0);

    tap(SDLK_SPACE);
    EXPECT_FALSE(is_simulating());
}

TEST_F(Input, TheKeyThatClosesAWindowDoesNothingInTheGame) {
    enter_screen_state(screen_state::mods);
    key_event({.sym = SDLK_RETURN}, true);
    // The window closes while the key is down. In the game, a tap of return opens the chat bar, so
    // this release must do nothing.
    close_mods();
    key_event({.sym = SDLK_RETURN}, false);
    EXPECT_EQ(get_current_screen_state(), screen_state::game);
}

TEST_F(Input, ScriptsHearTheReleaseOfAKeyThatLedBackIntoTheGame) {
    static std::vector<int> releases;
    releases.clear();
    on_script.key = [](int key, bool down) {
        if (!down) {
            releases.push_back(key);
        }
        return false;
    };
    tap(SDLK_RETURN);
    EXPECT_EQ(get_current_screen_state(), screen_state::chat_bar);
    tap(SDLK_RETURN);
    // The first escape leads from the replays to the game and the second on to the main menu, yet
    // one release of escape is recorded.
    enter_screen_state(screen_state::replays);
    tap(SDLK_ESCAPE);
    tap(SDLK_ESCAPE);
    EXPECT_EQ(get_current_screen_state(), screen_state::main_menu);
    EXPECT_THAT(releases, testing::ElementsAre(SDLK_RETURN, SDLK_ESCAPE));
}

TEST_F(Input, AKeyActsWithTheModifiersHeldWhenItIsLetGo) {
    // Control held for the press alone does nothing; held for the release alone, it opens the
    // mods.
    key_event({.sym = SDLK_m, .mod = KMOD_LCTRL}, true);
    key_event({.sym = SDLK_m}, false);
    EXPECT_EQ(get_current_screen_state(), screen_state::game);
    key_event({.sym = SDLK_m}, true);
    key_event({.sym = SDLK_m, .mod = KMOD_LCTRL}, false);
    EXPECT_EQ(get_current_screen_state(), screen_state::mods);
}

TEST_F(Input, EscapeLeadsBackOneScreen) {
    using enum screen_state;
    const std::pair<screen_state, screen_state> cases[] = {
        {chat_bar, main_menu}, {main_menu, game},          {setup, setup_menu}, {setup_menu, main_menu},
        {registration, login}, {create_room, multiplayer}, {replays, game},     {about, game},
    };
    for (const auto& [from, to] : cases) {
        enter_screen_state(from);
        tap(SDLK_ESCAPE);
        EXPECT_EQ(get_current_screen_state(), to) << static_cast<int>(from);
    }
    // Escape from create_room did reach multiplayer, but entering it this way ends at the login.
    enter_screen_state(multiplayer);
    EXPECT_EQ(get_current_screen_state(), login) << "nobody is logged in";
}

} // namespace
} // namespace zv::test
