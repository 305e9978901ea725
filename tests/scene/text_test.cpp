/*
 * Tests the drawing and measuring of text by comparing results with each other, so no stored
 * picture or font metric is needed. A lambda draws inside overlay_with, which hands back a
 * picture; find_ink gives the bounds of what was drawn, and pictures that must match are compared
 * pixel by pixel. Fonts carry state from one drawing to the next, such as the widest glyph so far,
 * so the order of drawings can matter.
 */
#include "base/colors.h"
#include "render/view.h"
#include "support/graphics_test.h"

#include <functional>

namespace zv::test {
namespace {

using Text = graphics_test;

TEST_F(Text, MeasuringLeavesOutWhatIsNotDrawn) {
    const float ab = text_width(font_small, "ab");
    EXPECT_GT(ab, 0);
    EXPECT_EQ(text_width(font_small, "~1a^12b^05"), ab);
    EXPECT_EQ(text_width_utf8(font_small, "~3a^12b"), ab);
    EXPECT_GT(text_width_w(font_small, u"^12ab"), ab);
    // é is two bytes in UTF-8. The narrow measure goes byte by byte and counts a question mark's
    // width for each, while the UTF-8 one decodes a single character.
    EXPECT_EQ(text_width(font_small, "é"), text_width(font_small, "??"));
    EXPECT_EQ(text_width_utf8(font_small, "é"), text_width_w(font_small, u"é"));
    EXPECT_EQ(text_width_w(font_small, u"\u4e00"), text_width(font_small, "?"));
    EXPECT_EQ(text_width(99, "ab"), ab);
    EXPECT_EQ(text_width(-1, "ab"), ab);
}

TEST_F(Text, EachDrawerHeedsItsOwnMarkup) {
    // Letters go to the drawer one at a time, so a code such as ^3 never arrives whole and its
    // characters come out as ink. This makes it the reference for what marked-up text should look
    // like.
    const auto plainly = [](int font, int color, std::string_view text) {
        return [=] {
            set_color_id(color);
            float x = 10;
            for (const char& letter : text) {
                text_draw(font, x, 10, {&letter, 1});
                x += text_width(font, {&letter, 1});
            }
        };
    };
    // A caret needs two digits to be a code, so ^3x and a closing ^1 stay as text. In the full
    // case ~2 picks font_medium, ^05 the dark blue and !065 the character with code 65, A, which
    // leaves Ab. The wide drawer heeds the colour but leaves ~2 standing, and skips the byte order
    // mark.
    const struct {
        const char* name;
        std::function<void()> marked_up;
        std::function<void()> expected;
    } cases[] = {
        {"colour", [] { text_draw(font_small, 10, 10, "^12hi^02"); }, plainly(font_small, color_ecto, "hi")},
        {"no code", [] { text_draw(font_small, 10, 10, "^3x~2!065^1"); },
         plainly(font_small, color_void, "^3x~2!065^1")},
        {"wide", [] { text_draw_wide(font_small, 10, 10, u"\ufeff^99~2a"); },
         plainly(font_small, color_chocolate, "~2a")},
        {"full", [] { text_draw_utf8(font_small, 10, 10, "~2^05!065b~3"); },
         plainly(font_medium, color_dark_blue, "Ab")},
        {"what players write", [] { text_draw_utf8_colored(font_small, 10, 10, "^05!065~2\u00e9"); },
         [] {
             // The colour is set by hand because the wide drawer prints !065~2 as it stands, which
             // is how such text from players must come out.
             set_color_id(color_dark_blue);
             text_draw_wide(font_small, 10, 10, u"!065~2\u00e9");
         }},
        {"between pixels", [] { text_draw(font_small, 10.5f, 10.5f, "x"); },
         [] { text_draw_w(font_small, 10.5f, 10.5f, u"x"); }},
        {"no such colour",
         [] {
             set_color_id(color_count);
             text_draw(-1, 10, 10, "x");
         },
         plainly(font_small, color_text, "x")},
        {"no such font", [] { text_draw_w(font_medium, 10, 10, u"~7x~0y"); },
         plainly(font_medium, color_void, "xy")},
    };
    for (const auto& [name, marked_up, expected] : cases) {
        const screen_picture picture = overlay_with(marked_up);
        // Two blank pictures would also be equal, so the case must leave ink first.
        EXPECT_FALSE(find_ink(picture).empty()) << name;
        EXPECT_TRUE(picture.pixels == overlay_with(expected).pixels) << name;
    }
}

TEST_F(Text, AlignedTextStandsWhereItShould) {
    const ink_bounds right = find_ink(overlay_with([] { text_draw_right(font_medium, 20, 50, "^02HUH"); }));
    EXPECT_NEAR(right.right, 300, 2);
    EXPECT_GE(right.top, 50);
    EXPECT_LE(right.bottom, 51 + font_line_height(font_medium));
    // This drawer keeps ~3 as visible text, so the width used for aligning must count it too, or
    // the ink would run past 300.
    const ink_bounds written =
        find_ink(overlay_with([] { text_draw_utf8_colored_right(font_medium, 20, 50, "^02~3HUH"); }));
    EXPECT_NEAR(written.right, 300, 2);

    const ink_bounds centred = find_ink(overlay_with([] { text_draw_centered(font_medium, 50, "HUH"); }));
    EXPECT_NEAR((centred.left + centred.right) / 2, 160, 2);
}

TEST_F(Text, BoldIsOnePixelWider) {
    const auto right_edge = [this](text_weight weight) {
        return find_ink(overlay_with([weight] { text_draw_bold(10, 10, "H", weight); })).right;
    };
    EXPECT_EQ(right_edge(text_weight::bold), right_edge(text_weight::regular) + 1);
}

TEST_F(Text, ANumberStandsInCellsAsWideAsTheWidestGlyphSeenSoFar) {
    const auto in_cells = [](std::string_view text) {
        return [text] {
            // The cell is read when the lambda runs, not when it is made, so it includes glyphs
            // first seen in the picture drawn just before.
            const int cell = font_widest_glyph(font_big);
            const int first = window_width() / 2 - cell * static_cast<int>(text.size()) / 2;
            for (std::size_t i = 0; i < text.size(); ++i) {
                text_draw(font_big, static_cast<float>(first + cell * static_cast<int>(i)), 0,
                          text.substr(i, 1));
            }
        };
    };
    const auto expect_cells = [&](std::string_view text) {
        const screen_picture picture = overlay_with([text] { text_draw_monospaced(font_big, 0, text); });
        EXPECT_FALSE(find_ink(picture).empty()) << text;
        EXPECT_TRUE(picture.pixels == overlay_with(in_cells(text)).pixels) << text;
    };
    expect_cells("4004");
    const ink_bounds narrow = find_ink(overlay_with([] { text_draw_monospaced(font_big, 0, "4114"); }));
    expect_cells("4114");
    const int digit_cell = font_widest_glyph(font_big);
    // W is wider than the digits, and drawing it once widens the cells of later numbers: the same
    // 4114 now spreads further.
    overlay_with([] { text_draw(font_big, 0, 0, "W"); });
    EXPECT_GT(font_widest_glyph(font_big), digit_cell);
    expect_cells("4114");
    const ink_bounds wide = find_ink(overlay_with([] { text_draw_monospaced(font_big, 0, "4114"); }));
    EXPECT_GT(wide.right - wide.left, narrow.right - narrow.left);
}

TEST_F(Text, DrawingLeavesTheSwitchesAsTheGuiHadThem) {
    overlay_with([] {
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        text_draw_utf8(font_small, 0, 0, "Setup");
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING) || glIsEnabled(GL_DEPTH_TEST) || glIsEnabled(GL_TEXTURE_2D));
    });
}

TEST_F(Text, AGlyphThatFailsIsReportedOnceAndTheFontGoesOn) {
    testing::internal::CaptureStderr();
    // Code 0 yields no glyph. It fails twice here but gives one line of output, and it takes no
    // width, since the a stands where it would alone.
    const screen_picture picture = overlay_with([] { text_draw_utf8(font_small, 10, 10, "!000a!000"); });
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_TRUE(picture.pixels == overlay_with([] { text_draw(font_small, 10, 10, "a"); }).pixels);
}

TEST_F(Text, AMissingFontIsNamed) {
    free_font_ttf();
    std::filesystem::remove("data/fonts/misc.ttf");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(init_font_ttf());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "init_font_ttf: Error with loading font 3\n");
}

} // namespace
} // namespace zv::test
