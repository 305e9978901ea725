#include "net/rooms/server_list.h"

#include "base/hosts.h"
#include "net/rooms/browser.h"
#include "net/rooms/buddies.h"
#include "support/room_listing.h"
#include "support/scratch_folder.h"
#include "support/tcp_peer.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <thread>

namespace zv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomList : public testing::Test {
protected:
    RoomList() {
        set_host(host_setting::master_host, master.address());
        browser_create_thread();
    }

    ~RoomList() override {
        browser_destroy_thread();
        buddy_deinit();
    }

    static ServerList& list() { return get_server_list(); }

    void fetch(const std::string& lines) {
        const std::jthread serving([&] {
            master.accept();
            master.send(lines);
            master.hang_up();
        });
        ASSERT_TRUE(list().fetch(master.address()));
    }

    static std::string shown_names() {
        std::string names;
        for (int row = 0; const server_info* room = list().room_in_row(row); ++row) {
            names += room->name;
        }
        return names;
    }

    tcp_peer master;
};

TEST_F(RoomList, KeepsAllLinesOfTheLastRoomWithoutADescription) {
    buddy_add("Ann");
    std::string clients = "[x]ANN";
    for (int i = 1; i <= 32; ++i) {
        clients += "\tplayer" + std::to_string(i);
    }
    fetch("SERVER 0; before the greeting\n" + room_listing{"first", "Sumo for all"}.lines() +
          room_listing{"last", "", "judo.zvm", 33, clients}.lines());

    ASSERT_EQ(list().count(), 2);
    EXPECT_EQ(list().read(0).description, "Sumo for all");
    const server_info& room = list().read(1);
    EXPECT_EQ(room.address, "10.0.0.1:20184");
    EXPECT_EQ(room.name, "last");
    EXPECT_EQ(room.rules.mod, "judo.zvm");
    EXPECT_THAT((std::array{room.users, room.max_users, room.extra, room.buddies_present}),
                ElementsAre(33, 16, 7, 1));
    EXPECT_EQ(room.players.front(), "[x]ANN");
    EXPECT_EQ(room.players.back(), "player31");
}

TEST_F(RoomList, SortsByEachColumnInBothDirections) {
    fetch(room_listing{"b", "same", "", 3}.lines() + room_listing{"D", "Same", "Classic", 1}.lines() +
          room_listing{"a", "SAME", "Wushu.zvm", 4}.lines() +
          room_listing{"C", "same", "judo.zvm", 2}.lines());
    EXPECT_EQ(shown_names(), "bDaC");

    const struct {
        room_column column;
        const char* descending;
        const char* ascending;
    } cases[] = {
        {room_column::slot, "CaDb", "bDaC"}, {room_column::description, "bDaC", "bDaC"},
        {room_column::mod, "aCDb", "CaDb"},  {room_column::users, "abCD", "DCba"},
        {room_column::name, "DCba", "abCD"},
    };
    for (const auto& [column, descending, ascending] : cases) {
        list().toggle_sort(column);
        EXPECT_EQ(shown_names(), descending);
        list().toggle_sort(column);
        EXPECT_EQ(shown_names(), ascending);
    }
}

TEST_F(RoomList, ARoomWhoseRulesNameNoModIsNotTakenForClassic) {
    fetch(room_listing{"short"}.lines() + "NEWGAME 1;400 10 0\n" +
          room_listing{"plain", "", "classic"}.lines());
    EXPECT_EQ(list().read(0).rules.matchframes, 400);
    EXPECT_EQ(list().read(0).rules.mod, "");
    list().set_sort(room_column::mod, sort_direction::ascending);
    EXPECT_EQ(shown_names(), "plainshort");
}

TEST_F(RoomList, ShowsNoRoomAfterTheMasterCouldNotBeReachedButKeepsTheOldOnes) {
    fetch(room_listing{"old"}.lines());
    EXPECT_FALSE(list().fetch(dead_address()));
    EXPECT_EQ(list().room_in_row(0), nullptr);
    ASSERT_EQ(list().count(), 1);
    EXPECT_EQ(list().read(0).name, "old");
}

// A word or a number that a line leaves out is kept from the lines before it.
TEST_F(RoomList, ShortLinesChangeOnlyWhatTheyGive) {
    fetch("ZORVADIN 30\nSERVER 0; 10.0.0.1:1 first\nINFO 3; 16 7\nSERVER 0; 10.0.0.2:2\nINFO 4; 20\n"
          "ZORVADIN 30\nINFO 5; 9 1\nSERVER 0;\nINFO 6;\n");
    ASSERT_EQ(list().count(), 2);
    const server_info& first = list().read(0);
    EXPECT_EQ(first.address, "10.0.0.2:2");
    EXPECT_EQ(first.name, "first");
    EXPECT_THAT((std::array{first.users, first.max_users, first.extra}), ElementsAre(4, 20, 7));
    const server_info& second = list().read(1);
    EXPECT_TRUE(second.has_server_line);
    EXPECT_THAT((std::array{second.users, second.max_users, second.extra}), ElementsAre(6, 9, 1));
}

TEST_F(RoomList, CanBeReadAndSortedWhileMoreRoomsArriveThanItHolds) {
    browser_start_thread();
    ASSERT_TRUE(master.accept());
    for (int i = 0; i < max_rooms + 20; ++i) {
        master.send(room_listing{"room" + std::to_string(i), "", "", i, "ann"}.lines());
        list().toggle_sort(room_column::users);
        buddy_add("buddy" + std::to_string(i));
        shown_names();
    }
    ASSERT_TRUE(eventually([] { return list().is_fetching(); }));
    master.hang_up();
    ASSERT_TRUE(eventually([] { return !list().is_fetching(); }));

    ASSERT_EQ(list().count(), max_rooms);
    for (int row = 0; row < max_rooms; ++row) {
        ASSERT_NE(list().room_in_row(row), nullptr);
        EXPECT_EQ(list().room_in_row(row)->users, row);
    }
}

TEST_F(RoomList, AMasterThatNeverHangsUpDoesNotHoldUpQuitting) {
    browser_start_thread();
    ASSERT_TRUE(master.accept());
    const std::jthread chatter([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            master.send("# still here\n");
        }
    });
    ASSERT_TRUE(eventually([] { return list().is_fetching(); }));
    browser_destroy_thread();
}

TEST(Buddies, AreComparedWithoutTagAndCaseAndSurviveARestart) {
    const scratch_folder folder;
    put_file("data/buddies.txt", "[x]Ann and a remark\r\n\r\nANN\nbob\n");
    buddy_init();
    EXPECT_TRUE(buddy_add("[clan]Cy"));
    EXPECT_FALSE(buddy_add("cy"));
    EXPECT_TRUE(buddy_remove("BOB"));
    EXPECT_FALSE(buddy_remove("bob"));
    // Long names are told apart up to their 63rd character.
    const std::string long_name(40, 'k');
    EXPECT_TRUE(buddy_add(long_name + "a"));
    EXPECT_TRUE(buddy_add(long_name + "b"));
    EXPECT_TRUE(buddy_remove(long_name + "a"));
    EXPECT_TRUE(buddy_remove(long_name + "b"));
    EXPECT_TRUE(buddy_add(std::string(63, 'k') + "a"));
    EXPECT_FALSE(buddy_add(std::string(63, 'K') + "b"));
    EXPECT_TRUE(buddy_remove(std::string(63, 'k')));
    ASSERT_TRUE(buddy_save());
    EXPECT_EQ(file_bytes("data/buddies.txt"), "ann\r\ncy\r\n");

    buddy_remove("ann");
    buddy_remove("cy");
    buddy_save();
    buddy_init();
    EXPECT_THAT(buddy_names(), IsEmpty());
}

} // namespace
} // namespace zv::test
