/*
 * Measures and draws toolkit text with the game's font slots. Drawing sets the colour and passes
 * the text on at the widget's position plus the offset of the current clip area, since the
 * toolkit's coordinates are relative to the widget. In password mode the text is masked before
 * getWidth measures it and before drawString draws it.
 */
#include "gui/truetypefont.h"

#include "base/colors.h"
#include "base/text/strings.h"
#include "render/draw_color.h"
#include "scene/text/fonts.h"
#include "scene/text/text.h"

#include <guichan/exception.hpp>
#include <guichan/opengl/openglgraphics.hpp>

namespace zv {

namespace {

constexpr float full_component = 255;
constexpr std::size_t widest_password = 20;

// Where the widget that is being drawn has its origin on the screen.
const gcn::ClipRectangle& drawing_area(gcn::Graphics* graphics, const char* caller) {
    // The cast is only a check. The text calls do not receive the graphics object, so they count
    // on an OpenGL back end being the one that draws.
    if (dynamic_cast<gcn::OpenGLGraphics*>(graphics) == nullptr) {
        throw gcn::Exception("TrueTypeFont::drawString. Graphics object not an OpenGL graphics object!",
                             caller, __FILE__, __LINE__);
    }
    return graphics->getCurrentClipArea();
}

void use_color(const gcn::Color& color) {
    set_draw_color(color.r / full_component, color.g / full_component, color.b / full_component,
                   color.a / full_component);
}

} // namespace

TrueTypeFont::TrueTypeFont(int slot, gcn::Color color) : slot_(slot), color_(color) {}

int TrueTypeFont::getWidth(const std::string& text) const {
    if (passwordMode_) {
        // A mask counts for at most 20 asterisks, so a password of 30 bytes measures like one of
        // 20. The cut cannot split a character, as an asterisk is one byte.
        return static_cast<int>(text_width(slot_, mask_text(text, '*').view().substr(0, widest_password)));
    }
    return static_cast<int>(text_width_utf8(slot_, text));
}

int TrueTypeFont::getHeight() const {
    return font_line_height(slot_);
}

void TrueTypeFont::drawString(gcn::Graphics* graphics, const std::string& text, int x, int y) {
    drawString(graphics, text, x, y, gcn::Graphics::LEFT);
}

void TrueTypeFont::drawString(gcn::Graphics* graphics, std::string_view text, int x, int y,
                              gcn::Graphics::Alignment alignment) {
    if (text.empty()) {
        return;
    }
    use_color(color_);
    const gcn::ClipRectangle& area = drawing_area(graphics, "TrueTypeFont::drawString");
    // Password mode comes first and ignores the alignment. Centred text takes the last branch and
    // is drawn like left-aligned text.
    if (passwordMode_) {
        text_draw_utf8(slot_, x + area.xOffset, y + area.yOffset, mask_text(text, '*'));
    } else if (alignment == gcn::Graphics::RIGHT) {
        text_draw_utf8_right(slot_, x, y + area.yOffset, text);
    } else {
        text_draw_utf8(slot_, x + area.xOffset, y + area.yOffset, text);
    }
}

void TrueTypeFont::drawStringf(gcn::Graphics* graphics, std::string_view text, float x, float y) {
    if (text.empty()) {
        return;
    }
    const gcn::ClipRectangle& area = drawing_area(graphics, "TrueTypeFont::drawStringf");
    // Without a fourth argument the alpha is 255, whatever color_ holds.
    use_color(gcn::Color(color_.r, color_.g, color_.b));
    text_draw_utf8(slot_, x + area.xOffset, y + area.yOffset, text);
}

void TrueTypeFont::setColor(int r, int g, int b, int a) {
    color_ = gcn::Color(r, g, b, a);
}

void TrueTypeFont::setColorId(int id, float alpha) {
    // The cast drops the fraction: 0.5 gives 127.5 and so 127.
    const auto component = [](float value) { return static_cast<int>(value * full_component); };
    const vec3 rgb = color_get_rgb(id);
    setColor(component(rgb.x), component(rgb.y), component(rgb.z), component(alpha));
}

} // namespace zv
