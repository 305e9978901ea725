#include "net/game_server/lines/server_lines.h"

#include "base/account.h"
#include "base/files.h"
#include "fresh_log.h"
#include "game/bouts/money.h"
#include "game/customs/equipment.h"
#include "game/events.h"
#include "game/files/cmd_table.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/physics/physics_world.h"
#include "game/state/player.h"
#include "game/state/server_result.h"
#include "game/state/world_state.h"
#include "support/scratch_folder.h"
#include "support/server_script.h"

#include <gmock/gmock.h>
#include <ode/ode.h>

#include <random>

namespace zv::test {
namespace {

using testing::ElementsAre;

dvec3 head_position(int slot) {
    const dReal* position = dBodyGetPosition(players[slot].bodies[body_head]);
    return {position[0], position[1], position[2]};
}

// A match between ann, the own player, and bob has just started.
class ServerLines : public testing::Test {
protected:
    ServerLines() {
        on_match.server_connected = [] { return true; };
        init_simulation();
        hear("ID 1;\n" + bout_lines({"ann", "bob"}) + match_offer().line());
    }

    ~ServerLines() override { destroy_world(); }

    void hear(std::string_view lines) {
        while (const auto line = take_line(lines)) {
            parse_server_message(stream, std::string(*line) + "\n");
        }
    }

    // The fighter as it stands now, but moved along x.
    void hear_pose(int slot, double shift) {
        std::vector<std::int32_t> positions;
        std::string rotations;
        for (const dBodyID body : players[slot].bodies) {
            for (int axis = 0; axis < 3; ++axis) {
                positions.push_back(
                    std::lround((dBodyGetPosition(body)[axis] + (axis == 0 ? shift : 0)) * 1e6));
            }
            for (int part = 0; part < 4; ++part) {
                rotations += " " + std::to_string(dBodyGetQuaternion(body)[part]);
            }
        }
        const std::string n = " " + std::to_string(slot) + ";";
        parse_server_message(stream, "P_POS" + n, positions);
        hear("QAT" + n + rotations + "\nLINVEL" + n + "0 0 0\nANGVEL" + n + "0 0 0\nCRUSH" + n + "\nFRACT" +
             n);
    }

    static void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step_match();
        }
    }

    scratch_folder folder{scratch_folder::contents::game_data};
    fresh_log log;
    server_stream stream;
};

TEST_F(ServerLines, ATurnWaitsForBothPlayersAndEndsInTheServersState) {
    const dvec3 start = head_position(1);
    hear_pose(0, 0);
    hear_pose(1, 2.5);
    hear("GAME 10; 300 40\nBREAK 1; 4 6\nDISCL 1; 25 9\nGRIP 1;1 0\nJOINT 1; 3 1 20 1 4 9\n");
    step(20);
    EXPECT_EQ(world.match_frame, 0);
    EXPECT_EQ(players[1].pending_state[joint_abs], motor_state::forward);

    hear("BATCH 0;3\n");
    step(20);
    EXPECT_EQ(world.match_frame, 0);
    EXPECT_EQ(players[0].batch, 3);

    hear("BATCH 0;-1\n");
    step(20);
    EXPECT_EQ(world.match_frame, 10);
    EXPECT_NEAR(head_position(1).x, start.x + 2.5, 1e-5);
    EXPECT_EQ(players[0].injury, 300);
    EXPECT_EQ(players[1].grip[hand_left], grip_state::gripping);
    EXPECT_EQ(players[1].joints[joint_r_elbow].break_state, break_kind::dismembered);
    EXPECT_FALSE(players[1].is_broken(joint_l_elbow));
}

TEST_F(ServerLines, SetUpLinesOnlyShapeTheNextMatch) {
    hear("ENGAGE 1; 3 0 0 0 0 90\nBELTNAME 1;Tiger\n");
    EXPECT_FALSE(current_rules.custom_engage);
    hear(match_offer().line());
    EXPECT_NEAR(head_position(1).x, 3 + head_position(0).x, 1.5);
    EXPECT_TRUE(current_rules.custom_engage);
    hear(match_offer().line());
    EXPECT_FALSE(current_rules.custom_engage);
}

TEST_F(ServerLines, HingeValuesReachTheMotorsAtOnce) {
    hear("HINGEVEL 1; 1 2 3 4\nHINGEVEL 1; 7 1e300 9 nan\nHINGEFMAX 1; 5\n");
    const auto& hinges = players[1].hinges;
    EXPECT_EQ(dJointGetHingeParam(hinges[0], dParamVel), 7);
    EXPECT_EQ(dJointGetHingeParam(hinges[1], dParamVel), 2);
    EXPECT_EQ(dJointGetHingeParam(hinges[2], dParamVel), 9);
    EXPECT_EQ(dJointGetHingeParam(hinges[3], dParamVel), 0) << "what cannot be read is zero";
    EXPECT_EQ(dJointGetHingeParam(hinges[0], dParamFMax), 5);
}

TEST_F(ServerLines, TheResultTakesEffectAtItsFrame) {
    const struct {
        const char* line;
        match_result_code code;
        int winner;
        int disqualified;
    } cases[] = {
        {"WIN 5; 0 1 0 700 20 0 0 0 0", match_result_code::win, 1, no_player},
        {"WIN 5; 2 0 1 700 20 1 2 0 0", match_result_code::disqualification, 0, 1},
        {"WIN 5; 2 9 -7 700 20 nan", match_result_code::disqualification, no_player, no_player},
        {"WIN2 5; 1 -1 -1 -1 -1 700 20 3 4 0 0 0 0 0 0 0", match_result_code::draw, no_player, no_player},
        {"LOST 2; 0 1 1 1 0\nWIN2 5; 0 -1 1 0 -1 700 20 3 4", match_result_code::win, 1, 0},
    };
    for (const auto& [line, code, winner, disqualified] : cases) {
        SCOPED_TRACE(line);
        hear(match_offer().line() + "WORLD 0;\nJOINT 0;\nJOINT 1;\n" + line);
        step(4);
        EXPECT_FALSE(world.game_over);
        step(4);
        ASSERT_TRUE(world.game_over);
        EXPECT_EQ(world.result_frame, 5);
        EXPECT_EQ(world.result_code, code);
        EXPECT_EQ(world.winner(), winner);
        EXPECT_EQ(players[0].injury, 700);
        EXPECT_THAT((std::array{players[0].disqualified, players[1].disqualified}),
                    ElementsAre(disqualified == 0, disqualified == 1));
    }
    hear(match_offer().line() + "LOST 9; 1 7 0 0 0\n");
    EXPECT_EQ(server_result.fighters[1].dq_value, 7);
}

TEST_F(ServerLines, TheResultKeepsItsFightersWhenTheQueueMovesOn) {
    hear("WIN 5; 0 1 0 700 20 0 0 0 0\n" + bout_lines({"bob", "cy", "ann"}));
    EXPECT_EQ(server_result.fighters[1].bout.name, "bob");
}

TEST_F(ServerLines, TheMatchStartsOverWhenAFighterLeavesAnEmptyQueue) {
    hear("WORLD 0;\nGAME 10;0 0\nJOINT 0;\nJOINT 1;\n");
    step(20);
    hear(bout_lines({"ann", "bob", "cy"}));
    EXPECT_EQ(world.match_frame, 10);
    hear(bout_lines({"ann"}));
    EXPECT_EQ(world.match_frame, 0);
}

TEST_F(ServerLines, ChatIsColouredByWhoSpeaks) {
    const std::string long_text(1499, '.');
    const std::tuple<std::string, std::string, msg_type> cases[] = {
        {"SAY 0; Welcome \r", "Welcome", msg_type::server},
        {"SAY 1; ann: hi", "ann: hi", msg_type::player},
        {"SAY 2; bob: %n", "bob: %n", msg_type::user},
        {"CONNECT 5;", "Player connected", msg_type::server},
        {"WHISPER 1; 1 *ann: to myself", "1 *ann: to myself", msg_type::whisper},
        {"WHISPER 1; 2 *b: short name", "2 *b: short name", msg_type::whisper},
        {"WHISPER 2; 1 *ann: to whom?", "*ann to whom?", msg_type::whisper},
        {"ECHO 0;" + long_text + "A", "echo test succeded", msg_type::server},
        {"ECHO 0;A", "echo test failed\n", msg_type::system},
    };
    for (const auto& [line, shown, type] : cases) {
        hear(line);
        EXPECT_EQ(log.lines().back(), shown);
        EXPECT_EQ(log.last_type(), type) << shown;
    }
}

TEST_F(ServerLines, EachWhisperPartnerGetsATab) {
    whisper_partner = "cy";
    hear(
        "WHISPER 1; 2 *bob: psst\nWHISPER 2; 1 *ann: what?\nWHISPER 3; 1 *ann: hello cy\nDISCONNECT 2; bob left");
    EXPECT_EQ(chat_channel_name(1), "bob");
    EXPECT_EQ(chat_channels[1].type, channel_type::whisper);
    EXPECT_THAT(log.lines(1), ElementsAre("bob: psst", "ann: what?", "bob left"));
    EXPECT_EQ(chat_channel_name(2), "cy");
    EXPECT_THAT(log.lines(2), ElementsAre("ann: hello cy"));
    EXPECT_TRUE(whisper_partner.empty());

    for (int sender = 10; sender < 16; ++sender) {
        hear("WHISPER 1; " + std::to_string(sender) + " *stranger: " + std::to_string(sender));
    }
    EXPECT_THAT(log.lines(), ElementsAre("bob left", "*stranger 15"));
}

TEST_F(ServerLines, TheRoomAndTheAccountAreDescribed) {
    account_name = "Ann";
    const int team_color = players[1].color;
    hear("SPECS 0;cy\tdi\nCLIENTS 2;eve\tfay\nMONEY 0; 1500 2\nGHOST 0;1 1 0\nEMOTE 1; hah \nFRAME 3; 10 20");
    EXPECT_EQ(game.num_spectators, 2);
    EXPECT_EQ(players[1].name, "fay");
    EXPECT_EQ(players[1].emote.text, "hah");
    players[1].color = team_color + 1;
    EXPECT_EQ(players[1].emote.color, team_color);
    EXPECT_EQ(players[1].injury, 20);
    EXPECT_EQ(money_info.zc, 1500);
    EXPECT_EQ(file_bytes("custom/ann/equipment.dat"), equipment_write_ghost({1, 1, 0}));
}

// Makes up lines and packets from every command and the values that break things.
class hostile_server {
public:
    explicit hostile_server(unsigned seed) : random_(seed) {}

    std::string line() {
        constexpr std::array numbers = {"0", "0", "0", "1",  "1",  "1",
                                        "2", "3", "4", "-1", "33", "2147483647"};
        std::string_view name = pick(cmd_table).name;
        std::string text = std::string(name == "FORWARD" ? "JOINT" : name) + " " + pick(numbers) + ";";
        const bool tame = below(2) == 0;
        for (unsigned count = below(2) == 0 ? below(10) : below(90); count > 0; --count) {
            text +=
                " " + (tame || below(3) > 0 ? std::to_string(below(below(2) == 0 ? 3 : 22)) : wild_word());
        }
        return text + "\n";
    }

    std::vector<std::int32_t> values(unsigned count, unsigned shift) {
        std::vector<std::int32_t> values(count);
        std::ranges::generate(values, [&] { return static_cast<std::int32_t>(random_()) >> shift; });
        return values;
    }

    unsigned below(unsigned limit) { return random_() % limit; }

private:
    template <typename Table>
    const typename Table::value_type& pick(const Table& table) {
        return table[below(table.size())];
    }

    std::string wild_word() {
        constexpr std::array words = {"-1",  "-999999", "999999", "2147483647", "-2147483648", "1e30",
                                      "nan", "1e-30",   "../x",   "%n%s",       "^99~9!999",   "\xff\xfe"};
        return pick(words);
    }

    std::mt19937 random_;
};

TEST_F(ServerLines, NothingAServerSaysBringsTheGameDown) {
    hostile_server server(1);
    for (int round = 0; round < 100; ++round) {
        for (int line = 0; line < 60; ++line) {
            parse_server_message(stream, server.line(), server.values(server.below(300), server.below(32)));
        }
        game.game_type = play_mode::multi;
        hear("WORLD 0;\nGAME 10;\nJOINT 0;\nJOINT 1;\n");
        // The bodies are strewn wide, since a heap of them takes the solver long.
        for (const char* row : {"P_POS", "P_QAT", "P_LINVEL", "P_ANGVEL", "CRUSH", "FRACT"}) {
            parse_server_message(stream, row + std::string(" 0;"), server.values(84, server.below(8)));
            parse_server_message(stream, row + std::string(" 1;"), server.values(84, server.below(8)));
        }
        step(server.below(14));
    }

    start_match(match_kind::local, game_rules());
    EXPECT_TRUE(std::isfinite(head_position(0).z));
}

} // namespace
} // namespace zv::test
