// What all drawing in window pixels shares.
#pragma once

#include "base/vector.h"
#include "render/gl_objects.h"

namespace zv {

// While it lives, drawing is in one colour, unlit, unmoved and blended over everything. It then puts the
// switches back as it found them, because the HUD and the GUI each keep their own.
class overlay_scope {
public:
    explicit overlay_scope(rgba color);

private:
    attribute_scope switches_{GL_ENABLE_BIT};
    matrix_scope model_view_;
};

struct window_rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Which edge of a picture its first row is; "top" is the edge with the smaller y.
enum class row_order { top_first, bottom_first };

// Stretches the texture over the rectangle, tinted by the GL colour.
void draw_textured_rect(GLuint picture, const window_rect& area, row_order rows);

} // namespace zv
