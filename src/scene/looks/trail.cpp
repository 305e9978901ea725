#include "scene/looks/trail.h"

#include "render/fixed/draw_state.h"
#include "render/textures/texture.h"

#include <algorithm>

namespace zv {

namespace {

constexpr float still_distance = 0.01f;
constexpr float texture_repeats_per_metre = 2;

// Fainter parts of a ribbon are not drawn; the rest of the scene is cut at the higher value.
constexpr float faintest_alpha = 0.14f;
constexpr float scene_alpha_cut = 0.5f;

// A textured ribbon stays solid for long and then goes quickly: its gap to this grows by half.
constexpr float just_over_opaque = 1.00001f;
// A coloured ribbon fades evenly over this many frames, however long its quads live.
constexpr float fading_frames = Trail::default_life;

} // namespace

void Trail::reset() {
    for (std::size_t index = 0; index < segments_.size(); ++index) {
        segments_[index].life = 0;
        free_[index] = segments_.size() - 1 - index;
    }
    free_count_ = free_.size();
    live_count_ = 0;
    started_ = false;
    visible_ = true;
}

void Trail::enable(const trail_colors& colors, const texture* image) {
    // The limb went on while the ribbon was off: the next point starts it afresh.
    started_ = started_ && enabled_;
    colors_ = colors;
    texture_ = image;
    enabled_ = true;
}

void Trail::turnOff() {
    texture_ = nullptr;
    enabled_ = false;
}

void Trail::disable() {
    reset();
    texture_ = nullptr;
    enabled_ = false;
}

void Trail::addPoint(const vec3& a, const vec3& b) {
    if (!enabled_) {
        return;
    }
    // A full ribbon goes on following the limb, so that its next quad starts where the limb was last.
    const float travelled = vec_distance(a, last_a_);
    const bool moved = travelled >= still_distance || vec_distance(b, last_b_) >= still_distance;
    if (started_ && moved && free_count_ > 0) {
        const float u = u_ + texture_repeats_per_metre * travelled;
        segments_[free_[--free_count_]] = {.vertices = {{{colors_.head, u, 1, a},
                                                         {colors_.tail, u, 0, b},
                                                         {colors_.tail, u_, 0, last_b_},
                                                         {colors_.head, u_, 1, last_a_}}},
                                           .life = life_};
        u_ = u;
    }
    started_ = true;
    last_a_ = a;
    last_b_ = b;
}

void Trail::age(int frames) {
    const float linear_fade = static_cast<float>(frames) / fading_frames;
    live_count_ = 0;
    for (std::size_t index = 0; index < segments_.size(); ++index) {
        TrailSegment& segment = segments_[index];
        if (segment.life == 0) {
            continue;
        }
        segment.life = std::max(segment.life - frames, 0);
        if (segment.life == 0) {
            free_[free_count_++] = index;
            continue;
        }
        for (effect_vertex& vertex : segment.vertices) {
            const float fade = texture_ != nullptr ? (just_over_opaque - vertex.color.a) / 2 : linear_fade;
            vertex.color.a = std::max(vertex.color.a - fade, 0.0f);
        }
        std::ranges::copy(segment.vertices, vertices_.begin() + corners * live_count_++);
    }
}

void Trail::setRGB(const rgba& color) {
    for (effect_vertex& vertex : std::span(vertices_).first(live_count_ * corners)) {
        vertex.color = with_alpha(color.rgb(), vertex.color.a);
    }
}

void Trail::draw() const {
    if (live_count_ <= 1 || !enabled_ || !visible_) {
        return;
    }
    use_fixed_pipeline();
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    set_blending(blending::normal);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, faintest_alpha);
    if (texture_ != nullptr) {
        texture_->bind();
    } else {
        disable_texture();
    }

    draw_effect_quads(vertices());

    glDisable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, scene_alpha_cut);
    glShadeModel(GL_FLAT);
    disable_texture();
    glEnable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
}

} // namespace zv
