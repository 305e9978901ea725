#include "render/draw_color.h"

#include "base/colors.h"
#include "render/gl.h"

namespace zv {

namespace {

vec3 named_color(int id) {
    return color_get_rgb(is_color_id(id) ? id : color_text);
}

} // namespace

void set_color_rgba(rgba color) {
    draw_color = color;
    glColor4fv(color.data());
}

void set_draw_color(float r, float g, float b, float a) {
    set_color_rgba({r, g, b, a});
}

void set_draw_color_rgb(float r, float g, float b) {
    set_color_rgba({r, g, b, 1});
}

void set_color_vec(vec3 color, float alpha) {
    set_color_rgba(with_alpha(color, alpha));
}

void set_color_id(int id) {
    const vec3 color = named_color(id);
    set_draw_color_rgb(color.x, color.y, color.z);
}

void set_color_id_alpha(int id, float alpha) {
    set_color_vec(named_color(id), alpha);
}

void set_color_id_or(int id, int fallback_id, float alpha) {
    set_color_id_alpha(is_color_id(id) ? color_or(id, fallback_id) : fallback_id, alpha);
}

void set_clear_color_v(vec3 color) {
    clear_color = color;
    glClearColor(color.x, color.y, color.z, 0);
}

} // namespace zv
