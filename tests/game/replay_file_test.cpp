/*
 * Feeds replay text through a real file into the reader, then looks at what it left in global
 * state such as keyframes, current_rules, world and game, or writes the match out again and
 * compares the bytes. The fixture starts a simulation in a scratch folder and offers load and
 * saved as the two halves of that round trip. Writing the present match back is also how the tests
 * show that a bad line or a refused file has changed nothing. Since the state is global, a test
 * that sets callbacks or names puts them back itself.
 */
#include "game/customs/pending_customs.h"
#include "game/events.h"
#include "game/files/camera_track.h"
#include "game/files/parse_cmd.h"
#include "game/files/replay_file.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/match/playback.h"
#include "game/physics/bodies.h"
#include "game/physics/physics_world.h"
#include "game/recording/keyframes.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <random>

namespace zv {
namespace {

using namespace std::string_literals;

// The folder is a member, so it exists before the constructor body puts the mod down and is still
// there when the destructor body destroys the world.
class ReplayFile : public testing::Test {
protected:
    ReplayFile() {
        // The mod sets matchframes, dojosize and gravity to values that differ from the defaults,
        // so a test can tell whether a rule came from the mod, from the NEWGAME line or from
        // neither.
        test::put_file("data/mod/ball.zvm", "env_obj 1\nflag 8\npos 9 9 1\nenv_obj 2\npos 5 5 1\n"
                                            "gamerule\nmatchframes 70\ndojosize 900\ngravity 0 0 -2");
        init_simulation();
        // edit_rules outlives a test, and one test here sets its matchframes to 123.
        edit_rules = {};
    }
    ~ReplayFile() override { destroy_world(); }

    static bool load(std::string_view text) {
        test::put_file("in.rpl", text);
        return read_replay_file("in.rpl");
    }

    // A failed write marks the test as failed but does not stop it, because EXPECT inside a helper
    // that returns a value can go on while ASSERT cannot.
    static std::string saved() {
        EXPECT_TRUE(write_replay_file("out.rpl", replay_names::players));
        return test::file_bytes("out.rpl");
    }

    test::scratch_folder folder;
};

// Gives just the length of the match and of the turns, both equal to the defaults, and names no
// mod.
const std::string short_newgame = "NEWGAME 0;500 10\n";

// The values passed in begin with a space, which keeps the last number of one body apart from the
// first of the next.
std::string for_each_body(std::string_view values) {
    std::string text;
    for (int body = 0; body < body_count; ++body) {
        text += values;
    }
    return text + '\n';
}

// A file with every kind of line that the game writes.
std::string whole_file() {
    // The text must have exactly the form that the writer gives it, down to the decimals and the
    // order of lines, because it is compared byte for byte with saved(). The %s and %d in names
    // and in the emote must come through as plain text, and 1.00000001 is lost if a position
    // passes through a float on its way.
    return "#!/usr/bin/zorvadin\n#made with zorvadin-3.9-alpha1\n#SCORE 0 0\n#WIN 0\nVERSION 0\n"
           "FIGHTNAME 0; The 100%s fight\nBOUT 0; Ann%s\nBOUT 1; [Clan]Bob\nAUTHOR 0; Ann B\n"
           "RPG 0;0 0 0 120 0 0\nRPG 1;0 0 0 0 50 150\n"
           "ENGAGE 0; 0.000000 1.500000 0.000000 0 0 0\nENGAGE 1; 0.250000 -1.000000 0.000000 0 0 180\n"
           "NEWGAME 0;300 10,20 0 0 0 100 10 0 0 ball.zvm 0 0 100 0 0 0 1 0 2 0 0 0 0 0 0 0.000000 0.000000 "
           "-9.820000 0 1\n"
           "FRAME 0; 0 0 0 0\nJOINT 0; 3 1 19 4\nGRIP 0; 1 0\n"
           "FRAME 20; 12 3400 3400 12\n"
           "POS 1;" +
           for_each_body(" 1.00000001 -2.50000000 3.00000000") + "QAT 1;" +
           for_each_body(" 0.707107 0.000000 0.707107 0.000000") + "LINVEL 1;" +
           for_each_body(" 0.000001 0.000000 -1.000000") + "ANGVEL 1;" +
           for_each_body(" 4.000000 5.000000 6.000000") +
           "CRUSH 1; 5\nFRACT 1; 4 7\nEMOTE 1;ouch; 50%d\n"
           "EPOS 0; 5.00000000 5.00000000 0.99999999\nEQAT 0; 1.00000000 0.00000000 0.00000000 0.00000000\n"
           "EANGVEL 0; 1.00000000 2.00000000 3.00000000\nELINVEL 0; 4.00000000 5.00000000 6.00000000\n"
           "CAM 0; 1.00 0.00 1.50 4.00 4.00 2.25\nCAM 90; 1.00 0.00 1.50 -4.00 4.00 2.25\n";
}

// Builds a binary block of 32-bit words, lowest byte first. The leading word counts itself too:
// three values give a count of 4 and 16 bytes in all.
std::string block(std::initializer_list<std::int32_t> values) {
    std::string bytes;
    // Taking the value as unsigned turns a negative number into its two's complement, so -1000000
    // becomes 0xFFF0BDC0 and is stored as C0 BD F0 FF.
    const auto add = [&](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>(value >> shift);
        }
    };
    add(values.size() + 1);
    std::ranges::for_each(values, add);
    return bytes;
}

TEST_F(ReplayFile, IsWrittenAsItWasReadWithEitherLineEnd) {
    // A blank line is skipped; with a carriage return it is reported as a line that says nothing.
    std::string with_blank = whole_file();
    with_blank.insert(with_blank.find("VERSION"), "\n");
    std::string with_returns;
    for (const char each : with_blank) {
        with_returns += each == '\n' ? "\r\n" : std::string(1, each);
    }
    for (const std::string& text : {with_blank, with_returns}) {
        testing::internal::CaptureStderr();
        ASSERT_TRUE(load(text));
        const std::string reported = testing::internal::GetCapturedStderr();
        // Compares two truths, so the report has to appear for the text with carriage returns and
        // has to be absent for the other.
        EXPECT_EQ(reported.find("parse_cmd wrong start") != std::string::npos, text == with_returns);
        EXPECT_EQ(saved(), whole_file());
    }
    // A round trip alone would not notice two fields swapped in both reader and writer, so a few
    // values are looked up directly. Index 1 is the keyframe of FRAME 20.
    EXPECT_EQ(keyframes[0].fighters[0].grip[hand_left], grip_state::gripping);
    EXPECT_EQ(keyframes[1].fighters[1].joint_break[5], break_kind::dismembered);
    EXPECT_EQ(keyframes[1].env.angvel[0], (dvec3{1, 2, 3}));
    EXPECT_FALSE(write_replay_file("no/folder/out.rpl", replay_names::players));
}

TEST_F(ReplayFile, WithoutAMatchLeavesThePresentOneAlone) {
    ASSERT_TRUE(load(whole_file()));
    // In turn: a NEWGAME behind a comment sign and one whose line never ends, one with no number
    // before the semicolon, one longer than a line may be, and an empty file. The BOUT, FRAME and
    // JOINT lines around them must not touch the match that is already loaded.
    const std::string newgames_that_start_nothing[] = {
        "BOUT 0; Eve\nFRAME 3;\nJOINT 0; 1 1\n#NEWGAME 0;\nNEWGAME 0;500 10",
        "NEWGAME ;500 10\nFRAME 3;\n",
        "NEWGAME 0;500 10" + std::string(max_cmd_line_length, ' ') + "\n",
        "",
    };
    for (const std::string& text : newgames_that_start_nothing) {
        EXPECT_FALSE(load(text)) << text.substr(0, 40);
    }
    EXPECT_FALSE(read_replay_file("missing.rpl"));
    EXPECT_EQ(saved(), whole_file());
}

TEST_F(ReplayFile, TakesFromItsModOnlyTheRulesThatItDoesNotGive) {
    edit_rules.matchframes = 123;
    // The line stops after dojosize. Its 300 and 40 win over the mod's 70 and 900, while gravity,
    // which it does not reach, comes from the mod. The 123 in edit_rules plays no part.
    ASSERT_TRUE(load("NEWGAME 0;300 10 0 0 0 100 2 0 0 ball.zvm 0 40\n"));
    EXPECT_EQ(current_rules,
              (game_rules{.matchframes = 300, .mod = "ball.zvm", .dojosize = 40, .gravity = {0, 0, -2}}));
    // With no mod named, nothing of the ball mod stays behind, gravity included.
    ASSERT_TRUE(load("NEWGAME 1;222 10\n"));
    EXPECT_EQ(current_rules, game_rules{.matchframes = 222});
    EXPECT_FALSE(is_multiplayer());
    EXPECT_EQ(edit_rules, game_rules{.matchframes = 123});
}

TEST_F(ReplayFile, ReadsBinaryBlocksUpToADamagedOne) {
    constexpr int one = 1000000;
    // Numbers in blocks are millionths: 1500000 reads as 1.5 and '\n', which is 10, as 0.00001.
    // That 10 also puts a line end inside the block, which must not be taken for the end of a
    // line. The environment block holds position, rotation, angular and then linear velocity. The
    // last block claims a length of 0x7FFFFFFF, and the JOINT line behind it is not read.
    ASSERT_TRUE(load(short_newgame + "P_POS 1;\n" + block({3 * one / 2, '\n', -one}) + "P_ENV 0;\n" +
                     block({0, 0, one, one, 0, 0, 0, 2 * one, 0, 0, 3 * one, 0, 0}) +
                     "JOINT 1; 0 1\nP_QAT 0;\n" + "\xff\xff\xff\x7f"s + "JOINT 0; 0 1\n"));
    const keyframe& key = keyframes[0];
    EXPECT_LT(vec_distance(key.fighters[1].pos[0], {1.5, 0.00001, -1}), 1e-12);
    EXPECT_EQ(key.env.angvel[0].x, 2);
    EXPECT_EQ(key.env.linvel[0].x, 3);
    EXPECT_EQ(key.fighters[1].joint_state[0], motor_state::forward);
    EXPECT_EQ(key.fighters[0].changes, 0);
}

TEST_F(ReplayFile, SkipsWhatCannotBeUsed) {
    ASSERT_TRUE(load(short_newgame + "FRAME 20; 0 0\nJOINT 0; 2 1\n"));
    const std::string expected = saved();
    // Only the pair "2 1" of the first JOINT line is usable, since joints 20 and -1 and state 5 do
    // not exist. FRAME 10 holds no change and leaves no trace, and the JOINT after FRAME -5 is
    // dropped with it rather than added to frame 20. The second NEWGAME does not restart the
    // match.
    ASSERT_TRUE(
        load("ENGAGE 2; 0 0 0 0 0 0\nENGAGE 0; 1e9 0 0\nTEAMS 3; 0 1 2\nBOUT 2; Eve\n" + short_newgame +
             "FRAME 10; 0 0\nFRAME 20; 0 0\nJOINT 0; 20 1 -1 1 3 5 2 1\nJOINT 2; 4 1\nGRIP 0; 3 -1\n"
             "POS 0; 1 nan 1\nPOS 1; 1e9 0 0\nQAT 0; 0 0 0 0\nLINVEL 0; 1 1 inf\nEQAT 0; 0 0 0 0\n"
             "CAM -1; 0 0 0 1 1 1\nCAM 1; 0 0 0 1 1 1e30\nCAM 2; 0 0 0 1 1 1\nFRAME -5;\nJOINT 1; 1 1\n"
             "NEWGAME 0;9 9\n"));
    EXPECT_EQ(saved(), expected);
}

TEST_F(ReplayFile, KeepsTheFirstKeyframesOfOneThatIsTooLong) {
    std::string text = short_newgame;
    for (int frame = 0; frame < max_keyframes + 2; ++frame) {
        // Every frame gets a change of its own, as a frame without one may vanish.
        text +=
            "FRAME " + std::to_string(frame) + ";\nJOINT 0; " + std::to_string(frame % joint_count) + " 1\n";
    }
    ASSERT_TRUE(load(text));
    EXPECT_EQ(world.recorded_frames, max_keyframes);
    // Frames 256 and 257 are dropped along with their JOINT lines. Had those lines gone to the
    // last kept frame, it would list joints 16 and 17 as well.
    EXPECT_THAT(saved(), testing::EndsWith("FRAME 255; 0 0 0 0\nJOINT 0; 15 1\n"));
}

TEST_F(ReplayFile, HandsOnItsLooksInTheOrderOfItsLines) {
    // Static, so that lambdas without captures can reach them.
    static int color_at_start = 0;
    static int arrivals = 0;
    on_match.match_started = [](match_kind) { color_at_start = pending_customs_get(1)->body_colors[3]; };
    on_match.looks_arrived = [] { ++arrivals; };
    ASSERT_TRUE(load("BODCOL 1;3 12\n" + short_newgame));
    EXPECT_EQ(color_at_start, 12);
    EXPECT_EQ(arrivals, 0);

    // The colour set before NEWGAME is pending when the match starts. The two lines after it cause
    // a single call of looks_arrived, made for the file and not for each line.
    ASSERT_TRUE(load("BODCOL 1;3 12\n" + short_newgame + "BODCOL 1;4 13\nBODCOL 2;3 13\n"));
    EXPECT_EQ(color_at_start, 12);
    EXPECT_EQ(pending_customs_get(1)->body_colors[4], 13);
    EXPECT_EQ(arrivals, 1) << "the looks that come after the start reach the fighters once";
    on_match = {};
}

TEST_F(ReplayFile, KeepsTheNameOfTheFightUntilAFileGivesAnother) {
    ASSERT_TRUE(load("FIGHTNAME 0; Grudge\nAUTHOR 0; Ann\n" + short_newgame));
    ASSERT_TRUE(load(short_newgame));
    EXPECT_EQ(game.fight_name, "Grudge");
    EXPECT_EQ(game.author_name, "Ann");
    // The second load has just shown that a new match does not clear these names, so the test does
    // it.
    game.fight_name.clear();
    game.author_name.clear();
}

TEST_F(ReplayFile, PlaysWhateverDamageItHasTaken) {
    constexpr std::array numbers{"0", "-1", "21", "999999", "-999999", "2147483647", "1e-30", "nan", ""};
    std::mt19937 random(1);
    for (int round = 0; round < 25; ++round) {
        std::string text = whole_file();
        for (int damage = 0; damage < 6; ++damage) {
            // Every other hit lands before the first "POS 1", among names, rules and early frames,
            // which would otherwise get fewer hits beside the long body lines.
            const std::size_t reach = damage % 2 == 0 ? text.find("POS 1") : text.size();
            // Steps back to the start of a word. If no separator comes before, npos + 1 wraps to 0
            // and the first line is hit. A line end does not count as a separator, so a hit on a
            // command word replaces the last word of the line before it.
            const std::size_t start = text.find_last_of(" ;", random() % reach) + 1;
            text.replace(start, text.find_first_of(" ;\n", start) - start,
                         numbers[random() % numbers.size()]);
        }
        if (load(text)) {
            rewind_match();
            // Runs past frame 20, where the second keyframe sets positions and velocities.
            for (int frame = 0; frame < 25; ++frame) {
                step_match();
            }
            EXPECT_TRUE(std::isfinite(body_position(players[0].bodies[body_head]).z)) << text;
        }
    }
}

TEST_F(ReplayFile, AutosaveIsNamedAfterTheFightersUnlessANameIsAPath) {
    set_player_name(0, "../A");
    autosave_replay();
    EXPECT_FALSE(std::filesystem::exists("autosave"));

    set_player_name(0, "A");
    set_player_name(1, "B");
    players[0].injury = 56.6f;
    players[1].injury = 1234.4f;
    autosave_replay();
    // The injury of B comes first in the name, and both are rounded to whole numbers: 1234.4 gives
    // 1234 and 56.6 gives 57.
    EXPECT_THAT(test::file_bytes("autosave/A_vs_B-1234_57.rpl"), testing::HasSubstr("\nFIGHTNAME 0; vs\n"));
}

} // namespace
} // namespace zv
