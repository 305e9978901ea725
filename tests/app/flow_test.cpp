/*
 * Follows a match through what begins, ends and shows it: the result banner, remembered rules,
 * batches sent to a server, replays, lessons, ghosts and the shop's trails. The tests call the
 * functions behind these and then read the global game, world and players or the messages. What
 * one step leaves in that state is what the next one builds on, so the order of lines matters.
 */
#include "app/flow/match_end.h"

#include "app/config/config_store.h"
#include "app/console/game_commands.h"
#include "app/flow/replay_browser.h"
#include "app/flow/shop_scene.h"
#include "game/bouts/bout_list.h"
#include "game/match/ghosts.h"
#include "game/state/server_result.h"
#include "net/game_server/client.h"
#include "scene/hud/banner.h"
#include "scene/looks/trail.h"
#include "scene/looks/trails.h"
#include "support/app_fixture.h"
#include "support/tcp_peer.h"

#include <filesystem>
#include <fstream>

namespace zv::test {
namespace {

using GameFlow = app_fixture;

TEST_F(GameFlow, TheBannerTellsTheResult) {
    using enum match_result_code;
    constexpr player_slots uke_wins{no_player, 1};
    // The streak shows at 3 but not at 2. With qi 15 there are 20 - 15 = 5 games to the Yellow
    // Belt. A disqualification with a streak of 4 fills the three lines, so the one with money and
    // belt drops out. Lines not given are empty, so text left by the case before would fail.
    const struct {
        play_mode mode;
        match_result_code code;
        player_slots winners;
        int extra;
        int qi;
        int streak;
        std::array<std::string_view, 3> lines;
    } cases[] = {
        {play_mode::single, win, uke_wins, 0, 0, 0, {"uke  WINS !"}},
        {play_mode::single, draw, nobody, 0, 0, 0, {"DRAW!"}},
        {play_mode::single, disqualification, nobody, 0, 0, 0, {"DISQUALIFIED!", "DRAW !"}},
        {play_mode::multi, win, nobody, 0, 0, 0, {"  WINS !"}},
        {play_mode::multi, win, uke_wins, 0, 15, 2, {"uke  WINS !", "+7 ZC, 5 games to Yellow Belt"}},
        {play_mode::multi,
         win,
         uke_wins,
         0,
         15,
         3,
         {"uke  WINS !", "STREAK 3", "+7 ZC, 5 games to Yellow Belt"}},
        {play_mode::multi,
         disqualification,
         uke_wins,
         0,
         15,
         4,
         {"DISQUALIFIED!", "uke  WINS !", "STREAK 4"}},
        {play_mode::multi,
         win,
         uke_wins,
         result_extra_belt_upgrade,
         19,
         0,
         {"UPGRADED!", "uke - Yellow BELT"}},
        {play_mode::multi,
         win,
         uke_wins,
         result_extra_too_few_turns,
         0,
         0,
         {"Match won below minimum turns."}},
    };
    game.num_bouts = 3;
    players[1].customs.win_money = 7;
    for (const auto& result : cases) {
        game.game_type = result.mode;
        world.result_code = result.code;
        world.winners = result.winners;
        world.server_word = result.extra;
        server_result.fighters[1].bout.qi = result.qi;
        server_result.fighters[1].bout.title = result.streak;
        game_end_zoom();
        EXPECT_EQ((std::array{hud_banner_line(0), hud_banner_line(1), hud_banner_line(2)}), result.lines);
    }

    world.server_word = result_extra_belt_upgrade;
    // Both fighters are one game short of a belt: 49 leads to Orange and 19 to Yellow.
    server_result.fighters[0].bout.qi = 49;
    server_result.fighters[1].bout.qi = 19;
    game_end_zoom();
    EXPECT_EQ(hud_banner_line(1), "zorv - Orange BELT,uke - Yellow BELT")
        << "the loser has played a game too";
}

TEST_F(GameFlow, RememberedRulesHoldOverTheirModUntilItIsLeft) {
    put_file("data/mod/short.zvm", "gamerule\n   matchframes 70\n   dojosize 400\n");
    // The file wants 90 frames against the mod's 70, while dojosize is 400 in both.
    put_file("default.cfg", "rememberrules 1\nmod short.zvm\nmatchframes 90\ndojosize 400\n");
    ConfigStore store;
    load_config_values(store, "");
    start_free_play();
    EXPECT_EQ(current_rules.matchframes, 90);

    // Leaving the mod drops what was remembered with it: dojosize goes to 0, and coming back takes
    // 70 from the mod itself.
    cmd_load_mod("classic");
    EXPECT_EQ(current_rules.dojosize, 0);
    cmd_load_mod("short.zvm");
    EXPECT_EQ(current_rules.matchframes, 70);
}

TEST_F(GameFlow, ABatchIsTriedOutUntilTwoFramesBeforeTheTurnEnds) {
    tcp_peer server;
    ASSERT_TRUE(net_connect_server(server.address()));
    ASSERT_TRUE(server.accept());
    // This is bob's id, which makes slot 1 the own fighter.
    game.own_client_id = 8;
    bout_list_update(0, {.id = 7, .name = "ann"});
    bout_list_update(1, {.id = 8, .name = "bob"});
    bout_list_update(2, {.id = end_of_bouts});
    game_rules rules;
    rules.turn_sync = 1;
    rules.reactiontime = 20;
    start_match(match_kind::network, rules);

    int presses = 0;
    // The bound on presses ends the loop even if the batch stays open. Frames tried out are not
    // the match's own, so match_frame is still 0 afterwards.
    for (; game.turn_sync == batch_state::open && presses < rules.turnframes[0]; ++presses) {
        hit_button_step(1);
        finish_turn();
    }
    EXPECT_EQ(presses, rules.turnframes[0] - 1)
        << "eight frames tried out, and the ninth press sends the batch";
    EXPECT_EQ(world.match_frame, 0);

    EXPECT_EQ(server.await_line("BATCH"), "BATCH 1;-1");
    net_disconnect();
    clear_bout_list();
    game.own_client_id = 0;
}

TEST_F(GameFlow, BrowsingWrapsAroundTheReplayFolder) {
    std::filesystem::remove_all("replay");
    std::filesystem::create_directory("replay");
    EXPECT_FALSE(browse_replays());

    // Browsing sorts without regard to case: a, B, c. By bytes, B would come first.
    for (const char* name : {"a", "B", "c"}) {
        cmd_save_replay(name);
    }
    ASSERT_TRUE(browse_replays());
    EXPECT_EQ(game.fight_name, "a");
    // From a, the step back wraps to c; two steps on lead over a to B.
    play_previous_replay();
    EXPECT_EQ(game.fight_name, "c");
    play_next_replay();
    play_next_replay();
    EXPECT_EQ(game.fight_name, "B");
    EXPECT_EQ(game.replay_mode, replay_state::browsing);

    // From B the steps go to c and then wrap to a, since the new d is not in the list.
    std::filesystem::copy_file("replay/a.rpl", "replay/d.rpl");
    play_next_replay();
    play_next_replay();
    EXPECT_EQ(game.fight_name, "a") << "the folder is stepped through as it was last scanned";

    ASSERT_TRUE(load_replay_file("c.rpl"));
    EXPECT_EQ(game.replay_mode, replay_state::browsing) << "a replay asked for by name is browsed on from";
    // Ends the browsing, so the same load now counts as plain playing.
    start_free_play();
    ASSERT_TRUE(load_replay_file("c.rpl"));
    EXPECT_EQ(game.replay_mode, replay_state::playing);
}

TEST_F(GameFlow, AFirstReplayThatDoesNotReadIsBrowsedOnFrom) {
    std::filesystem::remove_all("replay");
    std::filesystem::create_directory("replay");
    // 0 sorts before a, so this is the file that browsing opens first.
    std::ofstream("replay/0.rpl") << "not a replay\n";
    cmd_save_replay("a");
    take_messages();
    EXPECT_TRUE(browse_replays());
    EXPECT_EQ(take_messages(), std::vector<std::string>{"Unable to load replay"});
    EXPECT_EQ(game.replay_mode, replay_state::browsing);
}

TEST_F(GameFlow, AReplayPathOfMoreThan255CharactersDoesNotLoad) {
    std::filesystem::create_directories("replay");
    // The length counts the name with its .rpl. The folder and slash add 7, so 248 gives a path of
    // 255 and 249 one of 256.
    for (const auto& [length, loads] : {std::pair(248, true), std::pair(249, false)}) {
        const std::string name = std::string(length - 4, 'x') + ".rpl";
        cmd_save_replay("short");
        // Renamed after saving, so that a limit on names in saving cannot decide the result.
        std::filesystem::rename("replay/short.rpl", "replay/" + name);
        take_messages();
        EXPECT_EQ(load_replay_file(name), loads) << length;
        EXPECT_EQ(take_messages().empty(), loads) << length;
    }
}

TEST_F(GameFlow, AStartingReplayThatDoesNotReadShowsTheMatchThereAsAReplay) {
    // Moves the match off frame 0, so the 0 at the end shows that it was taken back to its start.
    for (int frame = 0; frame < 10; ++frame) {
        step_match();
    }
    take_messages();
    play_command_line_replay("missing.rpl");
    EXPECT_EQ(take_messages(), std::vector<std::string>{"Unable to load replay"});
    EXPECT_EQ(game.replay_mode, replay_state::playing);
    EXPECT_EQ(world.match_frame, 0);
}

TEST_F(GameFlow, ALessonKeepsTheNamesAndBoutsOfTheMatchBefore) {
    set_player_name(0, "ann");
    game.num_bouts = 2;
    start_tutorial_game("tutorial/tutorial1.lua");
    EXPECT_EQ(players[0].name, "ann");
    EXPECT_EQ(game.num_bouts, 2);
    start_free_play();
    EXPECT_EQ(players[0].name, "zorv");
    EXPECT_EQ(game.num_bouts, 0);
}

TEST_F(GameFlow, SelectingAPlayerShowsItsGhostUnlessATurnIsRunning) {
    hit_button_step(0);
    set_selected_player(1);
    EXPECT_FALSE(is_previewing());
    finish_turn();
    // Clears any ghost, so the one seen below must come from the new selection.
    ghost_stop();
    world.game_over = true;
    set_selected_player(1);
    EXPECT_TRUE(is_previewing()) << "also after the match";
}

TEST_F(GameFlow, TheShopWhitensTrailsOnceAndGivesTheirOwnLivesBack) {
    // The blue of the head tells white from the fighter's red, and the alpha of the tail tells the
    // shop's 0.55 from the 0.15 of plain colours.
    constexpr auto edges = [](const Trail& trail) {
        const trail_colors& colors = trail.getColors();
        return std::array{colors.head.r, colors.head.b, colors.tail.b, colors.tail.a};
    };
    init_trails();
    Trail& arm = *get_trail(0, 0);
    arm.enable(plain_trail_colors({1, 0, 0}), nullptr);
    arm.setLife(40);
    start_zorvshop_scene("zorvshop/zorvshop2.lua");
    EXPECT_EQ(edges(arm), (std::array{1.0f, 1.0f, 1.0f, 0.55f})) << "the fighter's own colour gives way";
    EXPECT_EQ(arm.getLife(), 300);

    arm.setColors(plain_trail_colors({0, 0, 1}));
    // The trail still has the shop's 300 when this visit starts, so saving its life again here
    // would lose the 40.
    start_zorvshop_scene("zorvshop/zorvshop2.lua");
    EXPECT_EQ(edges(arm), (std::array{0.0f, 1.0f, 1.0f, 0.15f})) << "what the shop painted stays";
    restore_after_zorvshop();
    EXPECT_EQ(arm.getLife(), 40) << "not the shop's life, saved at the second visit";
    destroy_trails();
}

} // namespace
} // namespace zv::test
