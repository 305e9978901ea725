/*
 * Turns TGA files and computed pictures into GL textures and draws them on the floor or in the
 * window. Both kinds of picture end up in hold, which resets the whole texture before it takes the
 * new one. A name or tint that should go with a picture must therefore be set after that.
 */
#include "render/textures/texture.h"

#include "base/format.h"
#include "base/text/strings.h"
#include "render/draw_color.h"
#include "render/fixed/draw_state.h"
#include "render/fixed/overlay.h"
#include "render/textures/tga.h"
#include "render/textures/upload.h"

#include <cmath>

namespace zv {

namespace {

void draw_in_window(GLuint picture, const window_rect& area, rgba color) {
    const overlay_scope overlay(color);
    draw_textured_rect(picture, area, row_order::bottom_first);
}

// Texture files are kept in lower case, and a clan tag never names a folder.
std::string file_as_read(std::string_view path) {
    return strip_clan_tag(str_lower(path));
}

} // namespace

texture texture::fromFile(std::string_view folder, std::string_view name) {
    texture made;
    if (!made.load(folder, name)) {
        print_error("failed to load texture %.*s/%.*s\n", ZV_VIEW_ARGS(folder), ZV_VIEW_ARGS(name));
        // The tint stays through release and further failed loads; the next picture that hold
        // takes sets it back to white.
        made.tint_ = {1, 0, 1};
    }
    return made;
}

texture texture::fromPath(std::string_view path) {
    texture made;
    made.load_texture_file(path, texture_backing::none);
    // Set whatever the read gave. After a failure glName() is 0 and the side is still 128, so
    // draw2D covers 128 by 128. The name stays empty either way, so a later load will not mistake
    // this for its own file.
    made.loaded_ = true;
    return made;
}

bool texture::load(std::string_view folder, std::string_view name, texture_backing backing) {
    const std::string wanted = std::string(folder).append("/").append(name);
    if (loaded_ && wanted == name_) {
        return true;
    }
    // Done before reading, so a load that fails leaves no picture behind instead of the previous
    // one.
    release();
    if (!load_tga_texture(texture_file(folder, name), backing)) {
        return false;
    }
    // Has to follow the load, because hold clears the name.
    name_ = wanted;
    return true;
}

void texture::makeGradient(vec3 first, vec3 second, gradient_layout layout) {
    hold(gradient_image(first, second, layout));
}

void texture::makeSplit(vec3 first, vec3 second) {
    hold(split_image(first, second));
}

void texture::release() {
    picture_ = {};
    name_.clear();
    loaded_ = false;
}

std::string texture_file(std::string_view folder, std::string_view name) {
    return file_as_read(std::string(folder).append("/").append(name).append(".tga"));
}

bool texture::load_texture_file(std::string_view path, texture_backing backing) {
    return load_tga_texture(file_as_read(path), backing);
}

bool texture::load_tga_texture(std::string_view path, texture_backing backing) {
    auto picture = read_tga(path, max_texture_side());
    if (!picture) {
        return false;
    }
    if (backing == texture_backing::white) {
        blend_over_white(*picture);
    }
    hold(*picture);
    return true;
}

void texture::hold(const image& picture) {
    *this = {};
    picture_ = make_texture(picture, texture_filter::linear);
    // One side is enough: read_tga refuses pictures that are not square, and the gradient and
    // split images are square too.
    side_ = picture.width;
    loaded_ = true;
}

void texture::bind() const {
    enable_texture(glName());
}

void texture::drawFloorQuad(vec3 place, float scale, floor_blend blend) const {
    use_fixed_pipeline();
    const attribute_scope switches(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    set_blending(blend == floor_blend::multiply ? blending::multiply : blending::normal);
    glColor4fv(draw_color.data());

    const matrix_scope model_view;
    // GL applies the later call to the corners first, so the place is scaled as well. With scale 2
    // and place (3, 0, 0) the corner (-2, -1) lands on (2, -2).
    glScalef(scale, scale, 1);
    glTranslatef(place.x, place.y, place.z);
    glNormal3f(0, 0, 1);
    draw_textured_rect(glName(), {-2, -1, 2, 2}, row_order::top_first);

    // GL_ENABLE_BIT covers the switches but not the blend function, so that is set back by hand.
    set_blending(blending::normal);
}

void texture::draw2D(float x, float y) const {
    // Whole coordinates keep the texels from falling between pixels; 10.7 becomes 10 and -0.5
    // becomes -1.
    drawScreen(std::floor(x), std::floor(y), 1, 1);
}

void texture::drawScreen(float x, float y, float scale_x, float scale_y) const {
    const auto side = static_cast<float>(side_);
    draw_in_window(glName(), {x, y, side * scale_x, side * scale_y}, with_alpha(tint_));
}

void texture::drawRect(float x, float y, float width, float height) const {
    draw_in_window(glName(), {x, y, width, height}, draw_color);
}

} // namespace zv
