// Every texture of the game, and the small ones' paintings.
#include "pictures/pictures.h"

#include "common.h"

namespace zv::make_data {

namespace {

// An arrowhead that points down.
canvas paint_indicator() {
    canvas picture(32);
    const figure arrow = picture.sheet().add(polygon({{6, 6}, {16, 11}, {26, 6}, {16, 26}}));
    picture.fill(arrow.grown(2), ink);
    picture.fill(arrow, gradient(6, gold, 26, ember));
    return picture;
}

// The game multiplies the screen by this, so white leaves it alone.
canvas paint_portrait_shadow() {
    canvas picture(64, white);
    picture.fill(picture.sheet().add(disc({32, 32}, 22)), with_alpha(ink, 0.5f), 16);
    return picture;
}

// One wisp of a flame. It fades to black as well as to clear, since a dark flame is drawn without its alpha.
canvas paint_flame() {
    const field billows = grain(11, 11);
    const field wisps = grain(4, 6);
    return canvas(64, [&](point p) {
        const float narrowing = 1 + 0.35f * ease(44, 0, p.y);
        const float glow = ease(32, 13, length(point{(p.x - 32) * narrowing, p.y - 32}));
        const float value =
            std::min(glow * (1.1f + (1 - glow) * (0.7f * billows(p) + 0.3f * wisps(p))), 1.0f);
        return color{value, value, value, std::sqrt(value)};
    });
}

} // namespace

std::vector<data_file> make_pictures() {
    return {
        {"data/textures/splatt1.tga", paint_splat().to_tga()},
        {"data/textures/background.tga", paint_banner().to_tga()},
        {"data/textures/logo.tga", paint_emblem().to_tga()},
        {"data/textures/header.tga", paint_wordmark().to_tga()},
        {"data/textures/indicator.tga", paint_indicator().to_tga()},
        {"data/textures/av_shadow.tga", paint_portrait_shadow().to_tga()},
        {"custom/zorv/head.tga", paint_head().to_tga()},
        {"custom/uke/flame.tga", paint_flame().to_tga()},
    };
}

} // namespace zv::make_data
