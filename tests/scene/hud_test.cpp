/*
 * Checks the texts and pictures the HUD gives for a known game state. The tests write that state
 * straight into globals such as game, world, players and bout_list, then compare returned strings
 * or render frames through staged_match and count the pixels that differ. enter_room() and seat()
 * put the local client into a multiplayer room and fill its queue. Steps within a test build on
 * the state left by earlier ones, so their order matters.
 */
#include "base/message_log.h"
#include "game/bouts/belts.h"
#include "game/bouts/bout_list.h"
#include "game/bouts/money.h"
#include "game/fighter/joint_control.h"
#include "net/game_server/client.h"
#include "render/draw_color.h"
#include "render/world_look.h"
#include "scene/events.h"
#include "scene/hud/banner.h"
#include "scene/hud/display_names.h"
#include "scene/hud/hints.h"
#include "scene/hud/hud_text.h"
#include "scene/text/text.h"
#include "staged_match.h"
#include "support/tcp_peer.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv::test {
namespace {

// Must differ from the ids 1 to 6 that the tests give to other clients.
constexpr int own_id = 7;

// Rows are written from 0 on and closed by an end marker: seat({1, 2}) fills rows 0 and 1 and ends
// the list at row 2. The marker is what lets a short queue follow a longer one.
void seat(std::initializer_list<int> ids) {
    int row = 0;
    for (const int id : ids) {
        bout_list_update(row++, {.id = id});
    }
    bout_list_update(row, {.id = end_of_bouts});
}

void enter_room(tcp_peer& server) {
    // A failed ASSERT leaves this helper but not the test that called it, so the game state below
    // would then stay unset.
    ASSERT_TRUE(net_connect_server(server.address()));
    game.game_type = play_mode::multi;
    game.replay_mode = replay_state::live;
    game.own_client_id = own_id;
}

TEST(Hints, LeadANewcomerThroughAFreePlayMatch) {
    EXPECT_EQ(hint_text(), "Press the SPACEBAR to Play!");
    // From here on a step changes one thing and keeps the rest, so the later hints also show which
    // state wins: game_over counts although the world is still unfrozen.
    game.replay_mode = replay_state::live;
    EXPECT_EQ(hint_text(), "Click to Select Player");
    game.selected_player = 0;
    EXPECT_EQ(hint_text(), "Hit SPACE when ready with move");
    world_unfreeze();
    EXPECT_EQ(hint_text(), "");
    world.game_over = true;
    EXPECT_EQ(hint_text(), "Press the SPACEBAR for REPLAY");
    game.replay_mode = replay_state::playing;
    EXPECT_EQ(hint_text(), "SPACEBAR - New Game   ;   F - Save Replay");
}

TEST(Hints, SayWhatARoomIsWaitingFor) {
    staged_match match;
    tcp_peer server;
    enter_room(server);
    // The own id is missing from the list, which makes this client a spectator.
    seat({1, 2});
    EXPECT_EQ(hint_text(), "SPECTATOR");
    // The first two rows are the fighters, so the queue starts at the third: client 3 is #1 and
    // the own client, in the fourth row, is #2.
    seat({1, 2, 3, own_id});
    EXPECT_EQ(hint_text(), "Waiting for your turn: #2 in queue");
    seat({own_id});
    EXPECT_EQ(hint_text(), "Waiting for Opponent");
    seat({own_id, 2});
    EXPECT_EQ(hint_text(), "");

    game.selected_player = game.own_slot = 0;
    game.selected_joint = joint_l_shoulder;
    joint_set_state(0, joint_l_shoulder, motor_state::back);
    EXPECT_EQ(feedback_text(), "RAISING LEFT SHOULDER");
    // Being ready changes both texts: the hint now speaks of the other player, and the joint
    // feedback falls silent although the joint is still selected.
    players[0].ready = true;
    EXPECT_EQ(hint_text(), "Waiting for Other Player");
    EXPECT_EQ(feedback_text(), "");
}

TEST(Names, BeltsRanksAndTitlesAreSpelledOut) {
    // The player's own belt name is set from the start but shows only after the qi reaches the
    // custom row. Until then the line says White Belt.
    players[0].customs.belt_name = "Paper";
    EXPECT_EQ(belt_line(0), "White Belt, Unranked");
    bout_list[0].rank = 12;
    EXPECT_EQ(belt_line(0), "White Belt, Rank 12");
    // Zero is a rank like any other and is printed; it does not read as Unranked.
    bout_list[0].rank = 0;
    bout_list[0].qi = belt_min_qi(custom_belt_row);
    EXPECT_EQ(belt_line(0), "Paper Belt, Rank 0");

    // Stars are given for ranks up to 15. A negative rank yields an empty string, and 16 is the
    // first to get the word instead.
    EXPECT_STREQ(rank_stars(-3), "");
    EXPECT_EQ(rank_stars(15), std::string(15, '*'));
    EXPECT_STREQ(rank_stars(16), "MANY");
    // joint_count is one past the last joint, so this asks for a name that does not exist and must
    // get an empty string.
    EXPECT_STREQ(joint_display_name(joint_count), "");
}

TEST(Banner, ShowsFullyUntilItsLastSecondAndThenFadesAway) {
    staged_match match;
    const screen_picture without = match.look();
    hud_show_banner({"ROUND ONE"}, {.seconds = 3});
    const screen_picture fresh = match.look();
    EXPECT_GT(differing_pixels(fresh, without), 100);

    // Ticks are milliseconds. Of the 3 seconds, 2000 leave the banner untouched, 2500 put it
    // halfway through its fading second, and 3001 are just past its end.
    game.frame_tick += 2000;
    EXPECT_EQ(differing_pixels(match.look(), fresh), 0);
    game.frame_tick += 500;
    EXPECT_GT(differing_pixels(match.look(), fresh), 100);
    EXPECT_GT(differing_pixels(match.look(), without), 100);
    game.frame_tick += 501;
    EXPECT_EQ(differing_pixels(match.look(), without), 0);
}

TEST(Banner, KeepsTheTextColourInUseWhenItWasShown) {
    staged_match match;
    // Red sets the menu's text colour apart from the in-game one, so that a change of colour shows
    // up in the pixels.
    color_table[color_menu_text].rgb = {1, 0, 0};
    hud_show_banner({"ROUND ONE"});
    const screen_picture in_game_colors = match.look();
    use_menu_text_colors();
    hud_show_banner({"ROUND ONE"});
    EXPECT_GT(differing_pixels(match.look(), in_game_colors), 100);
}

TEST(Banner, PausesOnlyARunningGame) {
    // The hook is a toggle, as a second call would set the game running again. The loop below
    // therefore shows two pausing banners in a row: the second must leave the paused game alone.
    on_scene.pause_wanted = [] { world.game_paused = !world.game_paused; };
    world_unfreeze();
    hud_show_banner({"go on"});
    EXPECT_FALSE(world.game_paused);
    for (int i = 0; i < 2; ++i) {
        hud_show_banner({"wait"}, {.pause = true});
        EXPECT_TRUE(world.game_paused);
    }
}

TEST(Banner, PinsTheFightersOnlyOnceTheirPairingIsOnShow) {
    clear_bout_list();
    world.num_players = max_fighters;
    // With no pairing in the list there is nothing to show, and this call must not pin the
    // fighters: the seating that follows still reaches players[1].
    show_fight_name();
    EXPECT_EQ(hud_banner_line(0), "");
    seat({3, 4});
    EXPECT_EQ(players[1].client_id, 4);

    bout_list[0].name = "ann";
    bout_list[1].name = "bob";
    show_fight_name();
    EXPECT_EQ(hud_banner_line(2), "bob");
    // The pairing has been shown by now, so a new queue no longer changes who is fighting, and
    // client 4 stays in place.
    seat({5, 6});
    EXPECT_EQ(players[1].client_id, 4);
    // The flag is global and would keep the fighters pinned in whatever test runs next.
    game.fight_name_shown = false;
    clear_bout_list();
}

TEST(Hud, EachOptionSwitchesItsOwnPartAndTheHudOptionAll) {
    staged_match match;
    tcp_peer server;
    enter_room(server);
    seat({own_id, 2});
    bout_list[0].name = "ada";
    game.selected_player = game.own_slot = 0;
    game.selected_joint = joint_neck;
    // These settings give the parts something to draw; a part with no content would look the same
    // switched on as off.
    world.ghost_mode_row = 1;
    money_info.received = true;
    players[0].customs.portrait = 1;
    set_player_emote(1, "ouch", 5);
    hud_show_banner({"FIGHT"});
    camera_reset_view(45, 7);

    const opt parts[] = {opt::score, opt::timer,       opt::feedback,  opt::name,  opt::message,
                         opt::chat,  opt::avatar,      opt::altimeter, opt::debug, opt::money,
                         opt::emote, opt::speedometer, opt::equipment};
    for (const opt part : parts) {
        set_option(part, 0);
    }
    // The reference has all the listed parts off, so a difference from it comes from the one part
    // switched on.
    const screen_picture bare = match.look();
    for (const opt part : parts) {
        set_option(part, 1);
        chat_changed = true;
        EXPECT_GT(differing_pixels(match.look(), bare), 20) << option_row(part).name;
        set_option(opt::hud, 0);
        // With the HUD option off the picture must equal the bare one, except for the avatar,
        // which has to stay visible.
        EXPECT_EQ(differing_pixels(match.look(), bare) == 0, part != opt::avatar) << option_row(part).name;
        // Both switches go back before the next part, or that part would be compared with a
        // picture that is no longer bare.
        set_option(opt::hud, 1);
        set_option(part, 0);
    }
}

TEST(HudText, TitleAndBottomLineStandInTheirColours) {
    staged_match match;
    const auto picture_of = [&](auto draw) {
        begin_frame();
        begin_2d();
        draw();
        end_2d();
        return match.window().picture();
    };
    const auto in_color = [](int color, float alpha, int font, float y, float dx) {
        set_color_id_alpha(color, alpha);
        text_draw_centered_offset(font, y, "HELLO", dx);
    };
    const text_color_set& colors = hud_text_colors();
    // A background colour that differs from the window's, so that anything drawn in it shows.
    constexpr int text_background = 17;
    // Kept as a copy, since set_background replaces the value and the last line of the test has to
    // put it back.
    const vec3 background = *get_shader(text_background);
    set_background(text_background, {1, 0, 0});
    const auto bottom = static_cast<float>(window_height() - 30);
    const struct {
        const char* name;
        std::function<void()> drawn;
        std::function<void()> expected;
    } cases[] = {
        {"bottom line", [] { hud_bottom_line("HELLO"); },
         [&] { in_color(colors.text, 1, font_medium, bottom, 0); }},
        {"title", [] { hud_title("HELLO"); },
         [&] {
             // The half-clear copy lies 2 pixels right of and below the text and is drawn first,
             // so that the text covers it where they overlap.
             in_color(colors.selection, 0.6f, font_big, 32, 2);
             in_color(colors.text, 1, font_big, 30, 0);
         }},
    };
    for (const auto& [name, drawn, expected] : cases) {
        EXPECT_EQ(differing_pixels(picture_of(drawn), picture_of(expected)), 0) << name;
    }
    set_background(text_background, background);
}

TEST(WrappedText, BreaksAtSpacesAndInsideLongWordsAndStaysInItsBox) {
    staged_match match;
    const auto picture_of = [&](auto draw) {
        begin_frame();
        begin_2d();
        set_color_id(color_black);
        draw();
        end_2d();
        return match.window().picture();
    };
    // All digits are equally wide; the box holds ten of them and three lines.
    const text_box box{10, 10, text_width(font_small, "0123456789") + 1, 70, 20};
    // A line is filled with whole words while they fit: "0123 4567" is nine wide, and another word
    // would make fourteen. A word of 12 digits is kept whole, one of 25 is cut after 21, and in
    // the last row the fourth line is dropped.
    const struct {
        std::string_view text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"012 345", {"012 345"}},
        {"0123 4567 0123 4567 89", {"0123 4567", "0123 4567", "89"}},
        {"012345 678901", {"012345", "678901"}},
        {"012345678901 23", {"012345678901", "23"}},
        {"0123456789012345678901234", {"012345678901234567890", "1234"}},
        {"111111 222222 333333 444444", {"111111", "222222", "333333"}},
    };
    for (const auto& one : cases) {
        const screen_picture expected = picture_of([&] {
            float y = box.y;
            for (const std::string_view line : one.lines) {
                text_draw(font_small, box.x, y, line);
                y += box.line_step;
            }
        });
        const screen_picture drawn = picture_of([&] { draw_boxed_text_utf8(one.text, font_small, box); });
        EXPECT_EQ(differing_pixels(drawn, expected), 0) << one.text;
    }
}

} // namespace
} // namespace zv::test
