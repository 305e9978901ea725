/*
 * Runs a chat room on one tab against a local lobby peer. Before each test the fixture sets the
 * account, creates the rooms and joins from the chosen tab; the tests then send server lines,
 * poll, and look at the tab's log, the spectator names or what the peer received. Incoming lines
 * take effect only through polling, so waiting goes through poll_until.
 */
#include "net/rooms/chat_rooms.h"

#include "base/account.h"
#include "base/math/md5.h"
#include "fresh_log.h"
#include "game/bouts/spectators.h"
#include "net/game_server/client.h"
#include "net/game_server/senders.h"
#include "net/rooms/chat_room_lines.h"
#include "support/tcp_peer.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChatRoom : public testing::Test {
protected:
    static constexpr int tab = 2;

    void SetUp() override {
        // The account must be set before the join, because the greeting sent to the lobby carries
        // the name and the password's digest.
        account_name = "ann";
        account_password = "secret";
        create_chat_rooms();
        chat_set_current(tab);
        chat_room_join(lobby.address(), "tea");
        ASSERT_TRUE(lobby.accept());
    }

    void TearDown() override { destroy_chat_rooms(); }

    template <typename Condition>
    static bool poll_until(Condition condition) {
        return eventually([&] {
            poll_chat_rooms();
            return condition();
        });
    }

    const std::string greeting = "mlogin ann " + md5_string_hex("secret") + "\nSPEC\n";
    fresh_log log;
    tcp_peer lobby;
};

TEST_F(ChatRoom, CarriesTheChatAndTheNamesOfItsTab) {
    std::string names = "name0";
    for (int i = 1; i < 40; ++i) {
        names += "\tname" + std::to_string(i);
    }
    // The comment line and the unknown word leave nothing in the log, and the percent sign is
    // shown as it stands. Of the 40 names the tab keeps 32, name0 to name31, and the next tab's
    // names must stay untouched.
    lobby.send("# SAY 1;hidden\nWHAT 1;ever\nSPECS 0;" + names + "\nSAY 1;  bob: 100%s\r\n");
    ASSERT_TRUE(poll_until([] { return !fresh_log::lines(tab).empty(); }));
    EXPECT_THAT(log.lines(tab), ElementsAre("  bob: 100%s"));
    EXPECT_EQ(spectator_names[tab].back(), "name31");
    EXPECT_TRUE(spectator_names[tab + 1].front().empty());

    EXPECT_TRUE(net_send_to_tab(tab, "SAY hello"));
    chat_room_close_current();
    EXPECT_EQ(lobby.read_rest(), greeting + "join tea\nSAY hello\nQUIT\n");
}

TEST_F(ChatRoom, FollowsAForwardWithoutJoiningAgain) {
    tcp_peer next;
    lobby.send("FORWARD 0; " + next.address() + "\n");
    ASSERT_TRUE(poll_until([&] { return next.accept({}); }));
    chat_room_close_current();
    // The next server gets the greeting again, but no "join tea".
    EXPECT_EQ(next.read_rest(), greeting + "QUIT\n");
}

TEST_F(ChatRoom, LosingItLeavesTheGameServerConnected) {
    tcp_peer game_server;
    ASSERT_TRUE(game_socket.init(game_server.address()));
    lobby.hang_up();
    ASSERT_TRUE(poll_until([] { return !chat_room_of_tab(tab)->is_connected(); }));
    EXPECT_THAT(log.lines(tab), ElementsAre(lost_contact_message));

    EXPECT_FALSE(net_send_to_tab(tab, "SAY anyone?"));
    // Closing returns true only for a connection that was still open, so this shows that losing
    // the room did not touch the game server.
    EXPECT_TRUE(game_socket.close());
}

TEST_F(ChatRoom, TabsWithoutASlotSaySo) {
    chat_set_current(chat_room_count);
    chat_room_join(lobby.address(), "coffee");
    chat_room_close_current();
    EXPECT_THAT(log.lines(chat_room_count), ElementsAre(HasSubstr("no chat slot is free")));
    EXPECT_TRUE(chat_room_of_tab(tab)->is_connected());
}

TEST_F(ChatRoom, AnInfoLineWritesOutWhatTheRoomHasSaidOnce) {
    testing::internal::CaptureStdout();
    // DESC is held back until the first INFO, which writes it after itself; the second INFO finds
    // nothing left to add. One space is put after the semicolon, so the two in DESC become three,
    // and %n%s passes through as plain text.
    for (const char* line : {"DESC 0;  %n%s", "ZORVADIN 30", "INFO 2;8", "INFO 3;8 "}) {
        parse_chat_room_line(*chat_room_of_tab(tab), line);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ZORVADIN 30\nINFO 2; 8\nDESC 0;   %n%s\nINFO 3; 8\n");
}

} // namespace
} // namespace zv::test
