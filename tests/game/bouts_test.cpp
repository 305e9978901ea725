/*
 * Checks the belts that go with a number of games and the list of players in a room. List lines
 * are fed in one by one through parse_bout_line and bout_list_update, and the published list
 * appears when a line of -1 closes it. The results are read from globals such as game, players and
 * bout_list, which the tests share.
 */
#include "base/options.h"
#include "game/bouts/belts.h"
#include "game/bouts/bout_list.h"
#include "game/state/player.h"
#include "game/state/world_state.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

TEST(Belts, FollowTheGamesPlayed) {
    const struct {
        int qi;
        std::string name;
        int color;
        int to_next;
    } cases[] = {
        {0, "White", 8, 20},      {950, "Brown", 19, 50},   {999, "Brown", 19, 1},
        {1000, "Black", 7, 1000}, {2000000, "Elite", 7, 0}, {-1, "White", 8, 0},
    };
    // The belt's end can be read off the cases: 950 needs 50 more and 999 needs 1, so the next
    // begins at 1000. A negative count still has a white belt but an empty name.
    for (const auto& [qi, name, color, to_next] : cases) {
        EXPECT_EQ(belt_for_qi(qi).name, name);
        EXPECT_EQ(belt_for_qi(qi).color, color);
        EXPECT_EQ(belt_name_for_qi(qi), qi < 0 ? "" : name);
        EXPECT_EQ(qi_to_next_belt(qi), to_next);
    }
}

class BoutList : public testing::Test {
protected:
    // Lines that start with 7 are therefore about the own player.
    BoutList() { game.own_client_id = 7; }

    static bool announce(int index, std::string_view text) {
        return bout_list_update(index, parse_bout_line(text));
    }
};

TEST_F(BoutList, IsOnlyPublishedByItsEndMarker) {
    announce(0, "5 20 0 0 0 40 ann 0");
    announce(1, "7 0 3 2 0 0 bob 0");
    EXPECT_EQ(game.num_bouts, 0);
    EXPECT_TRUE(bout_list[0].name.empty());

    announce(2, "-1");
    EXPECT_EQ(game.num_bouts, 2);
    EXPECT_EQ(bout_list[0].belt_label, "Yellow BELT, UNRANKED");
    EXPECT_EQ(bout_list[0].glyph, '%');
    EXPECT_EQ(bout_list[1].belt_label, "White BELT, RANK 3");
    EXPECT_EQ(bout_list[1].glyph, ' ');
    EXPECT_TRUE(bout_list_has_own_player());

    announce(0, "5 20 0 0 0 0 [new]ann 0");
    // A fighter's name changes at once, before the list is closed.
    EXPECT_EQ(players[0].name, "[new]ann");
    announce(0, "-1");
    EXPECT_EQ(game.num_bouts, 0);
    EXPECT_FALSE(own_player_in_queue());
    EXPECT_EQ(players[0].client_id, 5);
}

TEST_F(BoutList, AWaitingPlayerSpectatesAndKnowsItsPlace) {
    game.own_slot = 1;
    set_option(opt::beginner, 1);
    for (int row = 0; row < max_bouts; ++row) {
        // The first two rows fight, so row 3 is second among those who wait.
        announce(row, row == 3 ? "7 19" : std::to_string(100 + row));
    }
    EXPECT_FALSE(announce(max_bouts, "200"));
    EXPECT_FALSE(announce(-1, "-1"));
    // The end marker is accepted one past the last row, where a player is refused.
    announce(max_bouts, "-1");

    EXPECT_EQ(game.num_bouts, max_bouts);
    EXPECT_TRUE(own_player_in_queue());
    EXPECT_FALSE(bout_list_has_own_player());
    EXPECT_EQ(game.own_slot, no_player);
    EXPECT_EQ(queue_position, 2);
    EXPECT_FALSE(option_on(opt::beginner));
}

} // namespace
} // namespace zv::test
