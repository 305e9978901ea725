/*
 * Covers how blood is kept between being spilt and being drawn: drops linked into streams, and
 * stains gathered into coloured patches on a grid of floor cells. The drop buffer is global, so
 * its test clears it first, while each patch test has its own object. Sizes are checked in
 * vertices, which come in sixes.
 */
#include "render/shaded/blood_buffer.h"
#include "render/shaded/stain_patches.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zv {

namespace {

constexpr vec3 red{1, 0, 0};
constexpr vec3 green{0, 1, 0};
// Two triangles of three vertices each.
constexpr std::size_t square = 6;

TEST(BloodBuffer, FiveDropsOpenTheStreamsAndLaterOnesJoinTheNearest) {
    clear_blood_buffer();
    // The first five stay unlinked. The drop at 21 is nearest to the one at 20, and the drop at 22
    // to the one at 21, giving the chain 2, 5, 6.
    for (const float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f, 21.0f, 22.0f}) {
        add_blood_particle({x, 0, 0}, {}, 0.02f);
    }
    const std::span<const blood_particle> drops = blood_buffer();
    EXPECT_EQ(drops[1].previous, nullptr);
    EXPECT_EQ(drops[4].next, nullptr);
    EXPECT_EQ(drops[2].next, &drops[5]);
    EXPECT_EQ(drops[2].after_next, &drops[6]);
    EXPECT_EQ(drops[6].previous, &drops[5]);
    EXPECT_EQ(drops[6].before_previous, &drops[2]);

    clear_blood_buffer();
    // Clearing also starts the count of streams again, so this drop opens one.
    add_blood_particle({22, 0, 0}, {}, 0.02f);
    EXPECT_EQ(blood_buffer()[0].previous, nullptr);
}

TEST(StainPatches, ACellHasOnePatchForEachColour) {
    stain_patches patches;
    patches.paint_floor_patch({}, {}, 0.05f, red);
    // The origin is a corner shared by four cells, and the stain reaches into each of them.
    EXPECT_EQ(patches.floor_patch_vertices().size(), 4 * square);
    patches.paint_floor_patch({0.1f, 0.1f, 0}, {}, 0.05f, red);
    EXPECT_EQ(patches.floor_patch_vertices().size(), 4 * square);
    patches.paint_floor_patch({0.1f, 0.1f, 0}, {}, 0.05f, green);
    EXPECT_EQ(patches.floor_patch_vertices().size(), 5 * square);
    // Stains are not merged as patches are: the three calls gave 4 + 1 + 1 squares.
    EXPECT_EQ(patches.stain_vertices().size(), 6 * square);
}

TEST(StainPatches, CellsAreLaidOutByTheNumberOfTheirColourThenByRowAndColumn) {
    constexpr vec3 blue{0, 0, 1};
    constexpr vec3 dark_green{0, 0.5f, 0};
    stain_patches patches;
    const float in_two_rows = stain_patches::cell_size * 1.5f;
    for (const vec3 color : {blue, green, red, dark_green}) {
        patches.paint_floor_patch({0.1f, 0.1f, 0}, {}, 0.01f, color);
        patches.paint_floor_patch({0.1f, 0.1f + in_two_rows, 0}, {}, 0.01f, color);
    }
    std::vector<std::pair<rgba8, float>> laid_out;
    const std::span<const floor_patch_vertex> cells = patches.floor_patch_vertices();
    for (std::size_t first = 0; first < cells.size(); first += square) {
        laid_out.emplace_back(cells[first].color, cells[first].position.y);
    }
    // The number has red in its lowest byte, so red comes first at 255, then dark green at 127 *
    // 256, green at 255 * 256 and blue.
    const std::vector<std::pair<rgba8, float>> expected{
        {{255, 0, 0, 255}, 0}, {{255, 0, 0, 255}, 0.24f}, {{0, 127, 0, 255}, 0}, {{0, 127, 0, 255}, 0.24f},
        {{0, 255, 0, 255}, 0}, {{0, 255, 0, 255}, 0.24f}, {{0, 0, 255, 255}, 0}, {{0, 0, 255, 255}, 0.24f},
    };
    EXPECT_EQ(laid_out, expected);
}

TEST(StainPatches, WhenThePatchesRunOutTheNewestCellSharesTheOldestOne) {
    stain_patches patches;
    testing::internal::CaptureStderr();
    for (int cell = 0; cell < 4096; ++cell) {
        patches.paint_floor_patch({(static_cast<float>(cell) + 0.5f) * stain_patches::cell_size, 0.1f, 0}, {},
                                  0.01f, red);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Floor patch buffer overflow\n");
    const std::span<const floor_patch_vertex> cells = patches.floor_patch_vertices();
    // This compares the first vertex of the first cell with the last vertex of the last, so it
    // also relies on a square starting and ending at the same corner.
    EXPECT_EQ(cells.front().uv, cells.back().uv);
}

} // namespace
} // namespace zv
