// The game's name in slanted, blade-cut capitals on a sweep of the brush.
#include "common.h"
#include "pictures/pictures.h"

namespace zv::make_data {

namespace {

constexpr int side = 512;
constexpr float middle = side / 2.0f;

// Letters are drawn upright on a grid ten units high.
struct letter {
    // How far the pen moves on, set apart from the outline's width so that neighbours can reach
    // into each other's space: the first outline spans -2.4 to 9.4 but advances 9.2.
    float advance;
    std::vector<point> outline;
    // The hole in the letter, empty when it has none.
    std::vector<point> counter = {};
};

std::vector<letter> name_letters() {
    return {
        {9.2f,
         {{-0.6f, -1.6f},
          {9.2f, -1.6f},
          {9.2f, 0.6f},
          {3.2f, 9},
          {9.4f, 9},
          {7.6f, 11.6f},
          {-1, 11.6f},
          {-1, 9.4f},
          {5, 1},
          {-2.4f, 1}}},
        {8.6f,
         {{1.8f, 0}, {5.8f, 0}, {7.6f, 1.8f}, {7.6f, 8.2f}, {5.8f, 10}, {1.8f, 10}, {0, 8.2f}, {0, 1.8f}},
         {{2.6f, 2.3f}, {5, 2.3f}, {5, 7.7f}, {2.6f, 7.7f}}},
        {8.1f,
         {{0, 0},
          {5.8f, 0},
          {7.6f, 1.8f},
          {7.6f, 4.8f},
          {6, 6.2f},
          {8.6f, 11.8f},
          {5.1f, 10},
          {3.5f, 6.6f},
          {2.6f, 6.6f},
          {2.6f, 10},
          {0, 10}},
         {{2.6f, 2.2f}, {5, 2.2f}, {5, 4.5f}, {2.6f, 4.5f}}},
        {6.9f, {{0, 0}, {2.8f, 0}, {4.3f, 6.4f}, {5.8f, 0}, {8.6f, 0}, {5.7f, 10}, {2.9f, 10}}},
        {9.4f,
         {{2.9f, 0}, {5.7f, 0}, {8.6f, 10}, {5.9f, 10}, {5.5f, 8.3f}, {3.1f, 8.3f}, {2.7f, 10}, {0, 10}},
         {{4.3f, 3.1f}, {5.05f, 6.3f}, {3.55f, 6.3f}}},
        {8.6f,
         {{0, 0}, {5.4f, 0}, {7.6f, 2.2f}, {7.6f, 7.8f}, {5.4f, 10}, {0, 10}},
         {{2.6f, 2.3f}, {4.4f, 2.3f}, {5, 2.9f}, {5, 7.1f}, {4.4f, 7.7f}, {2.6f, 7.7f}}},
        {3.7f, {{0, 0}, {2.6f, 0}, {2.6f, 10}, {0, 10}}},
        {8,
         {{0, 0},
          {2.6f, 0},
          {5.4f, 5.2f},
          {5.4f, 0},
          {8, -1.8f},
          {8, 10},
          {5.4f, 10},
          {2.6f, 4.8f},
          {2.6f, 10},
          {0, 10}}},
    };
}

// Puts a letter's corners on the sheet, `pen` units from the start of the word.
shape placed(std::vector<point> corners, float pen) {
    constexpr float unit = 4.9f;
    constexpr float slant = 0.2f;
    // A constant, not a sum of the advances: a letter added or widened moves the word off the
    // middle unless this changes too.
    constexpr float word_width = 61.5f;
    for (point& corner : corners) {
        const float below_middle = corner.y - 5;
        // The slant moves a corner at height 0 right by 0.2 * 5 = 1 unit, or 4.9 pixels, and one
        // at height 10 as far left; height 5 stays put, on the sheet's middle row.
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
            // The hole uses the same pen as its outline and has to follow it, since adding the
            // outline afterwards would fill it again.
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
        // The fourth power keeps the sweep nearly full length until close to its upper and lower
        // edges: 196 in the middle, about 194 halfway out and 162 at the edge.
        const float half_length = 196 - 34 * std::pow(y / half_height, 4.0f);
        // Lines are 2 apart but 2.2 in radius, so they merge into solid ink in the middle.
        const point core{middle - 0.3f * y, middle + y};
        for (const float direction : {-1.0f, 1.0f}) {
            // Drawn separately for the left and the right end, which makes both ragged in their
            // own way.
            const float reach = direction * (half_length + chance.between(-10, 26));
            // The line keeps most of its thickness for 80% of the way, then thins to a point.
            const point dry_from = core + point{0.8f * reach, 0};
            sweep.add(stroke(core, 2.2f, dry_from, 2)).add(stroke(dry_from, 2, core + point{reach, 0}, 0.3f));
        }
    }
    // Cells 40 wide and 2 high stretch the roughness along the stroke, like hairs.
    return sweep.roughen([hairs = grain(40, 2)](point p) { return 0.5f * hairs(p); });
}

} // namespace

canvas paint_wordmark() {
    canvas picture(side);
    const figure word = lettering();
    picture.fill(brush_sweep(), ink);
    // Shifted right and down under the word, this copy shows only as an edge on those sides.
    picture.fill(word.moved(2, 3), crimson);
    picture.fill(word, gradient(middle - 8, white, middle + 40, gold));
    return picture;
}

} // namespace zv::make_data
