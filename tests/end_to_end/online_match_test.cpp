/*
 * Plays online matches with the real game, while tcp_peer objects stand in for the server, the
 * room list and the lobby. A test joins through join_as, or calls seat once the game has connected
 * by another route. seat has to come before state_at and expect_state, since both measure from the
 * start_poses it records. From then on say feeds packets to the game, and its closing chat mark
 * tells when they have been handled. Turns make a round trip: commit_turn takes the game's own
 * lines from the socket, and the test sends them back with the opponent's joints and a state.
 */
#include "support/room_listing.h"
#include "support/running_game.h"
#include "support/server_script.h"
#include "support/tcp_peer.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <sstream>

namespace zv::test {
namespace {

using testing::HasSubstr;

// The Lua loop in pose_of counts bodies from 0 to 20 with numbers of its own, so the two have to
// change together.
constexpr int bodies = 21;

// Where a fighter's bodies are, in the millionths that packets carry.
struct pose {
    // Three numbers for each body, so the x of body 2 is at index 6.
    std::vector<std::int32_t> positions;
    // Four numbers for each body, not scaled to unit length: an unturned body gives 4 0 0 0, kept
    // here as 4000000 0 0 0.
    std::vector<std::int32_t> rotations;
};

// The quaternion of a rotation matrix is along any row of this table; the longest is the most exact.
constexpr const char* pose_of_body = R"(
    local body = get_body_info(...)
    local r = body.rot
    local rows = {{1 + r.r0 + r.r5 + r.r10, r.r9 - r.r6, r.r2 - r.r8, r.r4 - r.r1},
                  {r.r9 - r.r6, 1 + r.r0 - r.r5 - r.r10, r.r1 + r.r4, r.r2 + r.r8},
                  {r.r2 - r.r8, r.r1 + r.r4, 1 - r.r0 + r.r5 - r.r10, r.r6 + r.r9},
                  {r.r4 - r.r1, r.r2 + r.r8, r.r6 + r.r9, 1 - r.r0 - r.r5 + r.r10}}
    local longest = 1
    for i = 2, 4 do if rows[i][i] > rows[longest][longest] then longest = i end end
    return table.concat({body.pos.x, body.pos.y, body.pos.z, unpack(rows[longest])}, " ") .. " "
)";

// The real program in a room of a scripted server, in which ann and bob fight and cy waits.
class OnlineMatch : public testing::Test {
protected:
    // Client numbers start at 1 but player slots start at 0, so ann fights as player 0 and bob as
    // player 1.
    enum client_id { ann = 1, bob, cy };

    void join_as(client_id own, const match_offer& match = {}) {
        game.start_free_play();
        game.command("connect " + server.address());
        seat(own, match);
    }

    // Needs a game that is already connecting. The poses are read last, because the fighters stand
    // in their places only when say has returned and the match line has been handled.
    void seat(client_id own, const match_offer& match = {}) {
        ASSERT_TRUE(server.accept());
        ASSERT_NE(server.await_line("TUTORIAL"), "");
        say("ZORVADIN 30\nID " + std::to_string(own) + ";\n" + bout_lines({"ann", "bob", "cy"}) +
            match.line());
        start_poses = {pose_of(0), pose_of(1)};
    }

    // Sends lines and waits until the game has handled them.
    void say(const std::string& lines) {
        // The number makes each mark new, so text left in the messages by an earlier call can't
        // end the wait too soon.
        const std::string mark = "mark " + std::to_string(++marks) + ".";
        server.send(lines + "SAY 0;" + mark + "\n");
        ASSERT_TRUE(shows(mark));
    }

    // Lets a frame pass before each look, which gives the game a chance to read its socket and
    // print.
    bool shows(const std::string& message) {
        return eventually([&] {
            game.wait_frames(1);
            return game.messages().find(message) != std::string::npos;
        });
    }

    // Fetches the whole pose as one string of 21 times 7 numbers, so that the bodies all come from
    // a single Lua call.
    pose pose_of(int player) {
        std::istringstream numbers(game.lua(std::string("local function of(...) ") + pose_of_body +
                                            "end local all = '' for body = 0, 20 do all = all .. of(" +
                                            std::to_string(player) + ", body) end return all"));
        pose found;
        double number = 0;
        // Each body gives seven numbers: remainders 0 to 2 are its position and 3 to 6 its
        // quaternion. Number 7 is thus the x of body 1, and a value of 1.25 is stored as 1250000.
        for (int i = 0; numbers >> number; ++i) {
            (i % 7 < 3 ? found.positions : found.rotations).push_back(std::lround(number * 1e6));
        }
        return found;
    }

    // The state at the end of a turn: both fighters at rest as they began, but moved along x.
    std::string state_at(int frame, int metres) {
        std::string lines;
        for (const int player : {0, 1}) {
            std::vector<std::int32_t> positions = start_poses[player].positions;
            // Shifting each body by the same amount keeps the fighter's shape. With metres = 2,
            // indices 0, 3, 6 and so on grow by 2000000.
            for (int body = 0; body < bodies; ++body) {
                positions[3 * body] += metres * 1'000'000;
            }
            const std::string n = " " + std::to_string(player) + ";";
            const std::vector<std::int32_t> at_rest(3 * bodies);
            lines += packet("P_POS" + n, positions) + packet("P_QAT" + n, start_poses[player].rotations) +
                     packet("P_LINVEL" + n, at_rest) + packet("P_ANGVEL" + n, at_rest) + "CRUSH" + n +
                     "\nFRACT" + n + "\n";
        }
        // The first score is a hundred times the frame, so it differs from turn to turn and
        // expect_state can wait for it. state_at(20, 2) ends in "GAME 20; 2000 0".
        return lines + "GAME " + std::to_string(frame) + "; " + std::to_string(100 * frame) + " 0\n";
    }

    // Waits for the injury of player 0 that state_at put into the GAME line, and looks at frame
    // and positions after that. The first body's x may be off by 10 millionths, which leaves room
    // for rounding.
    void expect_state(int frame, int metres) {
        game.wait_until("get_player_info(0).injury == " + std::to_string(100 * frame));
        EXPECT_EQ(game.number("get_world_state().match_frame"), frame);
        for (const int player : {0, 1}) {
            EXPECT_NEAR(pose_of(player).positions[0], start_poses[player].positions[0] + metres * 1'000'000,
                        10);
        }
    }

    // Bends the own chest with the space key, and returns the turn as the server would pass it on.
    std::string commit_turn(int player) {
        // The player has to be the one this client controls, since its lines are awaited from the
        // game. Joint 1 is set to state 1, which is why " 1 1" must turn up in the JOINT line.
        const std::string n = std::to_string(player);
        game.lua("set_joint_state(" + n + ", 1, 1)");
        game.press("space");
        const std::string grip = server.await_line("GRIP " + n + ";");
        const std::string joints = server.await_line("JOINT " + n + ";");
        EXPECT_THAT(joints, HasSubstr(" 1 1"));
        return grip + "\n" + joints + "\n";
    }

    // Expects the game to be seated as bob, who is player 1. Turn 1 ends at frame 10 with both
    // fighters moved by 1 metre, turn 2 at frame 20 with 2 metres, both counted from the start.
    void play_to_the_end() {
        EXPECT_EQ(server.await_line("READY"), "READY");
        EXPECT_EQ(game.number("get_world_state().selected_player"), 1);
        for (const int turn : {1, 2}) {
            say(commit_turn(1) + "JOINT 0; 0 3\n" + state_at(10 * turn, turn));
            expect_state(10 * turn, turn);
        }
        // The result names player 1 as the winner and carries the injuries 4500 and 120, which
        // replace the 2000 and 0 of the last state.
        say(commit_turn(1) + "JOINT 0;\nWORLD 0;\nWIN 30; 0 1 0 4500 120 0 0 0 0\n");
        game.wait_until("get_world_state().winner == 1");
        EXPECT_EQ(game.lua("return get_player_info(0).injury, get_player_info(1).injury"), "4500 120");
    }

    // Members are destroyed in reverse order, so this one outlives the game that talks to it.
    tcp_peer server;
    running_game game;
    std::array<pose, 2> start_poses;
    int marks = 0;
};

TEST_F(OnlineMatch, IsPlayedToItsResultAndShownAgain) {
    join_as(bob);
    play_to_the_end();

    game.wait_until("get_world_state().replay_mode == 1");
    game.press("space");
    EXPECT_EQ(server.await_line("READY"), "READY");
    // A new match line has to end the replay and clear the old result: the frame is 0 again and
    // the winner is -1.
    say(match_offer().line());
    EXPECT_EQ(game.lua("local w = get_world_state() return w.replay_mode, w.match_frame, w.winner"),
              "0 0 -1");
}

TEST_F(OnlineMatch, AProfileThatJoinsAtStartIsReadyThereAndNotInTheReplayFolder) {
    ASSERT_TRUE(std::filesystem::exists("replay/first_blood.rpl"));
    // No connect command follows the start, so the connection accepted below has to come from this
    // file.
    put_file("profile.zvs", "connect " + server.address() + "\n");
    game.start();
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(server.await_line("READY"), "READY");
    say("ZORVADIN 30\n");
}

TEST_F(OnlineMatch, IsFoundInTheRoomBrowserAndReachedThroughTheLobby) {
    tcp_peer master;
    tcp_peer lobby;
    put_file("hosts.cfg", "master_host " + master.address() + "\nlobby_host " + lobby.address() + "\n");
    const std::u16string login = u"user ann\r\npass secret\r\n";
    // The file is UTF-16, with two bytes for each character and no terminating zero.
    put_file("zv_login.dat", {reinterpret_cast<const char*>(login.data()), 2 * login.size()});
    game.start_free_play();
    game.lua("open_menu(2)");
    ASSERT_TRUE(master.accept());
    // The room to join is sent last, so it becomes the first row only through the sorting click on
    // the Players column.
    master.send(room_listing{"quiet", "", "", 1}.lines() + room_listing{"calm", "", "", 2}.lines() +
                room_listing{"lively", "", "", 9, "ann\tbob"}.lines());
    master.stop_sending();
    // Nothing may arrive here, as the game is to take the list without sending the master a line.
    ASSERT_EQ(master.read_rest(), "");

    game.click(640, 82);  // the Players column, fullest first
    game.click(300, 110); // its first row
    game.click(839, 503); // Connect
    ASSERT_TRUE(lobby.accept());
    EXPECT_EQ(lobby.await_line("join"), "join lively");
    lobby.send("FORWARD 0; " + server.address() + "\n");
    // The game connects by itself after the FORWARD line, so only the seating part of join_as is
    // needed.
    seat(ann);

    game.click(900, 187); // the third player in the queue
    game.click(900, 187, running_game::right);
    game.click(840, 208); // Kick, in the popup
    EXPECT_EQ(server.await_line("kick"), "kick cy");
}

TEST_F(OnlineMatch, IsTheSameWhenTheStreamIsCutIntoSingleBytes) {
    // Has to come before join_as, so that the greeting and the match line are cut up as well.
    server.send_single_bytes();
    join_as(bob);
    server.send("SAY 0; half a li");
    game.wait_frames(20);
    // Completes the line left open above to "SAY 0; half a line". The game has to hold its first
    // part over the 20 frames in between.
    say("ne\n");
    play_to_the_end();
}

TEST_F(OnlineMatch, ASpectatorFollowsTheFightersAndSendsNoTurn) {
    join_as(cy, {.reaction_seconds = 1});
    game.press("space");
    say("JOINT 0; 1 1\nJOINT 1;\n" + state_at(10, 1));
    expect_state(10, 1);
    game.command("spec");
    // SPEC marks the end of what has to be checked: a turn sent because of the space key would
    // come before it and fail the comparison with PING.
    for (auto line = server.read_line(); line != "SPEC"; line = server.read_line()) {
        ASSERT_EQ(line, "PING");
    }
}

TEST_F(OnlineMatch, TheTurnGoesOutWhenTheReactionTimeIsUp) {
    // No key is pressed in this test, so the JOINT line can come only from the one-second limit
    // running out.
    join_as(ann, {.reaction_seconds = 1});
    EXPECT_NE(server.await_line("JOINT 0;"), "");
}

TEST_F(OnlineMatch, BatchedTurnsAreTriedOutAndThenPlayedForReal) {
    join_as(ann, {.batched = true});
    for (const int turn : {1, 2}) {
        // Turn 2 starts at frame 10, is tried out to frame 11 at least, falls back to 10 and is
        // then taken to 20 by the server's state.
        const int first_frame = 10 * (turn - 1);
        game.lua("set_joint_state(0, 1, 1)");
        game.press("shift+space");
        EXPECT_THAT(server.await_line("B_JOINT 0;"), HasSubstr(" 1 1"));
        game.wait_until("get_world_state().match_frame == " + std::to_string(first_frame + 1));

        game.press("space");
        EXPECT_EQ(server.await_line("BATCH"), "BATCH 0;-1");
        // The try-out has to be undone before the real turn is played.
        EXPECT_EQ(game.number("get_world_state().match_frame"), first_frame);
        say("BATCH 0;-1\nBATCH 1;-1\n" + state_at(10 * turn, turn));
        expect_state(10 * turn, turn);
    }
}

TEST_F(OnlineMatch, ChatGoesBothWaysAndTheServerRunsOnlyHarmlessCommands) {
    join_as(ann);
    game.type_line("good luck");
    EXPECT_EQ(server.await_line("SAY"), "SAY good luck");
    game.type_line("/whisper bob psst");
    EXPECT_EQ(server.await_line("whisper"), "whisper bob psst");

    game.lua("function announce_callback(kind, text) announced = kind .. text end");
    say("WHISPER 2; 1 *ann: psst\nANNOUNCE 3;news\nRUN 0; echo from afar\nRUN 0; exportrules stolen.zvm\n");
    EXPECT_THAT(game.messages(), HasSubstr("ann: psst\nfrom afar\n"));
    // The callback joins kind and text, and the text still has its line end.
    EXPECT_EQ(game.lua("return announced"), "3news\n");
    // say has returned, so the exportrules line has been handled; a missing file means that it was
    // refused, not that it is still to come.
    EXPECT_FALSE(std::filesystem::exists("stolen.zvm"));
}

TEST_F(OnlineMatch, ClosingARoomsTabLeavesThatRoomOnly) {
    tcp_peer lobby;
    // Written before join_as, because that starts the game.
    put_file("hosts.cfg", "lobby_host " + lobby.address() + "\n");
    join_as(ann);
    game.command("addtab tea");
    game.command("chat tea");
    ASSERT_TRUE(lobby.accept());
    game.command("closetab");
    EXPECT_EQ(lobby.await_line("QUIT"), "QUIT");

    // Chat has to go to the game server again now that the lobby's tab is closed.
    game.type_line("still here");
    EXPECT_EQ(server.await_line("SAY"), "SAY still here");
}

TEST_F(OnlineMatch, FreePlayWorksAfterTheConnectionIsLostInMidTurn) {
    join_as(ann);
    // Sent without waiting for a mark, so that the hang-up follows close behind a turn's data.
    server.send("JOINT 0;\nJOINT 1;\n" + state_at(10, 1));
    server.hang_up();
    ASSERT_TRUE(shows("Disconnected. Lost contact with server"));

    game.lua("open_menu(1)");
    game.wait_until("get_world_state().game_type == 0");
    game.press("space");
    game.wait_until("get_world_state().match_frame == 10");
}

} // namespace
} // namespace zv::test
