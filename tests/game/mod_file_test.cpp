/*
 * Puts mod text through the loader, the exporter and the match start, and checks the world, rules
 * and messages that come out. The load helper writes the text into a scratch folder, loads it and
 * builds a mod_world from it; the export tests write the state to a file and load that again. The
 * rule tests go through edit_rules and a real match start instead. Much of this state is global,
 * so a test has to set it before the call that reads it, and the fixture resets part of it
 * afterwards.
 */
#include "game/files/mod_file.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/match/turns.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/physics/physics_world.h"
#include "game/rules/rule_table.h"
#include "game/state/world_state.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ModFile : public testing::Test {
protected:
    ModFile() { init_simulation(); }
    // This body runs before the members are destroyed, so the world is torn down while the scratch
    // folder still exists. The two globals would otherwise carry one test's mod and rule choices
    // into the next test in the same process.
    ~ModFile() override {
        destroy_world();
        active_mod_world = {};
        edit_rules = {};
    }

    // The world that a mod's text describes; what was reported is left in `messages`.
    mod_world load(std::string_view text) {
        test::put_file("data/mod/test.zvm", text);
        // The capture spans both the load and the build, so a report from either step ends up in
        // `messages`. Each call replaces the earlier text, so a test has to check it before it
        // loads again.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(load_mod_file("test.zvm"));
        const mod_world description = build_mod_world();
        messages = testing::internal::GetCapturedStderr();
        return description;
    }

    // The rule is written into the global edit_rules, so choices pile up from call to call: after
    // dojosize 50 and then turnframes 25, the second match starts with both.
    static void play_with(std::string_view rule, std::string_view value) {
        rules_set(rule, value, edit_rules);
        start_match(match_kind::local, edit_rules);
    }

    // Members are constructed before the constructor's body runs, so the game data is in place by
    // the time init_simulation is called.
    test::scratch_folder folder{test::scratch_folder::contents::game_data};
    std::string messages;
};

// The blocks before `player 1` describe the first fighter and those after it the second. Object
// numbers start at 1 here and at 0 in the tables, so env_obj 16 is read back from objects[15].
constexpr std::string_view every_keyword = R"(
version 3
message Two words
friction 12.5
world
  color 0.1 0.2 0.3
blood
  color 1 0 0
body r_hand
  shape cylinder
  sides 0.1 0.7
  alt_sides 0.05 0.4
  pos -0.5 0.123456789 2
  rot 90 0 -33.3
  density 0.00012345
  force 1 2 3
  thrust 5 0 0 9
  material steel
  flag 18
  color 0.5 0.25 0
player 1
body head
  radius 0.3
joint l_axilla
  pos 1 2 3
  axis 0 1 0
  radius 0.2
  range 2 -1
  strength 7
  velocity 8
  dm_threshold -5
  material steel
  flag 32
  color 0 0 1
env_obj 2
  flag 8
env_obj 16
  shape sphere
  sides 0.4
  rot 12.3456789 90 0
  color 1 0 0 0.5
  visible 0
  mass 2
  thrust 3 1 0 0
  material flesh
  friction 0.125
env_obj_joint 16 16 2
  pos 0 0 1
  axis 0 0 1
  range 1 -1
  strength 4
  velocity 2
  visible 1
)";

TEST_F(ModFile, PutsEachLineIntoItsBlock) {
    const mod_world mod = load(every_keyword);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(mod.message, "Two words");
    EXPECT_EQ(mod.world_friction, 12.5);
    // The colour's four channels fill the first twenty entries of the table; the rest keep theirs.
    for (const std::size_t entry : {0, 4, 16}) {
        EXPECT_THAT(std::span(mod.colors).subspan(entry, 4), ElementsAre(0.1f, 0.2f, 0.3f, 1)) << entry;
    }
    EXPECT_THAT(std::span(mod.colors).subspan(world_block_colors), Each(1.0f));

    const body_template& hand = mod.fighters[0].bodies[body_r_hand];
    // The file's word `cylinder` gives a capsule. Its two sides fill x and y, and z stays 0.
    EXPECT_EQ(hand.shape, shape_kind::capsule);
    EXPECT_EQ(hand.sides, (vec3{0.1f, 0.7f, 0}));
    // Files give angles in degrees and the table keeps them in radians as floats, so 90 is stored
    // as 1.5707964.
    EXPECT_EQ(hand.rot.x, 1.5707964f);
    // The first number of a thrust line is its period and the other three are the vector: `thrust
    // 5 0 0 9` has period 5.
    EXPECT_EQ(hand.thrust_period, 5);
    // Since the text has a player line, the hand block above it leaves the second fighter's hand a
    // box.
    EXPECT_EQ(mod.fighters[1].bodies[body_r_hand].shape, shape_kind::box);
    EXPECT_EQ(mod.fighters[1].bodies[body_head].sides.x, 0.3f);

    const joint_template& joint = mod.fighters[1].joints[joint_l_pecs];
    // A range line puts the high stop first, so `range 2 -1` gives a low stop of -1.
    EXPECT_EQ(joint.range_lo, -1);
    // A negative threshold is raised to zero instead of being refused: the file says -5 and no
    // message was reported.
    EXPECT_EQ(joint.dm_threshold, 0);
    EXPECT_EQ(mod.objects[15].color, (rgba{1, 0, 0, 0.5}));
    EXPECT_EQ(mod.objects[15].friction, 0.125);
    EXPECT_TRUE(mod.own_surfaces);
    EXPECT_EQ(mod.object_joints[15].object_b, 1);

    // With no player line in the text, a body block reaches the second fighter as well.
    EXPECT_EQ(load("body head\nradius 0.5").fighters[1].bodies[body_head].sides.x, 0.5);
}

TEST_F(ModFile, ExportedWorldReadsBackTheSame) {
    const mod_world original = load(every_keyword);
    // The exporter takes only a file name and writes what active_mod_world holds, so the
    // description has to be put there first.
    active_mod_world = original;
    ASSERT_TRUE(write_world_file("exported.zvm"));
    const std::string text = test::file_bytes("exported.zvm");
    EXPECT_EQ(load(text), original);
    EXPECT_EQ(messages, "");
    // 90 degrees is not exact as a float in radians. Turned back into degrees, 1.5707964 prints as
    // 90.000003, which rounds to the same float when it is read again, so the comparison above can
    // be exact.
    EXPECT_THAT(text, HasSubstr("\r\n      rot 90.000003 0.000000 -33.3"));
    // An opaque colour is written with three channels. The fourth appears only when it differs
    // from 1, as the 0.25 further down does.
    EXPECT_THAT(text, HasSubstr("\r\nworld\r\n   color 0.100000 0.200000 0.300000\r\n"));
    EXPECT_FALSE(write_world_file("no/folder/exported.zvm"));

    active_mod_world = load("world\ncolor 0.5 0 1 0.25");
    ASSERT_TRUE(write_world_file("exported.zvm"));
    const std::string translucent = test::file_bytes("exported.zvm");
    EXPECT_THAT(translucent, HasSubstr("\r\n   color 0.500000 0.000000 1.000000 0.250000\r\n"));
    EXPECT_EQ(load(translucent).colors, active_mod_world.colors);
}

TEST_F(ModFile, ExportedRulesReadBackTheSame) {
    // A rule's name ends at a tab too.
    load(
        "gamerule\nmf\t77\ntf 5,6\nfracture 1\ndojotype 1\nre 9\ngravity 0 0.001 -1.625\npp 1,2,3,4,5,6.125\n"
        "pr 0,0,10,0,0,20\nengagespace 4\ndqflag 1");
    // Loading a mod leaves its rules in pending_rules, while the exporter writes current_rules.
    // The copy also serves as the reference once the second load has filled pending_rules again.
    current_rules = pending_rules;
    ASSERT_TRUE(write_rules_file("exported.zvm"));
    const std::string text = test::file_bytes("exported.zvm");
    EXPECT_THAT(text, HasSubstr("\r\n   desc none\r\n   motd none\r\n   balance none\r\n"));
    EXPECT_THAT(text, Not(HasSubstr("default")));
    load(text);
    EXPECT_EQ(pending_rules, current_rules);
    EXPECT_EQ(pending_rules.gravity.z, -1.625);
    // The rows that hold no value are written, and read back as no rule at all.
    std::string unread;
    // Each of these rows draws two reports. Their order here matters, because `messages` is
    // compared as one string.
    for (const char* row : {"desc", "motd", "balance", "maxclients", "minbelt", "maxbelt", "queuejump"}) {
        unread += std::string("No such option ") + row + "\nparse_mod_cmd no op found " + row + " none\n";
    }
    EXPECT_EQ(messages, unread);
}

TEST_F(ModFile, SkipsABadLineWithOneMessageAndReportsTheLinesOfABadBlock) {
    // `before` is the text loaded ahead of the bad line, and `message` holds the reports without
    // the last newline. A second line in `bad` shows whether the block is still open: after `body
    // tail` fails, `radius 2` must be reported and not change the head that was open before it.
    const struct {
        std::string before, bad, message;
    } cases[] = {
        {"", "BODY head", "parse_mod_cmd no op found BODY head"},
        {"body head", "sides\t0.2 0.1 0.1", "parse_mod_cmd no op found sides\t0.2 0.1 0.1"},
        {"", "body", "body needs a parameter"},
        {"body head", "body tail\nradius 2", "no such body tail\nUnexpected radius command"},
        {"", "player 2", "Invalid player index: 2"},
        {"", "rot 1 2 3", "rotate statement out of context"},
        {"", "bounce 1", "bounce statement out of context"},
        {"env_obj 1", "radius 1", "Unexpected radius command"},
        {"body head", "force 1 2", "not enough arguments to force"},
        {"body head", "pos 0 nan 0", "not enough arguments to pos"},
        {"body head", "pos 0 1e9 0", "pos out of range (0 1e9 0)"},
        {"body head", "density 1e-8", "density out of range (1e-8)"},
        {"body head", "sides 1 -1 1", "arguments negative"},
        {"body head", "sides 0", "sides out of range (0)"},
        {"body head", "shape cone", "No such shape (cone)"},
        {"body head", "shape box", "body head lacks a side of its shape"},
        {"body head", "material wood", "Unknown material (wood)"},
        {"body head", "thrust 0 1 1 1", "invalid frames input to thrust"},
        {"joint neck", "axis 0 0 0", "axis out of range (0 0 0)"},
        {"joint neck", "range -1 1", "high stop < low stop (\"-1 1\")"},
        {"env_obj 1", "mass 0", "mass out of range (0)"},
        {"env_obj 1", "visible 2", "visible can only be set to 1 or 0"},
        {"env_obj 1", "env_obj 17\nbounce 2",
         "Environment object out of range (17)\nbounce statement out of context"},
        {"", "env_obj 3\nsides 1 1", "env_obj 3 lacks a side of its shape"},
        {"env_obj 1", "env_obj_joint 1 1 1",
         "Environment object joint parameter(s) invalid (env_obj_joint 1 1 1)"},
        {"env_obj 1", "env_obj_joint 1 1 2\npos 1 1 1",
         "Environment object joint refers to a non defined obj (env_obj_joint 1 1 2)\npos statement out of context"},
        {"env_obj 1\nenv_obj 2", "env_obj_joint 4 1 2", "env_obj_joint 4 lacks an object or an axis"},
    };
    for (const auto& each : cases) {
        // The reference is the world that `before` gives alone. Equality then proves that the bad
        // line changed nothing, in its own block or elsewhere. The load on the next line
        // overwrites `messages`, so the check after it sees only the reports of the longer text.
        const mod_world without = load(each.before);
        EXPECT_TRUE(load(each.before + '\n' + each.bad) == without) << each.bad;
        EXPECT_EQ(messages, each.message + '\n');
    }
}

TEST_F(ModFile, OpensNothingOutsideItsFolders) {
    // The files named by the refused paths really exist, so a false result for them cannot come
    // from a missing file.
    test::put_file("data/outside.zvm", "env_obj 1");
    test::put_file("data/rpg.zvm", "env_obj 1");
    test::put_file("custom/ann/rpg.zvm", "joint neck\nstrength 5");
    test::put_file("custom/[Clan]Ann/rpg.zvm", "joint neck\nstrength 9");
    EXPECT_FALSE(load_mod_file("../outside.zvm"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(load_rpg_mod_file(0, "../data"));
    EXPECT_FALSE(load_rpg_mod_file(0, "c:ann"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Unable to open mod custom/../data/rpg.zvm\nUnable to open mod custom/c:ann/rpg.zvm\n");
    // The file is the player's own, under the name as it is written.
    EXPECT_TRUE(load_rpg_mod_file(1, "[Clan]Ann"));

    const mod_world& mod = build_mod_world();
    EXPECT_FALSE(mod.objects[0].defined);
    // Loading for player 1 leaves player 0's joints at their usual strength of 1.
    EXPECT_EQ(mod.fighters[0].joints[joint_neck].strength, 1);
    EXPECT_EQ(mod.fighters[1].joints[joint_neck].strength, 9);
}

TEST_F(ModFile, RulesComeAndGoWithTheModAndTheUsersStay) {
    test::put_file("data/mod/a.zvm", "gravity 0 0 -1\ngamerule\nmatchframes 200\ndojosize 300\nmod classic");
    test::put_file("data/mod/b.zvm", "gamerule\nfracture 1");
    play_with("dojosize", "50");
    play_with("turnframes", "25");
    // This copy is taken before any mod is chosen, so it holds the user's dojosize of 50 and
    // turnframes of 25 with no mod's rules in it.
    game_rules expected = current_rules;

    play_with("mod", "a.zvm");
    // The file's own `mod classic` line must not replace the name of the mod being played.
    EXPECT_EQ(current_rules.mod, "a.zvm");
    EXPECT_EQ(current_rules.dojosize, 300);
    EXPECT_EQ(current_rules.gravity.z, -1);
    // The mod says nothing about turnframes, so the user's 25 stays, while its dojosize of 300
    // takes the place of the user's 50.
    EXPECT_EQ(current_rules.turnframes[0], 25);

    play_with("matchframes", "333");
    // A network match with another mod comes in between. The user's 333, chosen after a.zvm was
    // loaded, must still win over that mod's 200 when local play resumes.
    start_match(match_kind::network, game_rules{.mod = "b.zvm"});
    start_match(match_kind::local, edit_rules);
    EXPECT_EQ(current_rules.matchframes, 333);

    play_with("mod", "b.zvm");
    EXPECT_TRUE(current_rules.has_flag(rule_flag_fracture));
    play_with("mod", "classic");
    // Back in classic, the rules of both mods are gone and dojosize is 50 again. Only matchframes
    // differs from the early copy, because the user set it.
    expected.matchframes = 333;
    EXPECT_EQ(current_rules, expected);
}

TEST_F(ModFile, ShippedModsLoadCleanlyAndStandStill) {
    for (const auto& file : std::filesystem::directory_iterator("data/mod")) {
        const std::string name = file.path().filename();
        testing::internal::CaptureStderr();
        play_with("mod", name);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        EXPECT_EQ(current_rules.mod, name);

        // The loop's first clause starts a turn of 100 frames, and stepping goes on until that
        // turn is over.
        for (begin_turn(100); is_simulating();) {
            step_match();
        }
        EXPECT_FALSE(world.game_over) << name;
        for (int number = 0; number < max_env_objects; ++number) {
            // Slots that the mod does not define give null and are skipped. The others must stay
            // within 0.15 of where the file placed them.
            if (const EnvObject* object = get_env_obj(number)) {
                EXPECT_LT(vec_distance(geom_world_pos(object->geom()), object->record().pos), 0.15) << number;
            }
        }
    }
}

} // namespace
} // namespace zv
