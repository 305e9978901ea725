// The default head: a scowling fighter with a headband. It is drawn as seen from the front and from behind,
// and the two views are then wrapped around the sphere.
#include "common.h"
#include "pictures/pictures.h"

namespace zv::make_data {

namespace {

constexpr int side = 256;
constexpr float radius = side / 2.0f;

// The face is laid out around the centre of its view; `half` is -1 on the left and 1 on the right.
point at(float x, float y, float half = 1) {
    return {radius + half * x, radius + y};
}

canvas head_with_band() {
    canvas view(side, white);
    const auto stripe = [&](float height, float half_width) {
        return view.sheet().add(stroke(at(-radius, height), half_width, at(radius, height), half_width));
    };
    view.fill(stripe(-62, 17), ink);
    view.fill(stripe(-73, 1.5f), gold);
    view.fill(stripe(-51, 1.5f), gold);
    return view;
}

void paint_eye(canvas& view, float half) {
    const auto on_half = [=](float x, float y) { return at(x, y, half); };
    const shape opening = polygon(
        {on_half(20, 9), on_half(72, -9), on_half(69, 5), on_half(58, 16), on_half(44, 19), on_half(30, 16)});
    const figure eye = view.sheet().add(opening);
    view.fill(eye.grown(5), ink);
    view.fill(eye, white);
    view.fill(view.sheet().add(disc(on_half(43, 5), 11)), ink);
    view.fill(view.sheet().add(disc(on_half(43, 6) + point{4, 0}, 2.5f)), white);
    view.fill(
        view.sheet().add(polygon({on_half(9, 5), on_half(14, -14), on_half(76, -37), on_half(91, -21)})),
        ink);
    view.fill(view.sheet()
                  .add_arc(on_half(50, 36), on_half(72, 33), on_half(93, 19), 4)
                  .add_arc(on_half(60, 49), on_half(77, 47), on_half(93, 36), 3.2f),
              crimson);
}

canvas front_view() {
    canvas view = head_with_band();
    const figure badge = view.sheet().add(disc(at(0, -62), 13));
    view.fill(badge, gold);
    view.fill(badge.grown(-5), crimson);
    paint_eye(view, -1);
    paint_eye(view, 1);
    view.fill(view.sheet()
                  .add_arc(at(-10, 36), at(0, 44), at(10, 36), 2.6f)
                  .add_arc(at(-32, 66), at(6, 75), at(37, 56), 4.6f)
                  .add_arc(at(32, 49), at(39, 53), at(42, 62), 2.4f)
                  .add_arc(at(-10, 84), at(2, 87), at(14, 82), 2.2f),
              ink);
    return view;
}

canvas back_view() {
    canvas view = head_with_band();
    view.fill(view.sheet()
                  .add_arc(at(0, -62), at(-38, -30), at(-30, 40), 12)
                  .add_arc(at(0, -62), at(22, -20), at(52, 18), 11),
              ink);
    const figure knot = view.sheet().add(disc(at(0, -60), 19));
    view.fill(knot, gold);
    view.fill(knot.grown(-2.5f), ink);
    return view;
}

} // namespace

canvas paint_head() {
    const canvas front = front_view();
    const canvas back = back_view();
    // The middle column of the texture faces forwards and its top row is the crown.
    return canvas(side, [&](point p) {
        const float longitude = (p.x / side - 0.5f) * 2 * pi;
        const float from_crown = p.y / side * pi;
        const point seen =
            at(radius * std::sin(longitude) * std::sin(from_crown), -radius * std::cos(from_crown));
        return (std::cos(longitude) > 0 ? front : back).sample(seen);
    });
}

} // namespace zv::make_data
