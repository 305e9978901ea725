/*
 * Tests the flame editor window through GUI events, and then, with no GUI at all, the web address
 * built from a flame. The window tests share the first flame of player 0 and read it back
 * directly, so they see what the editor did to the game and not just to its widgets. Sliders are
 * looked up by the number of their flame_slider value, which serves as the widget id.
 */
#include "gui/windows/flame_editor.h"

#include "app/screens/screen_state.h"
#include "base/hosts.h"
#include "game/customs/flame_params.h"
#include "game/state/world_state.h"
#include "gui/gui_fixture.h"
#include "support/default_flame.h"

#include <guichan/widgets/label.hpp>

namespace zv::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

using FlameWindow = GuiTest;

// Hands out a reference, so changes made by the editor show in later calls. The player must have
// at least one flame, since front() on an empty container is undefined.
flame_settings& first_flame() {
    return players[0].customs.flames.front();
}

TEST_F(FlameWindow, ASliderChangesTheFlameWhichBurnsWhileTheWindowIsOpen) {
    gui_root->toggleDisplay(display_id::flame_editor);
    gui_root->toggleDisplay(display_id::player_list);
    EXPECT_EQ(first_flame(), default_flame());
    EXPECT_TRUE(world.flame_preview);

    click("RGB");
    const point red = middle_of(std::to_string(static_cast<int>(flame_slider::color_r)));
    hold(red);
    // let_go sends a motion event before the release, and that motion is what drags the knob. 200
    // pixels overshoot the end, and the value stops at 255.
    let_go({red.x + 200, red.y});
    EXPECT_EQ(flame_value(first_flame(), flame_slider::color_r), 255);
    // A tenth of 255 is 25.5, and 255 - 25.5 = 229.5 is cut down to 229.
    press(SDLK_LEFT);
    EXPECT_EQ(flame_value(first_flame(), flame_slider::color_r), 229) << "a key moves a tenth of the range";

    click("MISC");
    const point blend = middle_of(std::to_string(static_cast<int>(flame_slider::blend)));
    // The knob lands past the middle of a range from 0 to 1, so rounding would already give 1.
    // Cutting down keeps 0 until the knob reaches the end, as it does at 42 pixels.
    click(point{blend.x + 20, blend.y});
    EXPECT_EQ(flame_value(first_flame(), flame_slider::blend), 0) << "a knob short of its end is cut down";
    EXPECT_EQ(widget<gcn::Label>("blend").getCaption(), "blend: 0");
    click(point{blend.x + 42, blend.y});
    EXPECT_EQ(flame_value(first_flame(), flame_slider::blend), 1);

    click("cancel");
    EXPECT_FALSE(world.flame_preview);
}

TEST_F(FlameWindow, AVideoResetEndsThePreviewAndLeavesTheFlameAlone) {
    gui_root->toggleDisplay(display_id::flame_editor);
    // Changes the flame behind the window's back. Destroying the window in rebuild must end the
    // preview without putting an older value back.
    flame_set_param(first_flame(), static_cast<int>(flame_slider::size), 77);
    rebuild();
    EXPECT_FALSE(world.flame_preview);
    EXPECT_EQ(flame_value(first_flame(), flame_slider::size), 77);
}

TEST_F(FlameWindow, TheNameFieldHoldsTheGamesKeysUntilItLosesTheFocusOrTheWindowCloses) {
    const std::function<void()> ways_out[] = {
        [&] { click(std::to_string(static_cast<int>(flame_slider::bodypart))); },
        [&] { gui_root->hideDisplay(display_id::flame_editor); },
    };
    for (const auto& leave : ways_out) {
        // The first way out leaves the window open, and toggling it then would close it.
        if (!gui_root->isOpen(display_id::flame_editor)) {
            gui_root->toggleDisplay(display_id::flame_editor);
        }
        click("name");
        // Enter must not give up the focus; the check after it would fail if it did.
        press(SDLK_RETURN, '\r');
        EXPECT_TRUE(text_focus_active());
        leave();
        EXPECT_FALSE(text_focus_active());
    }
}

TEST(FlamePage, CarriesTheEncodedNameAndEveryParameter) {
    // Without a content host there is no address, so this check has to come before set_host.
    EXPECT_FALSE(flame_page_url("x", default_flame()));

    set_host(host_setting::content_host, "content.example");
    const std::string url = flame_page_url("hot&size=1", default_flame()).value();
    EXPECT_THAT(url, StartsWith("http://content.example/zorv_flame.php?preview=1&name=hot%26size%3d1"
                                "&bodypart=0&timestep=100&"));
    EXPECT_THAT(url, EndsWith("&sink_body_radius=0"));
    // One ampersand stands before the name and one before each parameter. The one typed in the
    // name is encoded as %26 and does not count.
    EXPECT_EQ(std::ranges::count(url, '&'), 1 + flame_param_count);
    // The name alone is longer than the limit, so the address is cut at 2047 characters.
    EXPECT_EQ(flame_page_url(std::string(3000, 'n'), default_flame())->size(), 2047U);
}

} // namespace
} // namespace zv::test
