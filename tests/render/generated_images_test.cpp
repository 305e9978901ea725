/*
 * Checks single texels of the images made in code. The expected values pin down where gradients
 * run and edges lie, and that fractions are cut off rather than rounded.
 */
#include "render/textures/generated_images.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

int channel_at(const image& picture, int x, int y, int channel) {
    // Rows follow one another with the channels interleaved; at() throws for an index past the
    // end.
    return picture.pixels.at((y * picture.width + x) * picture.components + channel);
}

TEST(GeneratedImages, GradientsFollowTheShapeThatWearsThem) {
    using enum gradient_layout;
    const struct {
        gradient_layout layout;
        int x, y, red;
    } texels[] = {
        {sphere, 99, 0, 255},     {sphere, 99, 64, 127},  {capsule, 0, 99, 255}, {capsule, 96, 0, 63},
        {box, 51, 99, 127},       {box, 110, 25, 0},      {box, 110, 26, 255},   {foot_box, 5, 8, 63},
        {foot_box, 5, 40, 255},   {foot_box, 5, 72, 191}, {foot_box, 5, 100, 0}, {foot_box, 110, 13, 127},
        {foot_box, 110, 26, 255},
    };
    // Red is cut to 1 before it is blended: halfway down the sphere it is 0.5 * 255 = 127, where
    // 1.5 would have given 191.
    for (const auto& [layout, x, y, red] : texels) {
        // Brighter than white, as some named colours are.
        const image picture = gradient_image({1.5f, 0, 0}, {0, 0, 1}, layout);
        EXPECT_EQ(channel_at(picture, x, y, 0), red) << static_cast<int>(layout) << " at " << x << ", " << y;
    }
}

TEST(GeneratedImages, SpritesHaveTheirEdgesWhereTheyBelong) {
    const image drop = blood_sprite_image();
    EXPECT_EQ(channel_at(drop, 0, 63, 3), 0);
    EXPECT_EQ(channel_at(drop, 1, 63, 3), 255);
    EXPECT_EQ(channel_at(drop, 126, 64, 3), 255);
    EXPECT_EQ(channel_at(drop, 127, 64, 3), 0);

    const image ramp = rim_ramp_image();
    std::vector<int> step;
    // The step is symmetric about row 32: 191 lies 64 above 127 and 64 below 255.
    for (int row = 30; row <= 34; ++row) {
        step.push_back(channel_at(ramp, 7, row, 3));
    }
    EXPECT_THAT(step, testing::ElementsAre(127, 131, 191, 251, 255));
}

TEST(GeneratedImages, BlendingOverWhiteMakesAPictureOpaque) {
    // The clear pixel lets all the white through, yet full channels end at 254 while alpha becomes
    // 255.
    image picture{2, 1, 4, {255, 0, 0, 0, 255, 0, 0, 255}};
    blend_over_white(picture);
    EXPECT_THAT(picture.pixels, testing::ElementsAre(254, 254, 254, 255, 254, 0, 0, 255));
}

} // namespace
} // namespace zv
