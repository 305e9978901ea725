#pragma once

#include "base/vector.h"
#include "scene/looks/effect_vertex.h"

#include <array>
#include <span>

namespace zv {

class texture;

// The colours of a ribbon's two edges.
struct trail_colors {
    rgba head;
    rgba tail;
};

// The edges of a ribbon that has a colour in place of a texture.
constexpr trail_colors plain_trail_colors(vec3 color) {
    constexpr float head_alpha = 0.6f;
    constexpr float tail_alpha = 0.15f;
    return {with_alpha(color, head_alpha), with_alpha(color, tail_alpha)};
}

// A ribbon of fading quads that follows two points of a limb.
class Trail {
public:
    static constexpr int capacity = 256;    // quads
    static constexpr int default_life = 50; // frames

    Trail() { reset(); }

    // Empties the ribbon and makes it visible.
    void reset();

    // Turns the ribbon on with these colours and a texture, which may be null.
    void enable(const trail_colors& colors, const texture* image);

    // Turns the ribbon off and empties it.
    void disable();

    // Turns the ribbon off, and lets go of its texture; what it drew goes on fading out of sight.
    void turnOff();

    // Joins the two points to those of the last call, unless they have not moved.
    void addPoint(const vec3& a, const vec3& b);

    // Fades every quad by this many frames and gathers the living ones for drawing.
    void age(int frames);

    // Draws the quads gathered by the last aging.
    void draw() const;

    // The colours that new quads get.
    void setColors(const trail_colors& colors) { colors_ = colors; }
    const trail_colors& getColors() const { return colors_; }

    // Recolours what is drawn now, until the next aging.
    void setRGB(const rgba& color);

    // The number of frames that new quads live.
    void setLife(int frames) { life_ = frames; }
    int getLife() const { return life_; }

    // Shows or hides the ribbon.
    void setVisible(bool visible) { visible_ = visible; }

    // Whether the ribbon is turned on.
    bool enabled() const { return enabled_; }

    // The corners gathered by the last aging, four to a quad.
    std::span<const effect_vertex> vertices() const {
        return std::span(vertices_).first(live_count_ * corners);
    }

private:
    static constexpr std::size_t corners = 4;

    struct TrailSegment {
        std::array<effect_vertex, corners> vertices{};
        int life = 0; // frames left; 0 is free
    };

    std::array<TrailSegment, capacity> segments_{};
    std::array<effect_vertex, capacity * corners> vertices_{};
    std::size_t live_count_ = 0;
    std::array<std::size_t, capacity> free_{};
    std::size_t free_count_ = 0;
    int life_ = default_life;
    trail_colors colors_{};
    const texture* texture_ = nullptr;
    vec3 last_a_{};
    vec3 last_b_{};
    float u_ = 0;
    bool started_ = false;
    bool enabled_ = false;
    bool visible_ = true;
};

} // namespace zv
