/*
 * Sets match rules by name or from a NEWGAME, ENGAGE or RPG line, and checks them as text, as a
 * struct or as the line written back. Most cases start from a fresh game_rules, so whatever a test
 * does not mention must still have its default. Comparing whole structs catches a field that
 * changed without being asked to. The RPG attributes are the exception: they live in the global
 * player_rpg and build up from one line to the next.
 */
#include "game/rules/rule_lines.h"
#include "game/rules/rule_table.h"
#include "game/rules/rule_values.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

std::string shown(std::string_view name, const game_rules& rules) {
    return rules_get_text(name, play_mode::single, rules);
}

// Gives what follows the first semicolon, or the whole line if there is none, since npos + 1 is 0.
// The result points into the line, so one made from a temporary string lasts only until the end of
// that full expression.
std::string_view values_of(std::string_view line) {
    return line.substr(line.find(';') + 1);
}

TEST(Rules, ShowWhatWasSet) {
    const test::scratch_folder folder;
    test::put_file("data/mod/ring.zvm", "");
    // This file exists but lies outside the mod folder, so "../outside.zvm" has to be refused for
    // its path and not because nothing is there.
    test::put_file("data/outside.zvm", "");
    const struct {
        // Each row sets one name and may look at the result under another. An unusable value is no
        // failure of rules_set, which still returns true; the last column shows what the rule then
        // holds. So the zero and the negative in "5,0,-3" each become 10, a gravity with a
        // missing, nan or huge part falls back as a whole, and pp stays empty unless it gets
        // exactly six numbers, three for each of two players.
        const char *name, *value, *shown_rule, *text;
    } cases[] = {
        {"mf", "250 frames", "matchframes", "250"},
        {"dt", "40", "dismemberthreshold", "40"},
        {"dt", "1", "dojotype", "0"},
        {"fracture", "1", "flags", "10"},
        {"dismemberment", "2", "flags", "0"},
        {"turnframes", "20, 30,,40,", "tf", "20,30,40"},
        {"turnframes", "", "tf", "10"},
        {"turnframes", "5,0,-3", "tf", "5,10,10"},
        {"gravity", "1 2 -30.5", "gravity", "1.00 2.00 -30.50"},
        {"gravity", "1 2", "gravity", "0.00 0.00 -9.82"},
        {"gravity", "0 nan 0", "gravity", "0.00 0.00 -9.82"},
        {"gravity", "0 0 1e30", "gravity", "0.00 0.00 -9.82"},
        {"pp", "1,2,3,4,5,6.5", "pp", "1.00,2.00,3.00,4.00,5.00,6.50"},
        {"pp", "1,2,3,4,5", "pp", ""},
        {"pp", "1,2,3,4,5,6,7", "pp", ""},
        {"pr", "0,0,90,0,0,-90", "pr", "0,0,90,0,0,-90"},
        {"sumo", "2", "sumo", "0"},
        {"rpg", "1", "rpg", "0"},
        {"default", "multi", "flags", "3"},
        {"reactiontime", "30", "re", "none"},
        {"engagedistance", "0", "ed", "100"},
        {"engagespace", "-5", "es", "0"},
        {"mod", "ring.zvm", "mod", "ring.zvm"},
        {"mod", "missing.zvm", "mod", "classic"},
        {"mod", "../outside.zvm", "mod", "classic"},
    };
    for (const auto& each : cases) {
        game_rules rules;
        EXPECT_TRUE(rules_set(each.name, each.value, rules));
        EXPECT_EQ(shown(each.shown_rule, rules), each.text) << each.name << ' ' << each.value;
    }
}

TEST(Rules, RefuseNamesThatTheGameDoesNotHave) {
    game_rules rules;
    // Names are matched with their case, so "Matchframes" is not matchframes.
    for (const char* name : {"Matchframes", "", "maxclients"}) {
        EXPECT_FALSE(rules_set(name, "7", rules));
        EXPECT_EQ(shown(name, rules), "none");
    }
    EXPECT_EQ(rules, game_rules{});
}

TEST(Rules, DefaultPutsBackOnlyTheRulesOfANewGame) {
    game_rules rules{.matchframes = 900, .reactiontime = 15, .engagespace = 40, .sumo = 1, .dqflag = 1};
    rules_set("pp", "1,2,3,4,5,6", rules);
    rules_set("pr", "0,0,90,0,0,-90", rules);
    rules_set("tf", "7,8", rules);
    // Starts from the rules as they were set and changes just what "default" may touch. Everything
    // not listed here, such as engagespace, dqflag, pp and pr, has to survive. The match length
    // becomes 120, not the 500 of a newly made game_rules.
    game_rules expected = rules;
    expected.matchframes = 120;
    expected.turnframes = game_rules{}.turnframes;
    expected.turnframes_count = 1;
    expected.turnframes_text = "10";
    expected.sumo = 0;
    expected.flags = rule_flag_dismemberment | rule_flag_disqualification;

    rules_set("default", "multi", rules);
    EXPECT_EQ(rules, expected);
    EXPECT_EQ(shown("pp", rules), "1.00,2.00,3.00,4.00,5.00,6.00");
    EXPECT_EQ(rules.reactiontime, 15);
}

TEST(Newgame, CarriesTheTurnListAsTypedWhenItIsOneWord) {
    const struct {
        const char *typed, *carried;
    } cases[] = {{"5,0,-3", "5,0,-3"}, {"20, 30", "20,30"}, {"", "10"}};
    for (const auto& each : cases) {
        game_rules rules;
        rules_set("tf", each.typed, rules);
        EXPECT_EQ(rules.turnframes_text, each.typed);
        const std::string line = rules_write_newgame(0, rules);
        EXPECT_THAT(line, testing::StartsWith(std::string("NEWGAME 0;500 ") + each.carried + ' '));
        game_rules read;
        rules_parse_newgame(values_of(line), read);
        EXPECT_EQ(read.turnframes, rules.turnframes) << each.typed;
    }
}

TEST(Newgame, ReadsAndWritesTheFieldsInTheOrderThatServersUse) {
    // Wherever the range of a rule allows it, the value is the position of its field: reactiontime
    // is third and holds 3, dojosize is twelfth and holds 12. Two fields that change places
    // therefore show up at once. The 2 in nineteenth place is the number of players, which equals
    // the default and so is not listed below.
    const std::string line =
        "NEWGAME 1;101 20,30 3 4 5 6 7 8 1 ring.zvm 11 12 13 14 15 16 1 18 2 20 0 22 23 24 1 "
        "0.500000 1.500000 -30.000000 29 1\n";
    const game_rules expected{.matchframes = 101,
                              .turnframes = {20, 30},
                              .turnframes_count = 2,
                              .turnframes_text = "20,30",
                              .turn_sync = 18,
                              .grace_frames = 4,
                              .early_turn_length = 5,
                              .reactiontime = 3,
                              .engagedistance = 6,
                              .engageheight = 15,
                              .engagerotation = 20,
                              .engagespace = 22,
                              .damage = 8,
                              .flags = 7,
                              .sumo = 1,
                              .mod = "ring.zvm",
                              .mod_word = 11,
                              .dojotype = 1,
                              .dojosize = 12,
                              .spare_word = 24,
                              .dismemberthreshold = 13,
                              .fracturethreshold = 14,
                              .team_of = {0, 0, 16},
                              .dqtimeout = 23,
                              .gravity = {0.5, 1.5, -30},
                              .dqflag = 29,
                              .rpg = 1};
    game_rules rules;
    // The return value counts the fields that were read.
    EXPECT_EQ(rules_parse_newgame(values_of(line), rules), 30);
    EXPECT_EQ(rules, expected);
    EXPECT_EQ(rules_write_newgame(1, expected), line);
}

TEST(Newgame, CarriesAwkwardRulesExactly) {
    // The mod name has a space in it and must still come back as one name.
    game_rules rules{.mod = std::string(200, 'm') + " two.zvm"};
    std::string turns;
    for (int turn = 0; turn < 40; ++turn) {
        turns += std::to_string(1000 + turn) + ", ";
    }
    rules_set("turnframes", turns, rules);
    // Six decimals, enough for the line in the test above, would turn 0.0000004 into zero, so the
    // writer has to use more digits when a value needs them.
    rules_set("gravity", "0.123456789 0.0000004 -9.8765432", rules);
    rules_set("engageplayerpos", "0.1234567,0.5,0,0,-0.7654321,1", rules);
    rules_set("engageplayerrot", "0,0,45,0,0,225", rules);
    ASSERT_EQ(rules.turnframes_count, max_turn_lengths);

    game_rules read;
    // The ENGAGE lines are read first, and their positions and rotations must outlast the NEWGAME
    // line read after them.
    for (int player = 0; player < rules.players; ++player) {
        rules_parse_engage(player, values_of(rules_write_engage(player, rules)), read);
    }
    rules_parse_newgame(values_of(rules_write_newgame(0, rules)), read);
    // The typed list has spaces and more turns than are kept, so the text that comes back is the
    // formatted one.
    rules.turnframes_text = format_turnframes(rules);
    EXPECT_EQ(read, rules);
}

TEST(Newgame, FallsBackToDefaultsForWhatIsMissingOrImpossible) {
    game_rules rules{.dojosize = 300, .dqflag = 1};
    // Reading stops at "x", so two fields count and the 7 is ignored. The old dojosize and dqflag
    // are reset too, not left as they were.
    EXPECT_EQ(rules_parse_newgame("200 10 x 7", rules), 2);
    EXPECT_EQ(rules, game_rules{.matchframes = 200});

    for (const std::string players : {"-1", "0", "3"}) {
        // The number of players stands nineteenth. The 5 in seventeenth place and the 2 at the end
        // are out of range as well, and all of them fall back to defaults.
        rules_parse_newgame("500 0 0 0 0 100 2 0 0 classic 0 0 100 0 0 0 5 0 " + players + " 0 2", rules);
        EXPECT_EQ(rules, game_rules{.turnframes_text = "0"}) << players;
    }
}

TEST(Newgame, CutsALongTurnListOrModNameAtTheLongestWordAndReadsOnAfterIt) {
    std::string turns;
    for (int turn = 0; turn < 25; ++turn) {
        turns += "000000099,";
    }
    // 25 turns of ten characters make 250, and "12345" fills the word up to 255, so the ",6" is
    // cut off. The cut rest must be skipped and not read as the next field, or reactiontime would
    // not be 3. The mod name of 300 letters is cut in the same way.
    turns += "12345,6";
    const std::string mod(300, 'm');
    game_rules rules;
    EXPECT_EQ(rules_parse_newgame("200 " + turns + " 3 4 5 6 7 8 1 " + mod + " 11 12", rules), 12);
    EXPECT_EQ(rules.turnframes_text.str(), turns.substr(0, 255));
    ASSERT_EQ(rules.turnframes_count, 26);
    EXPECT_EQ(rules.turnframes[24], 99);
    EXPECT_EQ(rules.turnframes[25], 12345);
    EXPECT_EQ(rules.reactiontime, 3);
    EXPECT_EQ(rules.mod.str(), mod.substr(0, 255));
    EXPECT_EQ(rules.dojosize, 12);
}

TEST(Rpg, DropsValuesOutOfRangeAndWritesTheRestBack) {
    // 250 in first place and -1 in last are out of range and count as 0. Player 2 does not exist,
    // so the second line must not disturb player 1.
    rpg_parse_line(1, "250 110 120 300 1000 -1\n");
    rpg_parse_line(2, "1 1 1 1 1 1\n");
    EXPECT_EQ(player_rpg[1],
              (rpg_attributes{.speed = 300, .dm_threshold = 1000, .scale_b = 110, .scale_c = 120}));
    EXPECT_EQ(rpg_write_line(1, player_rpg[1]), "RPG 1;0 110 120 300 1000 0\n");

    // A short line, or one cut by a word that is no number, leaves the attributes after it alone.
    rpg_parse_line(1, "5 6\n");
    EXPECT_EQ(rpg_write_line(1, player_rpg[1]), "RPG 1;5 6 120 300 1000 0\n");
    // The 7 before the bad word is still taken, while the 8 behind it is not.
    rpg_parse_line(1, "7 x 8\n");
    EXPECT_EQ(rpg_write_line(1, player_rpg[1]), "RPG 1;7 6 120 300 1000 0\n");
}

} // namespace
} // namespace zv
