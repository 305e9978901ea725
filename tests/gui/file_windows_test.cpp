/*
 * Drives the windows that list mods, scripts and world shaders, and the one that saves replays,
 * through the same input events a player would cause. A test first puts the files it needs on disk
 * and then enters the screen state, so the window opens on a known folder. Mod and shader choices
 * are read back from the game's own state, while script loads go to a replaced hook that records
 * names instead of running anything.
 */
#include "gui/windows/file_windows.h"

#include "app/console/display_commands.h"
#include "app/events.h"
#include "app/screens/screen_state.h"
#include "game/rules/game_rules.h"
#include "gui/gui_fixture.h"

#include <filesystem>

namespace zv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lives outside the fixture, so names would carry over from one test to the next if the
// constructor did not empty it.
std::vector<std::string> scripts_run;

class FileWindows : public GuiTest {
protected:
    FileWindows() {
        scripts_run.clear();
        on_script.load_script = [](std::string_view name) {
            // Stores a copy as a string, because a string_view need not outlive the call.
            scripts_run.emplace_back(name);
            return true;
        };
    }

    static void stock(const std::filesystem::path& folder, const std::vector<std::string>& names) {
        // Clears what an earlier test or an earlier call left behind, which would otherwise add
        // rows and shift the row numbers used below. A folder that does not exist yet is no error
        // here.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const std::string& name : names) {
            put_file(folder / name, "# empty\n");
        }
    }

    std::string_view selected(const std::string& list) { return widget<ZVListBox>(list).selectedText(); }
};

TEST_F(FileWindows, ALetterStepsThroughTheFilesThatStartWithIt) {
    stock("data/mod", {"aikido.zvm", "judo.zvm", "jump.zvm", "wushu.zvm"});
    enter_screen_state(screen_state::mods);
    // The steps run in one window and build on each other. The second j goes on from judo to jump,
    // and the third wraps round to judo. In the last step neither the capital A nor the x moves
    // the selection, although aikido.zvm is listed.
    const std::pair<const char16_t*, const char*> steps[] = {
        {u"w", "wushu.zvm"}, {u"j", "judo.zvm"}, {u"j", "jump.zvm"}, {u"j", "judo.zvm"}, {u"Ax", "judo.zvm"}};
    for (const auto& [typed, name] : steps) {
        type(typed);
        EXPECT_EQ(selected("mods"), name);
    }

    press(SDLK_RETURN, '\r');
    EXPECT_EQ(edit_rules.mod, "judo.zvm");
    EXPECT_EQ(get_current_screen_state(), screen_state::game);
}

TEST_F(FileWindows, ADoubleClickLoadsAModButNotAScript) {
    stock("data/mod", {"a.zvm", "b.zvm"});
    enter_screen_state(screen_state::mods);
    const point second_mod = row_of("mods", 1);
    click(second_mod);
    EXPECT_TRUE(gui_root->isOpen(display_id::mods));
    // This press completes the double click begun above, so the mod loads and the window closes
    // before the button is released. That missing release is what the right click below relies on.
    hold(second_mod);
    EXPECT_EQ(edit_rules.mod, "b.zvm");
    EXPECT_FALSE(gui_root->isOpen(display_id::mods));
    EXPECT_NO_THROW(click(second_mod, SDL_BUTTON_RIGHT)) << "while the closed list still has the mouse";

    stock("data/script", {"a.lua", "b.lua"});
    enter_screen_state(screen_state::scripts);
    // Two clicks on the same row make the double click that would have loaded a mod; here they
    // leave b.lua selected and nothing run.
    click(row_of("scripts", 1));
    click(row_of("scripts", 1));
    EXPECT_THAT(scripts_run, IsEmpty());
    click("load");
    EXPECT_THAT(scripts_run, ElementsAre("b.lua"));
}

TEST_F(FileWindows, WithoutFilesLoadDoesNothingAndEnterOnlyCloses) {
    stock("data/script", {});
    enter_screen_state(screen_state::scripts);
    click("load");
    EXPECT_TRUE(gui_root->isOpen(display_id::scripts));
    click("close");

    enter_screen_state(screen_state::scripts);
    press(SDLK_RETURN, '\r');
    EXPECT_FALSE(gui_root->isOpen(display_id::scripts));
    EXPECT_THAT(scripts_run, IsEmpty());
}

TEST_F(FileWindows, AWorldLookLoadsAsItIsSelectedUnlessAutoLoadIsOff) {
    stock("data/shader", {"dawn.inc", "dusk.inc", "noon.inc"});
    cmd_load_world_shader("dusk.inc");
    enter_screen_state(screen_state::shaders);
    EXPECT_EQ(selected("shaders"), "dusk.inc");

    press(SDLK_DOWN);
    EXPECT_EQ(loaded_world_shader_name(), "noon.inc");
    // Auto load starts ticked, so this click turns it off. Selecting dawn.inc then leaves noon.inc
    // loaded until the load button is clicked.
    click("Auto load");
    click(row_of("shaders", 0));
    EXPECT_EQ(loaded_world_shader_name(), "noon.inc");
    click("load");
    EXPECT_EQ(loaded_world_shader_name(), "dawn.inc");
}

TEST_F(FileWindows, WhenTheLoadedWorldLookIsNotListedTheLastChoiceStaysSelected) {
    // The shader has to exist while it is loaded; the second stock then removes it, so the loaded
    // name matches no row.
    stock("data/shader", {"gone.inc"});
    cmd_load_world_shader("gone.inc");
    stock("data/shader", {"dawn.inc", "dusk.inc", "noon.inc"});
    enter_screen_state(screen_state::shaders);
    EXPECT_EQ(selected("shaders"), "");
    // With Auto load left on, the next click would load dusk.inc, and the reopened window could
    // select it for being loaded. Switched off, the remembered choice is the one thing that can
    // bring it back.
    click("Auto load");
    click(row_of("shaders", 1));
    click("close");
    enter_screen_state(screen_state::shaders);
    EXPECT_EQ(selected("shaders"), "dusk.inc");
}

TEST_F(FileWindows, AReplayIsSavedOnlyByItsButtonAndOnlyWithAName) {
    stock("replay", {});
    enter_screen_state(screen_state::save_replay);
    // The first save has no name and the Enter after it has one; the folder must still be empty
    // after both.
    click("save");
    fill("name", u"épée");
    press(SDLK_RETURN, '\r');
    EXPECT_TRUE(std::filesystem::is_empty("replay"));

    click("save");
    EXPECT_TRUE(std::filesystem::exists("replay/épée.rpl"));
    EXPECT_FALSE(gui_root->isOpen(display_id::save_replay));
}

} // namespace
} // namespace zv::test
