#pragma once

#include "base/vector.h"
#include "render/gl_objects.h"
#include "render/textures/generated_images.h"

#include <string>
#include <string_view>

namespace zv {

// What becomes of the transparent parts of a file.
enum class texture_backing { none, white };
// How a floor quad combines with the floor.
enum class floor_blend { cover, multiply };

// A picture on the graphics card. It needs a GL context only once it is given a picture.
class texture {
public:
    // Reports a file that cannot be read, and tints the texture magenta then.
    static texture fromFile(std::string_view folder, std::string_view name);
    // Takes a whole file name. Counts as loaded, and draws blank, when the file cannot be read.
    static texture fromPath(std::string_view path);

    // Reads "<folder>/<name>.tga", lower-cased and without a clan tag, unless it holds that file already.
    bool load(std::string_view folder, std::string_view name,
              texture_backing backing = texture_backing::none);
    void makeGradient(vec3 first, vec3 second, gradient_layout layout);
    void makeSplit(vec3 first, vec3 second);
    // Lets go of the picture, so that the next load reads its file again.
    void release();

    bool isLoaded() const { return loaded_; }
    // "<folder>/<name>" of the file that it holds; empty for a made picture or none.
    const std::string& name() const { return name_; }
    // 0 while there is no picture.
    GLuint glName() const { return picture_.name(); }
    int width() const { return side_; }
    int height() const { return side_; }

    // Turns texturing on with this picture, tinted by the colour of what wears it.
    void bind() const;

    // In the world, in the draw colour: the square from (-2, -1) to (0, 1), moved to the place, then scaled.
    void drawFloorQuad(vec3 place, float scale, floor_blend blend) const;
    // In the window, in the tint: at its own size, or at a multiple of it.
    void draw2D(float x, float y) const;
    void drawScreen(float x, float y, float scale_x, float scale_y) const;
    // In the window, in the draw colour, stretched over the rectangle.
    void drawRect(float x, float y, float width, float height) const;

private:
    static constexpr int blank_side = 128;

    bool load_texture_file(std::string_view path, texture_backing backing);
    bool load_tga_texture(std::string_view path, texture_backing backing);
    void hold(const image& picture);

    gl_texture picture_;
    std::string name_;
    int side_ = blank_side;
    vec3 tint_{1, 1, 1};
    bool loaded_ = false;
};

// The file that a texture reads for a folder and a name.
std::string texture_file(std::string_view folder, std::string_view name);

// Whether there is a texture and it holds a picture.
inline bool is_loaded(const texture* candidate) {
    return candidate != nullptr && candidate->isLoaded();
}

} // namespace zv
