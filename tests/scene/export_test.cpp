/*
 * Checks the files written from the scene: screenshots as PPM and BMP, and POV-Ray scenes, single
 * or as an animation. Images are read back and compared with the picture on screen, and the chat
 * log, joined by messages, shows what was reported. Removing a target folder makes the writing
 * fail.
 */
#include "base/message_log.h"
#include "base/text/utf16.h"
#include "scene/export/povray.h"
#include "scene/export/screenshot.h"
#include "staged_match.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace zv::test {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

std::string messages() {
    std::string text;
    for (int line = 0; line < chat_line_count(); ++line) {
        text += local_from_utf16(chat_current_channel().line(line).text) + "\n";
    }
    return text;
}

screen_picture from_bytes(int width, int height, int pitch, const void* pixels, bool blue_first) {
    screen_picture picture{width, height};
    for (int i = 0; i < width * height; ++i) {
        // i / width is the row and i % width the column. pitch may exceed width * 3, which skips
        // the padding at a row's end: with width 333 and pitch 1000, pixel 334 starts at byte
        // 1003.
        const auto* pixel = static_cast<const unsigned char*>(pixels) + i / width * pitch + i % width * 3;
        picture.pixels.push_back({pixel[blue_first ? 2 : 0], pixel[1], pixel[blue_first ? 0 : 2]});
    }
    return picture;
}

TEST(Screenshot, HoldsTheWindowsPixelsWhenARowIsNoMultipleOfFourBytes) {
    // A row takes 333 * 3 = 999 bytes, which alignment to four would stretch to 1000. The PPM file
    // must not contain that extra byte, while the BMP is read by its own pitch.
    staged_match match(333, 201);
    const screen_picture shown = match.look();
    ASSERT_TRUE(save_screenshot("a.ppm", image_format::ppm));
    ASSERT_TRUE(save_screenshot("a.bmp", image_format::bmp));

    const std::string header = "P6\n333 201\n255\n";
    const std::string ppm = file_bytes("a.ppm");
    ASSERT_EQ(ppm.size(), header.size() + 333 * 201 * 3);
    EXPECT_TRUE(ppm.starts_with(header));
    EXPECT_EQ(differing_pixels(from_bytes(333, 201, 333 * 3, &ppm[header.size()], false), shown), 0);

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> bmp(SDL_LoadBMP("a.bmp"), SDL_FreeSurface);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(differing_pixels(from_bytes(bmp->w, bmp->h, bmp->pitch, bmp->pixels, true), shown), 0);
}

TEST(Screenshot, ReportsAsWrittenOnlyWhatWasWritten) {
    staged_match match;
    fs::create_directory("screenshots");
    fs::remove_all("raytrace");
    take_screenshot();
    EXPECT_THAT(messages(), ContainsRegex("Unable to write raytrace/screenshot-[-0-9]{11}.pov\n"
                                          "Wrote screenshots/screenshot-[-0-9]{11}.bmp\n$"));
    // Empties the log, so that the earlier Wrote line cannot fail the check below.
    chat_clear_all();
    fs::remove_all("screenshots");
    take_screenshot();
    EXPECT_THAT(messages(), Not(HasSubstr("Wrote")));
}

TEST(Animation, IsACompleteFileAfterEveryFrame) {
    staged_match match;
    fs::remove_all("raytrace");
    pov_toggle_animation();
    pov_record_frame();
    EXPECT_THAT(messages(), EndsWith("Unable to open raytrace/animation.pov\n"));

    fs::create_directory("raytrace");
    // The failed open above ended the recording, so this call starts a new one instead of stopping
    // it.
    pov_toggle_animation();
    for (const char* label : {"#case (1)\n", "#case (2)\n"}) {
        pov_record_frame();
        const std::string text = file_bytes("raytrace/animation.pov");
        EXPECT_THAT(text, HasSubstr(label));
        // The first #end has to be the last five bytes, so a second frame must go in before it and
        // not after.
        EXPECT_EQ(text.find("#end\n"), text.size() - 5);
    }
    pov_toggle_animation();
    // Recording is off by now, so this call must not add a third case.
    pov_record_frame();
    EXPECT_THAT(messages(), EndsWith("Wrote 2 animation frames\n"));
    EXPECT_THAT(file_bytes("raytrace/animation.pov"), Not(HasSubstr("#case (3)")));
}

} // namespace
} // namespace zv::test
