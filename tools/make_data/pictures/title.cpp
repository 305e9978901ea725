// The title screen: a crimson dojo banner in front of thrown ink, under the emblem.
#include "common.h"
#include "pictures/pictures.h"

namespace zv::make_data {

namespace {

constexpr int side = 512;
constexpr point centre{side / 2.0f, side / 2.0f};

point towards(float angle) {
    // Angle 0 points right, and angles grow clockwise because y points down.
    return {std::cos(angle), std::sin(angle)};
}

// A streak of ink that thins out, ends in a drop and sheds smaller drops ahead of it.
void add_streak(figure& splat, float angle, float extent, dice& chance) {
    const point direction = towards(angle);
    const float drop = chance.between(2.5f, 8);
    // The first stroke narrows from a broad root to a neck, and its large melt rounds the join
    // with the ink around it. The second widens again from that same neck width to the full drop
    // over the last three drop radii.
    splat.add(
        stroke(centre + direction * 90, chance.between(9, 20), centre + direction * extent, 0.3f * drop), 14);
    splat.add(
        stroke(centre + direction * (extent - 3 * drop), 0.3f * drop, centre + direction * extent, drop), 3);
    // Stopping at 240 keeps the drops' centres on the sheet, whose edge is 256 from the middle. An
    // extent of 230 with a drop of 4 would start at 242, so such a streak sheds none.
    for (float reach = extent + 3 * drop; reach < 240; reach += chance.between(12, 40)) {
        const point place = centre + towards(angle + chance.between(-0.02f, 0.02f)) * reach;
        splat.add(disc(place, drop * chance.between(0.2f, 0.6f)));
    }
}

// The menus' text covers 350 by 450 pixels in the middle of the sheet, from 150 below its top.
constexpr float cloth_half_width = 176;
constexpr float cloth_top = 72;
constexpr float cloth_hem = 470;
constexpr float cloth_tip = 496;

color cloth_color(point p) {
    // Built once, since this runs for every pixel. The narrow, tall cells make upright folds, and
    // the two fine grains cross like threads.
    static const field folds = grain(46, 420);
    static const field warp = grain(1.2f, 14);
    static const field weft = grain(14, 1.2f);
    const float from_middle = std::abs(p.x - centre.x) / cloth_half_width;
    // Darkens towards the tip and the sides. Noise can take the shade a little below 0, where
    // `mix` carries on past crimson instead of stopping.
    const float shade = 0.55f * ease(150, cloth_tip, p.y) + 0.35f * ease(0.5f, 1.1f, from_middle) +
                        0.1f * folds(p) + 0.035f * (warp(p) + weft(p));
    return mix(crimson, wine, shade);
}

// Faint rays that spread from behind the emblem and die away above the menus.
color ray_color(point p) {
    constexpr float rays = 22;
    const point offset = p - point{centre.x, cloth_top};
    // The angle is measured from straight down, which makes the rays mirror each other left and
    // right. Their number must stay whole, or a seam would show straight above, where the angle
    // jumps from pi to -pi.
    const float in_ray = ease(-0.12f, 0.12f, std::cos(rays * std::atan2(offset.x, offset.y)));
    return with_alpha(ember, 0.3f * in_ray * ease(270, 40, length(offset)));
}

void paint_rod(canvas& picture) {
    // The rod sticks out 16 pixels on each side of the cloth, from x = 64 to 448.
    const point left{centre.x - cloth_half_width - 16, cloth_top};
    const point right{centre.x + cloth_half_width + 16, cloth_top};
    picture.fill(picture.sheet().add(stroke(left, 7, right, 7)),
                 gradient(cloth_top - 7, {0.33f, 0.27f, 0.27f}, cloth_top + 3, ink));
    const figure knobs = picture.sheet().add(disc(left, 9)).add(disc(right, 9));
    // The larger ink figure goes first, so that 2 pixels of it remain as a rim around the gold.
    picture.fill(knobs.grown(2), ink);
    picture.fill(knobs, gradient(cloth_top - 6, gold, cloth_top + 10, ember));
}

// A fighter in a flying kick, built like those in the game: limbs with a ball at each joint.
void paint_kicker(canvas& picture) {
    // Places are on the emblem's sheet of 128 pixels, not on the 512 of this file's `side`.
    constexpr point neck{48, 50};
    constexpr point hip{59, 72};
    constexpr point front_knee{80, 62};
    constexpr point front_ankle{100, 51};
    constexpr point back_knee{46, 90};
    constexpr point back_ankle{66, 96};
    constexpr point front_elbow{66, 45};
    constexpr point front_fist{73, 33};
    constexpr point back_elbow{32, 60};
    constexpr point back_fist{23, 49};
    figure body = picture.sheet();
    // At knees and elbows a limb starts with the radius at which the previous one ended, so the
    // outline has no step there.
    body.add(disc({43, 35}, 9)).add(stroke(neck, 7.5f, hip, 6));
    body.add(stroke(hip, 6, front_knee, 5)).add(stroke(front_knee, 5, front_ankle, 3.6f));
    body.add(stroke(front_ankle + point{2, 1}, 3.2f, {101, 40}, 2.4f));
    body.add(stroke(hip, 6, back_knee, 5)).add(stroke(back_knee, 5, back_ankle, 3.6f));
    body.add(stroke(back_ankle, 3.2f, {73, 103}, 2.4f));
    body.add(stroke(neck, 4.5f, front_elbow, 4))
        .add(stroke(front_elbow, 4, front_fist, 3))
        .add(disc(front_fist, 4.8f));
    body.add(stroke(neck, 4.5f, back_elbow, 4))
        .add(stroke(back_elbow, 4, back_fist, 3))
        .add(disc(back_fist, 4.8f));
    body.add_arc({36, 33}, {30, 27}, {23, 32}, 1.7f).add_arc({36, 34}, {31, 38}, {25, 38}, 1.4f);
    picture.fill(body, ink);

    // The joints need a figure and a fill of their own after the body's; added to `body` they
    // would vanish in its ink.
    figure joints = picture.sheet();
    for (const point joint : {neck, hip, front_knee, back_knee, front_elbow, back_elbow}) {
        joints.add(disc(joint, 2.2f));
    }
    picture.fill(joints, paper);
}

} // namespace

canvas paint_splat() {
    constexpr int streaks = 34;
    constexpr int specks = 150;
    // The fixed seed repeats the picture, but each draw depends on those before it: one more call,
    // or another order, changes everything that follows.
    dice chance(11);
    canvas picture(side);
    figure splat = picture.sheet().add(disc(centre, 118));
    for (int i = 0; i < streaks; ++i) {
        // The shift is at most 0.4 of a step either way, so neighbouring streaks keep their order
        // and at least 0.2 of a step between them.
        const float angle = (static_cast<float>(i) + chance.between(-0.4f, 0.4f)) * 2 * pi / streaks;
        // The ink was thrown along a slant, and flies farthest that way.
        const float along_throw = std::pow(std::cos(angle + 0.3f), 2.0f);
        // Blobs sit 95 from the middle across the throw and 140 along it, overlapping the central
        // disc's edge to make it lumpy.
        splat.add(disc(centre + towards(angle) * (95 + 45 * along_throw), chance.between(8, 24)), 12);
        // The extent runs from 135 + 0.3 * 30 = 144 to 135 + 108 = 243, so even a drop of radius 8
        // ends at 251, within the sheet.
        add_streak(splat, angle, 135 + chance.between(0.3f, 1) * (30 + 78 * along_throw), chance);
    }
    for (int i = 0; i < specks; ++i) {
        const point direction = towards(chance.between(0, 2 * pi));
        const point place = centre + direction * chance.between(150, 245);
        // The fourth power keeps most specks tiny: a draw of 0.5 gives a radius of 0.89, and only
        // draws near 1 come close to 3.7.
        splat.add(disc(place, 0.7f + 3 * std::pow(chance.between(0, 1), 4.0f)));
    }
    // Comes after the last shape, since anything added later would keep a smooth edge.
    splat.roughen([edge = grain(7, 7)](point p) { return 0.7f * edge(p); });
    picture.fill(splat, ink, 1.1f);
    return picture;
}

canvas paint_banner() {
    constexpr float left = centre.x - cloth_half_width;
    constexpr float right = centre.x + cloth_half_width;
    canvas picture(side);
    const figure cloth = picture.sheet().add(polygon({{left, cloth_top},
                                                      {right, cloth_top},
                                                      {right, cloth_hem},
                                                      {centre.x, cloth_tip},
                                                      {left, cloth_hem}}));
    // The shadow lies 4 pixels lower and fades from 10 pixels inside its edge to 10 outside, so it
    // must be painted before the cloth.
    picture.fill(cloth.moved(0, 4), with_alpha(ink, 0.45f), 20);
    picture.fill(cloth, wine);
    // Each layer is smaller than the one before and leaves a border of it: 7 pixels of wine, then
    // 2 of gold. The rays are translucent and have to follow the cloth's colour.
    picture.fill(cloth.grown(-7), gradient(cloth_top, gold, cloth_tip, mix(gold, ember, 0.6f)));
    picture.fill(cloth.grown(-9), cloth_color);
    picture.fill(cloth.grown(-9), ray_color);
    paint_rod(picture);
    return picture;
}

canvas paint_emblem() {
    canvas picture(128);
    const figure sun = picture.sheet().add(disc({64, 64}, 62));
    // Shrinking discs leave rings: 3 pixels of ink, 2 of paper and 2 of ink around the gold.
    picture.fill(sun, ink);
    picture.fill(sun.grown(-3), paper);
    picture.fill(sun.grown(-5), ink);
    picture.fill(sun.grown(-7), gradient(20, gold, 135, ember));
    paint_kicker(picture);
    return picture;
}

} // namespace zv::make_data
