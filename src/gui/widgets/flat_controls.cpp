/*
 * Gives the toolkit's buttons, check boxes, text fields and sliders a flat look. The constructors
 * set shared colours on the widget, and the draw methods read most of them back from it, so a
 * colour changed later shows at the next drawing. Areas are relative to the widget's own corner,
 * and later fills cover earlier ones.
 */
#include "gui/widgets/flat_controls.h"

#include "gui/theme.h"
#include "scene/text/fonts.h"

#include <guichan/font.hpp>
#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

#include <array>

namespace zv {

namespace {

constexpr int hover_alpha = 36;
constexpr int pressed_alpha = 80;
constexpr int box_side = 14;
constexpr int box_caption_x = box_side + 6;
constexpr int track_height = 4;

void use_light_colors(gcn::Widget& widget) {
    // The outlines are drawn inside the widget's own area, so the toolkit's frame is turned off.
    widget.setFrameSize(0);
    widget.setForegroundColor(gui_color::dark_line);
    widget.setSelectionColor(gui_color::accent);
}

gcn::Rectangle whole(const gcn::Widget& widget) {
    return {0, 0, widget.getWidth(), widget.getHeight()};
}

void fill(gcn::Graphics* graphics, const gcn::Rectangle& area, const gcn::Color& color) {
    graphics->setColor(color);
    graphics->fillRectangle(area);
}

void outline(gcn::Graphics* graphics, const gcn::Rectangle& area, const gcn::Widget& widget) {
    graphics->setColor(widget.isFocused() ? widget.getSelectionColor() : widget.getForegroundColor());
    graphics->drawRectangle(area);
}

int centred_text_y(const gcn::Widget& widget) {
    // A font 12 high in a widget of 24 starts at 6; a font taller than the widget gives a negative
    // start.
    return (widget.getHeight() - widget.getFont()->getHeight()) / 2;
}

} // namespace

FlatButton::FlatButton(const std::string& caption) : gcn::Button(caption) {
    use_light_colors(*this);
}

void FlatButton::draw(gcn::Graphics* graphics) {
    fill(graphics, whole(*this), getBaseColor());
    // A key can press a button too, so a pressed one is tinted even without the mouse over it.
    if (mHasMouse || isPressed()) {
        fill(graphics, whole(*this),
             with_alpha(getSelectionColor(), isPressed() ? pressed_alpha : hover_alpha));
    }
    outline(graphics, whole(*this), *this);

    // Any alignment but left is centred: a caption 50 wide on a button of 80 starts at 15, less
    // glyph_inset.
    const int x = getAlignment() == gcn::Graphics::LEFT
                      ? static_cast<int>(getSpacing())
                      : (getWidth() - getFont()->getWidth(mCaption)) / 2 - glyph_inset;
    getFont()->drawString(graphics, mCaption, x, centred_text_y(*this) + (isPressed() ? 1 : 0));
}

FlatCheckBox::FlatCheckBox(const std::string& caption, bool ticked) : gcn::CheckBox(caption, ticked) {
    use_light_colors(*this);
    setBackgroundColor(gui_color::well);
}

void FlatCheckBox::draw(gcn::Graphics* graphics) {
    drawBox(graphics);
    getFont()->drawString(graphics, mCaption, box_caption_x, 0);
}

void FlatCheckBox::drawBox(gcn::Graphics* graphics) {
    // Centred in the height only: a widget 20 high puts the box at 3.
    const gcn::Rectangle box(0, (getHeight() - box_side) / 2, box_side, box_side);
    fill(graphics, box, getBackgroundColor());
    outline(graphics, box, *this);
    if (!isSelected()) {
        return;
    }
    // Each number is the top of a column one pixel wide and three high, counted from the top of
    // the box. The eight columns start at x 3, and the lowest fills rows 8 to 10.
    constexpr std::array tick_tops{6, 7, 8, 7, 6, 5, 4, 3};
    constexpr int tick_stroke = 3;
    int x = (box_side - static_cast<int>(tick_tops.size())) / 2;
    for (const int top : tick_tops) {
        fill(graphics, {x++, box.y + top, 1, tick_stroke}, gui_color::white);
    }
}

FlatTextField::FlatTextField() {
    use_light_colors(*this);
}

void FormField::setValue(const std::string& text) {
    setText(text);
    // The caret goes behind the last byte, since size counts bytes and not letters. The scroll is
    // set back last, so a long text still shows its start.
    mCaretPosition = text.size();
    mXScroll = 0;
}

void FormField::keyPressed(gcn::KeyEvent& event) {
    // Escape is not consumed here.
    if (event.getKey().getValue() != gcn::Key::ESCAPE) {
        FlatTextField::keyPressed(event);
    }
}

FlatSlider::FlatSlider(double minimum, double maximum) : gcn::Slider(minimum, maximum) {
    use_light_colors(*this);
    // One step is a whole unit of the slider's range.
    setStepLength(1);
}

void FlatSlider::draw(gcn::Graphics* graphics) {
    const int knob_x = getMarkerPosition();
    const int track_y = (getHeight() - track_height) / 2;
    // The order matters: the whole track, then the part left of the knob, then the knob over both.
    // At a height of 20 the track starts at 8, while the knob takes the full height.
    fill(graphics, {0, track_y, getWidth(), track_height}, getForegroundColor());
    fill(graphics, {0, track_y, knob_x, track_height}, getSelectionColor());
    fill(graphics, {knob_x, 0, getMarkerLength(), getHeight()}, gui_color::well);
}

} // namespace zv
