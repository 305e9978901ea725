/*
 * Checks what a fighter wears after its customs are loaded, loaded again, or lost with the
 * graphics. Tests write pictures and an item.dat record under custom/<name>, load player slot 0
 * and then look at its textures, trails and flames. Loading again in the middle of a match is the
 * main concern: looks must follow the new record, while ribbons and particles already on screen
 * carry on. The fixture needs a running simulation as well as graphics, and destroys it
 * afterwards.
 */
#include "base/colors.h"
#include "base/format.h"
#include "game/customs/pending_customs.h"
#include "game/match/match_setup.h"
#include "game/physics/physics_world.h"
#include "game/state/world_state.h"
#include "render/textures/named_textures.h"
#include "render/textures/player_textures.h"
#include "scene/looks/flames.h"
#include "scene/looks/player_looks.h"
#include "scene/looks/trails.h"
#include "support/default_flame.h"
#include "support/graphics_test.h"
#include "support/tga_file.h"

namespace zv {
namespace {

// Pictures of the tests' own are one pixel wide, which tells them from shipped and generated ones.
enum class worn { nothing, own, other };

// Asks whether the picture is loaded before its width, so that an empty slot counts as nothing and
// not as a foreign picture.
worn kind_of(const texture& picture) {
    return !picture.isLoaded() ? worn::nothing : picture.width() == 1 ? worn::own : worn::other;
}

class PlayerLooks : public test::graphics_test {
protected:
    PlayerLooks() { init_simulation(); }
    ~PlayerLooks() override { destroy_world(); }

    static void put_pictures(const std::string& folder, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            test::put_file(folder + '/' + name + ".tga", test::plain_tga(255, 0, 0));
        }
    }

    // Destroying the graphics takes the textures along, so the customs have to be reloaded after
    // the new start, not before it.
    static void reset_video() {
        destroy_graphics();
        init_graphics();
        reload_all_customs();
    }

    // A reference into the global slot, so it shows the present textures after each load.
    const player_texture_set& pictures = player_textures[0];
};

TEST_F(PlayerLooks, ComeFromTheFolderAndLeaveWithItsOwner) {
    put_pictures("custom/ann",
                 {"stomach", "groin", "j_neck", "j_chest", "icon", "ground", "trail_l_arm", "trail_r_arm"});
    test::put_file("custom/ann/item.dat",
                   "ITEM 0;0 0 0 0 0 9 0 0 2 4\nGRADCOL1 0;1 2 3 2 4 2 6 2\n"
                   "TEXBODY 0;0 0 0 0 1\nTEXJOINT 0;0 1\nTEXTRAIL 0;0 1\nTRAILCOL 0;0 2 1 4\n");
    // The clan tag is dropped and the rest put in lower case, which leads "[Clan]Ann" to
    // custom/ann.
    load_player_slot(0, "[Clan]Ann");

    // A value of 1 in TEXBODY or TEXJOINT turns down a picture file that is there. The fifth
    // TEXBODY value is the groin's and the second TEXJOINT value the chest joint's, so neither
    // wears its own file, while the stomach and neck do.
    EXPECT_EQ(kind_of(pictures.bodies[body_head]), worn::other);
    EXPECT_EQ(kind_of(pictures.bodies[body_breast]), worn::nothing);
    EXPECT_EQ(kind_of(pictures.bodies[body_stomach]), worn::own);
    EXPECT_EQ(kind_of(pictures.bodies[body_groin]), worn::other);
    EXPECT_EQ(kind_of(pictures.bodies[body_r_biceps]), worn::other);
    EXPECT_EQ(kind_of(pictures.joints[joint_neck]), worn::own);
    EXPECT_EQ(kind_of(pictures.joints[joint_chest]), worn::nothing);
    EXPECT_TRUE(pictures.split.isLoaded() && pictures.ground.isLoaded() && players[0].customs.has_icon);
    EXPECT_EQ(ghosts()[0].customs.ghost_color, color_yellow);
    // TRAILCOL lists pairs of trail and colour, here trails 0 and 1. Trail 0 has a picture and is
    // drawn in white so as not to tint it; trail 1 has its picture turned down by TEXTRAIL and
    // shows its colour instead. Trail 2 is in no pair and stays off.
    EXPECT_EQ(get_trail(0, 0)->getColors().head, (rgba{1, 1, 1, 1}));
    EXPECT_EQ(get_trail(0, 1)->getColors().head, (rgba{0, 0, 1, 0.6f}));
    EXPECT_FALSE(get_trail(0, 2)->enabled());

    // Neither the default fighter's own pictures, nor any outside custom/, nor what the slot's earlier
    // fighter wore may stand in for a missing folder.
    put_pictures("custom/zorv", {"stomach", "trail_l_arm"});
    put_pictures(".", {"stomach"});
    // Used as a plain path, "../custom/ann" would reach the folder written above. It has to end
    // like "bob", who has no folder: default customs and the default head picture.
    for (const char* name : {"bob", "../custom/ann", "[x].[y]."}) {
        load_player_slot(0, name);
        EXPECT_EQ(players[0].customs, player_customs{}) << name;
        EXPECT_TRUE(pictures.bodies[body_head].isLoaded());
        EXPECT_FALSE(pictures.bodies[body_stomach].isLoaded() || pictures.bodies[body_groin].isLoaded() ||
                     pictures.split.isLoaded() || players[0].customs.has_icon || get_trail(0, 0)->enabled());
    }
}

TEST_F(PlayerLooks, WearOnlyWhatTheirRecordStillAsksFor) {
    using slot_of = const texture& (*)(const player_texture_set&);
    // A row loads one fighter twice, with the first record and then the second, and looks at a
    // single slot after both loads. In the last row the record stays the same and the picture file
    // is spoiled instead.
    const struct {
        const char* record_before;
        const char* record_after;
        bool file_broken;
        slot_of slot;
        worn before;
        worn after;
    } cases[] = {
        {"GRADCOL1 0;6 2\nGRADCOL2 0;6 4\n", "", false,
         [](const player_texture_set& set) -> const texture& { return set.bodies[body_r_biceps]; },
         worn::other, worn::nothing},
        {"", "TEXBODY 0;0 0 0 1\n", false,
         [](const player_texture_set& set) -> const texture& { return set.bodies[body_stomach]; }, worn::own,
         worn::nothing},
        {"", "TEXJOINT 0;1\n", false,
         [](const player_texture_set& set) -> const texture& { return set.joints[joint_neck]; }, worn::own,
         worn::nothing},
        {"", "TEXGROUND 0;1\n", false,
         [](const player_texture_set& set) -> const texture& { return set.ground; }, worn::own,
         worn::nothing},
        {"ITEM 0;0 0 0 0 0 0 0 0 2 4\n", "", false,
         [](const player_texture_set& set) -> const texture& { return set.split; }, worn::other,
         worn::nothing},
        {"", "", true,
         [](const player_texture_set& set) -> const texture& { return set.bodies[body_stomach]; }, worn::own,
         worn::own},
    };
    for (const auto& row : cases) {
        // Written again for each row, so that a row starts from whole files whatever the one
        // before did to them.
        put_pictures("custom/bob", {"stomach", "j_neck", "ground"});
        test::put_file("custom/bob/item.dat", row.record_before);
        load_player_slot(0, "bob");
        // Without this check a slot that was empty all along would pass as one that was cleared.
        EXPECT_EQ(kind_of(row.slot(pictures)), row.before) << row.record_before;

        test::put_file("custom/bob/item.dat", row.record_after);
        if (row.file_broken) {
            // A file that is there but cannot be read leaves the picture from the first load in
            // place.
            test::put_file("custom/bob/stomach.tga", "not a picture");
        }
        load_player_slot(0, "bob");
        EXPECT_EQ(kind_of(row.slot(pictures)), row.after)
            << row.record_before << " then " << row.record_after;
    }
}

TEST_F(PlayerLooks, DressedAgainMidMatchAFighterKeepsWhatItsTrailsDrew) {
    test::put_file("custom/ann/item.dat", "TRAILCOL 0;0 2\n");
    load_player_slot(0, "ann");
    // The reference is held across the loads below, so they must dress this same trail again and
    // not put another in its place.
    Trail& trail = *get_trail(0, 0);
    trail.addPoint({0, 0, 0}, {0, 0, 1});
    trail.addPoint({1, 0, 0}, {1, 0, 1});
    // Ageing builds the ribbon: two points give one quad of 4 vertices, and a third point makes it
    // 8.
    trail.age(1);

    load_player_slot(0, "ann");
    EXPECT_TRUE(trail.enabled());
    EXPECT_EQ(trail.vertices().size(), 4U);
    trail.addPoint({2, 0, 0}, {2, 0, 1});
    trail.age(1);
    EXPECT_EQ(trail.vertices().size(), 8U) << "the ribbon runs on from its last point";

    test::put_file("custom/ann/item.dat", "");
    load_player_slot(0, "ann");
    EXPECT_FALSE(trail.enabled());
    trail.age(1);
    EXPECT_EQ(trail.vertices().size(), 8U) << "it fades on out of sight";

    // Added while the ribbon is off. If this point were kept, it would join the next one after the
    // reload and make a third quad, 12 vertices in place of 8.
    trail.addPoint({5, 0, 0}, {5, 0, 1});
    test::put_file("custom/ann/item.dat", "TRAILCOL 0;0 2\n");
    load_player_slot(0, "ann");
    trail.addPoint({6, 0, 0}, {6, 0, 1});
    trail.age(1);
    EXPECT_EQ(trail.vertices().size(), 8U) << "no quad joins a point from before the ribbon went off";
}

TEST_F(PlayerLooks, DressedAgainMidMatchAFighterKeepsItsFlamesBurning) {
    const std::string flame_line = "FLAME0 0; " + format_int_list(test::default_flame().values) + "\n";
    test::put_file("custom/ann/item.dat", flame_line);
    load_player_slot(0, "ann");
    for (int frame = 0; frame < 10; ++frame) {
        flames_update();
    }
    const int burning = flame_particle_count(0);
    // With no particles at all, the comparisons after the reloads would hold for zero too and
    // prove nothing.
    ASSERT_GT(burning, 0);

    // The record is unchanged, so the load must neither restart the flame nor add to it.
    load_player_slot(0, "ann");
    EXPECT_EQ(flame_particle_count(0), burning);
    test::put_file("custom/ann/item.dat", "");
    load_player_slot(0, "ann");
    EXPECT_EQ(flame_particle_count(0), burning) << "the flame goes out at its next frame, not at the load";
    flames_update();
    EXPECT_EQ(flame_particle_count(0), 0);
}

TEST_F(PlayerLooks, OfAMatchSurviveAVideoResetAndOnlyAServersAreSaved) {
    set_player_name(0, "ann");
    // The replay has to come first: a server's customs create custom/ann, and the check that a
    // replay leaves no folder could not hold after that.
    for (const customs_source source : {customs_source::replay, customs_source::server}) {
        pending_customs_read(0, custom_read_gradcol1, "3 2");
        // Trail 2 gets colour 4, which is why trail 2 is the one looked at below.
        pending_customs_read(0, custom_read_trailcol, "2 4");
        apply_pending_customs(source);
        reset_video();
        EXPECT_TRUE(pictures.bodies[body_stomach].isLoaded());
        EXPECT_TRUE(get_trail(0, 2)->enabled());

        // Reading from the folders drops what was only held in memory. The server's trail is still
        // on because it was saved and is read back; the replay's is gone.
        apply_pending_customs(customs_source::folders);
        EXPECT_EQ(get_trail(0, 2)->enabled(), source == customs_source::server);
        EXPECT_EQ(std::filesystem::exists("custom/ann"), source == customs_source::server);
    }
}

TEST_F(PlayerLooks, InARoomThePicturesComeAgainOnceEverySeatIsTakenAndTheEffectsAfterAnyReset) {
    put_pictures("custom/ann", {"stomach"});
    test::put_file("custom/ann/item.dat", "TRAILCOL 0;0 2 1 4\n");
    load_player_slot(0, "ann");
    // Copied now, because the record on disk is about to change and the fighter must still have
    // this colour after the reload.
    const int trail_color = players[0].customs.trail_colors[1];
    ASSERT_NE(trail_color, color_none);
    Trail& trail = *get_trail(0, 1);
    trail.addPoint({0, 0, 0}, {0, 0, 1});
    trail.addPoint({1, 0, 0}, {1, 0, 1});
    trail.age(1);
    ASSERT_EQ(trail.vertices().size(), 4U);

    // What a download brings.
    std::filesystem::remove("custom/ann/stomach.tga");
    put_pictures("custom/ann", {"groin"});
    test::put_file("custom/ann/item.dat", "TRAILCOL 0;0 0 0 0\n");
    game.game_type = play_mode::multi;
    // One bout short of the number of players stands for a free seat, and in a multiplayer game
    // the reload then leaves the pictures alone.
    game.num_bouts = world.num_players - 1;
    reload_all_customs();
    EXPECT_EQ(kind_of(pictures.bodies[body_groin]), worn::nothing) << "a seat is still empty";

    game.num_bouts = world.num_players;
    reload_all_customs();
    EXPECT_EQ(kind_of(pictures.bodies[body_groin]), worn::own);
    EXPECT_EQ(kind_of(pictures.bodies[body_stomach]), worn::own) << "a picture that is gone stays on";
    EXPECT_EQ(players[0].customs.trail_colors[1], trail_color) << "item.dat is not read again";
    EXPECT_EQ(trail.vertices().size(), 4U) << "the trail runs on";

    reset_video();
    EXPECT_TRUE(get_trail(0, 1)->enabled()) << "a video reset must not take the trail away";
    game.num_bouts = world.num_players - 1;
    reset_video();
    EXPECT_TRUE(get_trail(0, 1)->enabled()) << "nor while a seat is empty";
    // The reset took the pictures, and with a seat empty they are not read again, unlike the
    // trail.
    EXPECT_FALSE(pictures.bodies[body_groin].isLoaded());
    // These are globals, so they go back to single play for the tests that follow.
    game.game_type = play_mode::single;
    game.num_bouts = 0;
}

TEST_F(PlayerLooks, InterfacePicturesAreTheUsersWhereThereAreAny) {
    put_pictures("custom/ann", {"logo"});
    load_user_textures("ann");
    EXPECT_EQ(kind_of(named_textures[texture_logo].picture), worn::own);
    // The folder has no header picture, so the shipped one is used for that name alone.
    EXPECT_EQ(kind_of(named_textures[texture_header].picture), worn::other);
    load_user_textures("../custom/ann");
    EXPECT_EQ(kind_of(named_textures[texture_logo].picture), worn::other);
    load_user_textures("Ann");
    EXPECT_EQ(kind_of(named_textures[texture_logo].picture), worn::own) << "picture files are lower case";

    // A broken file of the user's own leaves the slot empty and does not bring back the shipped
    // picture. A fighter's broken picture is treated differently: there the earlier one stays.
    test::put_file("custom/ann/logo.tga", "not a picture");
    load_user_textures("ann");
    EXPECT_EQ(kind_of(named_textures[texture_logo].picture), worn::nothing)
        << "an own file that is there holds";
}

} // namespace
} // namespace zv
