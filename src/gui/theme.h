#pragma once

#include <guichan/color.hpp>

// The colours that the windows and widgets share.
namespace zv::gui_color_constants {

inline const gcn::Color transparent(0, 0, 0, 0);
inline const gcn::Color shadow(0, 0, 0, 191);
inline const gcn::Color highlight(255, 255, 255, 100);
inline const gcn::Color accent(172, 0, 0, 255);

inline const gcn::Color black(0, 0, 0, 255);
inline const gcn::Color white(255, 255, 255, 255);

// The inside of check boxes, and of text fields on red.
inline const gcn::Color well(24, 24, 24, 255);

} // namespace zv::gui_color_constants

namespace zv {

namespace gui_color = gui_color_constants;

// The same colour with another alpha, 0 to 255.
inline gcn::Color with_alpha(gcn::Color color, int alpha) {
    color.a = alpha;
    return color;
}

} // namespace zv
