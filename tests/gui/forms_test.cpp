/*
 * Tests the setup and game rules forms by opening them through their screen states, editing fields
 * by id and leaving with ok or cancel. What is typed stays in the widgets until ok. For the rules,
 * ok writes edit_rules, and current_rules follows when a new game starts. In a room the changes
 * are sent to the server as text lines instead.
 */
#include "app/screens/screen_state.h"
#include "app/window/video.h"
#include "base/options.h"
#include "game/rules/game_rules.h"
#include "gui/gui_fixture.h"

#include <guichan/widgets/checkbox.hpp>

namespace zv::test {
namespace {

using Forms = GuiTest;

TEST_F(Forms, SetupShowsThePresentValuesAndWritesThemOnlyOnOk) {
    // Fixes the starting value, so that one click on the box is known to mean on.
    set_option(opt::autosave, 0);
    enter_screen_state(screen_state::setup);
    EXPECT_FALSE(widget<gcn::CheckBox>("Autosave replays").isSelected());
    click("Autosave replays");
    fill("Mouse Buttons", u"1");
    click("cancel");
    EXPECT_FALSE(option_on(opt::autosave));

    enter_screen_state(screen_state::setup);
    // The field shows the stored 3 again, not the 1 that was typed before cancel.
    EXPECT_EQ(text_of("Mouse Buttons"), "3");
    click("Autosave replays");
    fill("Mouse Buttons", u"2");
    click("ok");
    EXPECT_TRUE(option_on(opt::autosave));
    EXPECT_EQ(option_value(opt::mousebuttons), 2);
    EXPECT_FALSE(video_reset_requested()) << "the unchanged window size was not set again";

    enter_screen_state(screen_state::setup);
    fill("Window Height", u"600");
    click("ok");
    EXPECT_TRUE(video_reset_requested());
}

TEST_F(Forms, ChangedRulesStartANewGameUnlessThatIsUnticked) {
    enter_screen_state(screen_state::game_rules);
    fill("matchframes", u"120");
    // Flips a single flag. The dismemberment flag expected below was already set and has to
    // survive.
    click("fracture");
    click("ok");
    EXPECT_EQ(current_rules.matchframes, 120);
    EXPECT_EQ(current_rules.flags, rule_flag_dismemberment | rule_flag_fracture);

    enter_screen_state(screen_state::game_rules);
    fill("matchframes", u"80");
    // The box starts ticked, so this click unticks it. The 80 reaches edit_rules while the running
    // game keeps 120.
    click("New game");
    click("ok");
    EXPECT_EQ(edit_rules.matchframes, 80);
    EXPECT_EQ(current_rules.matchframes, 120);
}

TEST_F(Forms, UntouchedCheckBoxesDoNotUndoTypedFlags) {
    enter_screen_state(screen_state::game_rules);
    // 9 is 8 + 1, the two flags expected below. The check boxes still show the old flags, so
    // writing them all back on ok would overwrite the typed number.
    fill("flags", u"9");
    click("ok");
    EXPECT_EQ(edit_rules.flags, rule_flag_disqualification | rule_flag_fracture);
}

// The toolkit writes a field's text a pixel inside its one-pixel border, and cuts what reaches further down,
// such as the tail of the g in "gym.zvm".
TEST_F(Forms, FieldsAreHighEnoughForTheLettersThatReachBelowTheLine) {
    constexpr int border = 1;
    constexpr int text_inset = 1;
    for (const auto& [state, id] :
         {std::pair{screen_state::setup, "Volume"}, {screen_state::game_rules, "mod"}}) {
        enter_screen_state(state);
        const gcn::Widget& field = widget(id);
        // Two border pixels and one of inset make the field at least 3 pixels higher than its
        // font.
        EXPECT_GE(field.getHeight(), field.getFont()->getHeight() + 2 * border + text_inset) << id;
    }
}

TEST_F(Forms, InARoomOnlyTheChangedRuleIsAskedOfTheServer) {
    tcp_peer server;
    join(server);
    enter_screen_state(screen_state::game_rules);
    fill("matchframes", u"321");
    // A form that compared its fields with the rules of this moment would take the old dojosize
    // for an edit and send it back. Reading reset straight after the matchframes line shows that
    // nothing else was asked for.
    current_rules.dojosize = 700; // someone else's change, while the window is open
    click("ok");
    EXPECT_EQ(server.read_line(), "set matchframes 321");
    EXPECT_EQ(server.read_line(), "reset");
}

} // namespace
} // namespace zv::test
