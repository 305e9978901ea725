/*
 * Clicks and draws a list box inside a scroll area, and measures and draws with a font directly.
 * The list takes its rows from a model that records the indices it was asked for, so drawing is
 * judged by what was read. Tests set the frame tick or scroll amount before they click or draw,
 * because the outcome depends on it.
 */
#include "base/colors.h"
#include "game/state/world_state.h"
#include "gui/gui_fixture.h"
#include "gui/widgets/zv_list_box.h"
#include "gui/widgets/zv_scroll_area.h"
#include "render/draw_color.h"
#include "scene/text/fonts.h"

#include <guichan/exception.hpp>
#include <guichan/sdl/sdlgraphics.hpp>

#include <set>

namespace zv::test {
namespace {

// A thousand rows, which note that they were read.
struct watched_rows : RowModel {
    int getNumberOfElements() override { return 1000; }
    std::string_view row(int index) override {
        read.insert(index);
        return "row";
    }
    std::set<int> read;
};

class Widgets : public GuiTest {
protected:
    Widgets() {
        list_.setId("list");
        list_.setWidth(100);
        scroll_.setDimension({0, 0, 120, 10 * font_.getHeight()});
        gui_root->desktop().top().add(&scroll_);
    }

    // The order matters: the list is built from the rows and the font, and the scroll area from
    // the list.
    watched_rows rows_;
    TrueTypeFont font_{font_small};
    ZVClickListBox list_{rows_, font_};
    ZVScrollArea scroll_{&list_};
};

TEST_F(Widgets, ADoubleClickIsTwoOnOneRowWithinTheLimit) {
    struct click_case {
        int tick;
        int row;
        bool is_double;
    };
    // The steps share one list, so each is judged against the click before it. 1399 comes 399
    // ticks after 1000 and counts; 3400 comes 400 after 3000 and does not. The click on row 2
    // breaks the pair, so 3600 starts afresh.
    for (const click_case& step : {click_case{1000, 1, false},
                                   {1399, 1, true},
                                   {3000, 1, false},
                                   {3400, 1, false},
                                   {3500, 2, false},
                                   {3600, 1, false},
                                   {3700, 1, true}}) {
        game.frame_tick = step.tick;
        click(row_of("list", step.row));
        EXPECT_EQ(list_.doubleClicked(), step.is_double) << step.tick;
    }
}

TEST_F(Widgets, AListDrawsTheRowsInViewAndNoOthers) {
    // The view is ten font heights tall and starts two and a half down, so it spans 2.5 to 12.5
    // and cuts through rows 2 and 12.
    scroll_.setVerticalScrollAmount(font_.getHeight() * 5 / 2);
    draw();
    EXPECT_EQ(*rows_.read.begin(), 2);
    EXPECT_THAT(*rows_.read.rbegin(), testing::AnyOf(12, 13));
}

using Font = GuiTest;

TEST_F(Font, MeasuresWithoutMarkupAndMasksPasswordsByTheLetter) {
    TrueTypeFont font(font_small);
    EXPECT_EQ(font.getWidth("~1^05ab"), font.getWidth("ab"));

    const int asterisk = font.getWidth("*");
    font.setPasswordMode(true);
    EXPECT_EQ(font.getWidth("aé"), 2 * asterisk);
    EXPECT_EQ(font.getWidth(std::string(25, 'x')), 20 * asterisk);
}

TEST_F(Font, TakesItsColourOnlyWhenItDrawsAndOnlyDrawsWithOpenGl) {
    TrueTypeFont font(font_small);
    font.setColorId(color_green, 1);
    gcn::SDLGraphics foreign;
    // Green starts at 0, so a later 1 comes from the font, which sets its colour before it throws.
    set_draw_color(1, 0, 0, 1);

    font.drawString(&foreign, "", 0, 0);
    EXPECT_EQ(draw_color.g, 0);
    EXPECT_THROW(font.drawString(&foreign, "text", 0, 0), gcn::Exception);
    EXPECT_EQ(draw_color.g, 1);
}

} // namespace
} // namespace zv::test
