/*
 * Turns an image into a GL texture: make_texture binds a new one, sets its filter, uploads the
 * pixels in the format that pixel_format picks, and leaves no 2-D texture bound. The GL calls need
 * a current context.
 */
#include "render/textures/upload.h"

#include <array>
#include <bit>

namespace zv {

GLenum pixel_format(int components) {
    constexpr std::array<GLenum, 4> formats{GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_RGB, GL_RGBA};
    // The index needs components from 1 to 4; 3 picks formats[2], GL_RGB.
    return formats[components - 1];
}

int next_pow2(int n) {
    // Negative sizes are caught before the cast would make them huge; 5 gives 8, and 64 stays 64.
    return n <= 1 ? 1 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(n)));
}

int max_texture_side() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void set_texture_filter(texture_filter filter) {
    const GLint magnify = filter == texture_filter::nearest ? GL_NEAREST : GL_LINEAR;
    // GL has mipmap filters for minifying only, so a mipmapped texture magnifies with GL_LINEAR.
    const GLint minify = filter == texture_filter::mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

gl_texture make_texture(const image& picture, texture_filter filter) {
    gl_texture made = gl_texture::create();
    glBindTexture(GL_TEXTURE_2D, made.name());
    set_texture_filter(filter);

    const GLenum format = pixel_format(picture.components);
    const void* pixels = picture.pixels.empty() ? nullptr : picture.pixels.data();
    const int width = picture.one_color ? 1 : picture.width;
    const int height = picture.one_color ? 1 : picture.height;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows are read without padding: 3 RGB pixels take 9 bytes, where the default alignment of 4
    // would step 12. The push and pop keep the caller's own setting.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (filter == texture_filter::mipmapped) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, picture.components, width, height, format, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, picture.components, width, height, 0, format, GL_UNSIGNED_BYTE,
                     pixels);
    }
    glPopClientAttrib();
    glBindTexture(GL_TEXTURE_2D, 0);
    return made;
}

} // namespace zv
