// The game's name in slanted, blade-cut capitals on a sweep of the brush.
#include "common.h"
#include "pictures/pictures.h"

namespace zv::make_data {
namespace {

constexpr int side = 512;
constexpr float middle = side / 2;

// Letters are drawn upright on a grid ten units high.
struct letter {
    float advance;
    std::vector<point> outline;
    std::vector<point> counter = {};
};

std::vector<letter> name_letters() {
    return {
        {9.2F,
         {{-0.6F, -1.6F},
          {9.2F, -1.6F},
          {9.2F, 0.6F},
          {3.2F, 9},
          {9.4F, 9},
          {7.6F, 11.6F},
          {-1, 11.6F},
          {-1, 9.4F},
          {5, 1},
          {-2.4F, 1}}},
        {8.6F,
         {{1.8F, 0}, {5.8F, 0}, {7.6F, 1.8F}, {7.6F, 8.2F}, {5.8F, 10}, {1.8F, 10}, {0, 8.2F}, {0, 1.8F}},
         {{2.6F, 2.3F}, {5, 2.3F}, {5, 7.7F}, {2.6F, 7.7F}}},
        {8.1F,
         {{0, 0},
          {5.8F, 0},
          {7.6F, 1.8F},
          {7.6F, 4.8F},
          {6, 6.2F},
          {8.6F, 11.8F},
          {5.1F, 10},
          {3.5F, 6.6F},
          {2.6F, 6.6F},
          {2.6F, 10},
          {0, 10}},
         {{2.6F, 2.2F}, {5, 2.2F}, {5, 4.5F}, {2.6F, 4.5F}}},
        {6.9F, {{0, 0}, {2.8F, 0}, {4.3F, 6.4F}, {5.8F, 0}, {8.6F, 0}, {5.7F, 10}, {2.9F, 10}}},
        {9.4F,
         {{2.9F, 0}, {5.7F, 0}, {8.6F, 10}, {5.9F, 10}, {5.5F, 8.3F}, {3.1F, 8.3F}, {2.7F, 10}, {0, 10}},
         {{4.3F, 3.1F}, {5.05F, 6.3F}, {3.55F, 6.3F}}},
        {8.6F,
         {{0, 0}, {5.4F, 0}, {7.6F, 2.2F}, {7.6F, 7.8F}, {5.4F, 10}, {0, 10}},
         {{2.6F, 2.3F}, {4.4F, 2.3F}, {5, 2.9F}, {5, 7.1F}, {4.4F, 7.7F}, {2.6F, 7.7F}}},
        {3.7F, {{0, 0}, {2.6F, 0}, {2.6F, 10}, {0, 10}}},
        {8,
         {{0, 0},
          {2.6F, 0},
          {5.4F, 5.2F},
          {5.4F, 0},
          {8, -1.8F},
          {8, 10},
          {5.4F, 10},
          {2.6F, 4.8F},
          {2.6F, 10},
          {0, 10}}},
    };
}

// Puts a letter's corners on the sheet, `pen` units from the start of the word.
shape placed(std::vector<point> corners, float pen) {
    constexpr float unit = 4.9F;
    constexpr float slant = 0.2F;
    constexpr float word_width = 61.5F;
    for (point& corner : corners) {
        const float below_middle = corner.y - 5;
        corner = {middle + unit * (pen + corner.x - word_width / 2 - slant * below_middle),
                  middle + unit * below_middle};
    }
    return polygon(corners);
}

figure lettering() {
    figure word(side);
    float pen = 0;
    for (const auto& [advance, outline, counter] : name_letters()) {
        word.add(placed(outline, pen));
        if (!counter.empty()) {
            word.cut(placed(counter, pen));
        }
        pen += advance;
    }
    return word;
}

// Each bristle leaves its own line, and runs dry at its own place.
figure brush_sweep() {
    constexpr float half_height = 36;
    dice chance(5);
    figure sweep(side);
    for (float y = -half_height; y <= half_height; y += 2) {
        const float half_length = 196 - 34 * std::pow(y / half_height, 4.0F);
        const point core{middle - 0.3F * y, middle + y};
        for (const float direction : {-1.0F, 1.0F}) {
            const float reach = direction * (half_length + chance.between(-10, 26));
            const point dry_from = core + point{0.8F * reach, 0};
            sweep.add(stroke(core, 2.2F, dry_from, 2)).add(stroke(dry_from, 2, core + point{reach, 0}, 0.3F));
        }
    }
    return sweep.roughen([hairs = grain(40, 2)](point p) { return 0.5F * hairs(p); });
}

} // namespace

canvas paint_wordmark() {
    canvas picture(side);
    const figure word = lettering();
    picture.fill(brush_sweep(), ink);
    picture.fill(word.moved(2, 3), crimson);
    picture.fill(word, gradient(middle - 8, white, middle + 40, gold));
    return picture;
}

} // namespace zv::make_data
