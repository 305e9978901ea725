/*
 * Plays the game server for the client over local sockets and checks both directions of the
 * protocol. The fixture sets up the simulation, account and beginner option; connect() then brings
 * client and peer past the introduction. Server lines take effect only in net_poll, so tests send,
 * poll until a condition holds and look at the shared game state or the log. What the client sent
 * is read after disconnecting, when the stream has an end.
 */
#include "net/game_server/client.h"

#include "base/account.h"
#include "base/math/md5.h"
#include "base/options.h"
#include "fresh_log.h"
#include "game/bouts/bout_list.h"
#include "game/match/match_setup.h"
#include "game/physics/physics_world.h"
#include "game/state/player.h"
#include "game/state/world_state.h"
#include "net/game_server/senders.h"
#include "support/scratch_folder.h"
#include "support/server_script.h"
#include "support/tcp_peer.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class GameClient : public testing::Test {
protected:
    GameClient() {
        init_simulation();
        account_name = "ann";
        account_password = "secret";
        set_option(opt::beginner, 1);
    }

    // Disconnects before the world goes, since the messages of a live connection change the game
    // state.
    ~GameClient() override {
        net_disconnect();
        destroy_world();
    }

    void connect() {
        ASSERT_TRUE(net_connect_server(server.address()));
        ASSERT_TRUE(server.accept());
        // The beginner option makes TUTORIAL the last line of the introduction. Waiting for it
        // means that later reads hold only what the test itself caused.
        server.await_line("TUTORIAL");
    }

    template <typename Condition>
    static bool poll_until(Condition condition) {
        return eventually([&] {
            net_poll();
            return condition();
        });
    }

    static bool poll_until_disconnected() {
        return poll_until([] { return !net_is_connected(); });
    }

    std::string all_that_was_sent() {
        // Disconnecting adds the closing QUIT and ends the stream, so the read that follows can
        // run to its end.
        net_disconnect();
        return server.read_rest();
    }

    scratch_folder folder;
    fresh_log log;
    tcp_peer server;
};

TEST_F(GameClient, IntroducesThePlayerAndHandsInTheReportsOnce) {
    const std::string digest = md5_string_hex("secret");
    put_file("data/stats.dat", "STAT_GRF 0;one\nSTAT_GRF 0;two\n");
    // The space and the slash are dropped from the name, so the server sees "ann".
    account_name = "a n/n";
    ASSERT_TRUE(net_connect_server(server.address()) && server.accept());
    EXPECT_TRUE(in_network_game());
    EXPECT_THAT(log.lines(), ElementsAre("Connected to " + server.address()));
    EXPECT_EQ(all_that_was_sent(), "NICK ann\nmlogin ann " + digest +
                                       "\nSTAT_GRF 0;one\nSTAT_GRF 0;two\nTUTORIAL 0;ann 1\nQUIT\n");

    // The second connection sends no STAT_GRF lines, which shows that the reports were used up by
    // the first. An empty name is sent as Unnamed.
    account_name = "";
    ASSERT_TRUE(net_connect_server(last_server_address) && server.accept());
    EXPECT_EQ(all_that_was_sent(),
              "NICK Unnamed\nmlogin Unnamed " + digest + "\nTUTORIAL 0;Unnamed 1\nQUIT\n");
}

// A server that takes nothing in makes the reports fail; the beginner line is still tried, and fails too.
TEST_F(GameClient, ReportsThatCannotBeHandedInAreKept) {
    // 64 MiB is far more than the socket buffers hold, so sending stalls while the peer reads
    // nothing.
    const std::string reports(64 << 20, 'x');
    put_file("data/stats.dat", reports);
    EXPECT_FALSE(net_connect_server(server.address()));
    EXPECT_FALSE(net_is_connected());
    EXPECT_THAT(log.lines(), ElementsAre(lost_contact_message, lost_contact_message));
    EXPECT_EQ(file_bytes("data/stats.dat").size(), reports.size());

    // With the server gone the reports and the TUTORIAL line are tried all the same, and each says so.
    net_send_stats();
    EXPECT_THAT(log.lines(), ElementsAre(lost_contact_message, lost_contact_message, lost_contact_message,
                                         lost_contact_message));
    EXPECT_EQ(file_bytes("data/stats.dat").size(), reports.size());
}

TEST_F(GameClient, UploadsOnlyWhatThePlayerHasChanged) {
    connect();
    // A single turn lists only joints with a pending state, as pairs of joint and state in rising
    // order of joint: 3 1, then 19 3. The order in which they were set here does not show.
    players[1].pending_grip = {grip_state::gripping, grip_state::released};
    players[1].pending_state = {};
    players[1].pending_state[joint_l_ankle] = motor_state::hold;
    players[1].pending_state[joint_abs] = motor_state::forward;
    players[0].pending_state = {};
    net_send_turn(1, turn_kind::single);
    EXPECT_TRUE(players[1].turn_sent);
    // A batched turn is sent even when nothing is pending, with zero grips and an empty joint
    // list. For no_player nothing is sent at all.
    net_send_turn(0, turn_kind::batched);
    net_send_batch_end(0);
    net_send_turn(no_player, turn_kind::single);
    EXPECT_EQ(all_that_was_sent(),
              "GRIP 1;1 2\nJOINT 1; 3 1 19 3\nB_GRIP 0;0 0\nB_JOINT 0;\nBATCH 0;-1\nQUIT\n");
}

TEST_F(GameClient, HandlesTwoMessagesOnEveryThirdPoll) {
    connect();
    server.send("ID 1;\nID 2;\nID 3;\n");
    // The first two messages are handled in the same poll, so the id is already 2 when it is first
    // seen. Two idle polls follow, and the third brings 3.
    ASSERT_TRUE(poll_until([] { return game.own_client_id > 0; }));
    std::vector ids = {game.own_client_id};
    for (int poll = 0; poll < 3; ++poll) {
        net_poll();
        ids.push_back(game.own_client_id);
    }
    EXPECT_THAT(ids, ElementsAre(2, 2, 2, 3));
}

TEST_F(GameClient, PingsAtOnceAndThenEveryTwentySeconds) {
    connect();
    // The SPEC lines mark the polls in the output. The first poll pings at tick 1; 20,001 is
    // exactly 20,000 later and still too early, so the next ping comes at 20,002. By 30,000 only
    // 9,998 ticks have passed.
    for (const int tick : {1, 20'001, 20'002, 30'000}) {
        game.frame_tick = tick;
        net_poll();
        net_send_spec();
    }
    EXPECT_EQ(all_that_was_sent(), "PING\nSPEC\nSPEC\nPING\nSPEC\nSPEC\nQUIT\n");
}

TEST_F(GameClient, ALostConnectionIsShownOnceAndEmptiesTheQueue) {
    connect();
    server.send(bout_lines({"ann", "bob"}));
    // The list has to be filled first, or the count of zero at the end would prove nothing.
    ASSERT_TRUE(poll_until(bouts_complete));
    server.hang_up();
    ASSERT_TRUE(poll_until_disconnected());
    EXPECT_THAT(log.lines(), ElementsAre(StartsWith("Connected"), lost_contact_message));
    EXPECT_EQ(game.num_bouts, 0);
}

TEST_F(GameClient, HangsUpOnAnotherProtocolVersionAndOnAKick) {
    const std::pair<const char*, const char*> cases[] = {
        {"ZORVADIN 30\nKICK 0; Be gone \n", "Be gone"},
        {"ZORVADIN 29\n", "Wrong version. Visit "},
        {"KICK 1; For good\n", "For good"},
    };
    for (const auto& [lines, message] : cases) {
        connect();
        // The SAY arrives behind the line that ends the connection. It must not be handled, or it
        // would be the last line in the log.
        server.send(lines + std::string("SAY 0; too late\n"));
        ASSERT_TRUE(poll_until_disconnected());
        EXPECT_THAT(log.lines().back(), StartsWith(message));
        // The client still says QUIT when it is the one to hang up.
        EXPECT_THAT(server.read_rest(), EndsWith("QUIT\n"));
    }
    EXPECT_FALSE(is_multiplayer());
    EXPECT_FALSE(game.autosave_allowed);
}

TEST_F(GameClient, GoesThroughTheLobbyToTheRoomsServer) {
    tcp_peer lobby;
    ASSERT_TRUE(net_connect_lobby(lobby.address(), "dojo") && lobby.accept());
    EXPECT_EQ(lobby.read_line(), "join dojo");
    lobby.send("FORWARD 0; " + server.address() + "\r\nSAY 0; from the lobby\n");
    ASSERT_TRUE(poll_until([&] { return server.accept({}); }));
    EXPECT_EQ(server.read_line(), "NICK ann");
    // The SAY that followed the forward is missing from the log: what the lobby sent after it is
    // not handled once the client has moved on.
    EXPECT_THAT(log.lines(),
                ElementsAre("forwarding to " + server.address(), "Connected to " + server.address()));
}

TEST_F(GameClient, ComesBackFromAForwardThatLeadsNowhere) {
    connect();
    server.send("FORWARD 0; " + dead_address() + "\n");
    // Connecting has already logged one line, so a second means that the forward has been tried.
    ASSERT_TRUE(poll_until([] { return fresh_log::lines().size() > 1; }));
    EXPECT_THAT(log.lines(), Contains(StartsWith("Failed to connect to " + dead_address())));
    // The client returns to the server it came from and introduces itself from the start.
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(server.read_line(), "NICK ann");
}

} // namespace
} // namespace zv::test
