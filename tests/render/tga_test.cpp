/*
 * Feeds small TGA files, built in memory, to decode_tga and checks the decoded pixels or the
 * refusal. One table of good files serves two tests: each entry must decode when whole and be
 * refused when cut short. Colour comes in as blue, green, red and goes out as red, green, blue.
 */
#include "render/textures/tga.h"

#include "support/tga_file.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using bytes = std::vector<std::uint8_t>;

constexpr int max_side = 4096;

struct decoding {
    const char* name;
    tga_file file;
    int components;
    bytes pixels;
};

// A height left out follows the width. The 16 bit entry forms the word 1 11111 00010 00011: the
// top bit is dropped and each five-bit channel is multiplied by 8, giving 248, 16, 24. In coded
// data 0x81 repeats one pixel twice and 0x01 announces two literal pixels. 0xff asks for 128
// copies, of which only the three still missing are kept.
const decoding decodings[] = {
    {"24 bits after an id", {.data = {1, 2, 3}, .id = "note"}, 3, {3, 2, 1}},
    {"32 bits", {.bits = 32, .data = {1, 2, 3, 4}}, 4, {3, 2, 1, 4}},
    {"16 bits", {.bits = 16, .data = {0b010'00011, 0b1'11111'00}}, 3, {248, 16, 24}},
    {"grey, rows in file order", {.type = 3, .bits = 8, .width = 2, .data = {1, 2, 3, 4}}, 1, {1, 2, 3, 4}},
    {"grey and alpha", {.type = 3, .bits = 16, .data = {9, 8}}, 2, {9, 8}},
    {"colour map", {.type = 1, .bits = 8, .data = {1}, .color_map = {1, 2, 3, 4, 5, 6}}, 3, {6, 5, 4}},
    {"colour map of 32 bits",
     {.type = 1, .bits = 8, .data = {1}, .map_entry_bits = 32, .color_map = {1, 2, 3, 4, 5, 6, 7, 8}},
     3,
     {7, 6, 5}},
    {"unused colour map", {.data = {1, 2, 3}, .color_map = {9, 9, 9}}, 3, {3, 2, 1}},
    {"coded colour map", {.type = 9, .bits = 8, .data = {0x80, 0}, .color_map = {1, 2, 3}}, 3, {3, 2, 1}},
    {"a run, then literals",
     {.type = 10, .width = 2, .data = {0x81, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9}},
     3,
     {3, 2, 1, 3, 2, 1, 6, 5, 4, 9, 8, 7}},
    {"a run past the end", {.type = 11, .bits = 8, .width = 2, .data = {0x00, 1, 0xff, 7}}, 1, {1, 7, 7, 7}},
    {"no image data, in white", {.type = 0, .bits = 32, .width = 2}, 3, bytes(3, 255)},
};

TEST(Tga, DecodesEveryPixelLayout) {
    for (const decoding& each : decodings) {
        SCOPED_TRACE(each.name);
        const auto picture = decode_tga(each.file.bytes(), max_side);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, each.file.width);
        EXPECT_EQ(picture->components, each.components);
        EXPECT_EQ(picture->pixels, each.pixels);
    }
}

TEST(Tga, AFileWithoutPixelsKeepsOneWhateverSizeItClaims) {
    // One white pixel stands for all 8192 by 8192, which would take 192 MiB at three bytes each.
    const auto picture = decode_tga(tga_file{.type = 0, .width = 8192}.bytes(), 8192);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height, 8192);
    EXPECT_TRUE(picture->one_color);
    EXPECT_EQ(picture->pixels, bytes(3, 255));
}

TEST(Tga, RefusesAFileCutShortAnywhere) {
    for (const decoding& each : decodings) {
        const std::string whole = each.file.bytes();
        // Tries every length from 0 to one byte short, so cuts in the header, id, colour map and
        // pixels are all covered.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_FALSE(decode_tga(whole.substr(0, length), max_side)) << each.name << " cut to " << length;
        }
    }
}

TEST(Tga, RefusesWhatIsNoUsableTexture) {
    // An empty message means a refusal without a word on stderr. Sides must also be equal, as 256
    // by 128 shows. Index 2 lies past a map of two entries. The last file's 2^20 bytes make 2^19
    // runs of 128 pixels, exactly the 8192 by 8192 it claims, so it is refused for its size and
    // not for lack of data.
    const struct {
        tga_file file;
        const char* message;
    } refusals[] = {
        {{.width = 256, .height = 128}, "texture is not power of two 256 128\n"},
        {{.width = 3, .data = bytes(27)}, "texture is not power of two 3 3\n"},
        {{.width = 0}, "texture is not power of two 0 0\n"},
        {{.type = 32, .data = bytes(3)}, "error: unknown TGA image type 32!\n"},
        {{.bits = 0}, ""},
        {{.bits = 64, .data = bytes(8)}, ""},
        {{.type = 1, .bits = 8, .data = {2}, .color_map = bytes(6)}, ""},
        {{.type = 1, .bits = 8, .data = {0}}, ""},
        {{.type = 11, .bits = 8, .width = 2 * max_side, .data = bytes(1 << 20, 0xff)}, ""},
    };
    for (const auto& [file, message] : refusals) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(decode_tga(file.bytes(), max_side))
            << file.type << " " << file.bits << " " << file.width;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
    }
}

} // namespace
} // namespace zv::test
