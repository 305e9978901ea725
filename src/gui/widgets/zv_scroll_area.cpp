/*
 * Paints the parts of a scroll area in the game's colours, while the toolkit keeps the layout and
 * the scrolling. The toolkit calls the draw methods, and these ask it for the rectangle of their
 * part. The base colour's alpha is carried into the button outlines and the horizontal track, so
 * changing it fades them together. `applyTheme` sets the starting colours, and the marker's can be
 * replaced afterwards.
 */
#include "gui/widgets/zv_scroll_area.h"

#include "gui/theme.h"

#include <guichan/graphics.hpp>

namespace zv {

namespace {

// These are subtracted from a colour, channel by channel: yellow 255, 255, 0 less 48 gives 207,
// 207, 0, as the toolkit stops at 0.
const gcn::Color slightly_darker(16, 16, 16);
const gcn::Color darker(48, 48, 48);

} // namespace

ZVScrollArea::ZVScrollArea(gcn::Widget* content) {
    applyTheme();
    setContent(content);
}

void ZVScrollArea::applyTheme() {
    setBackgroundColor(gui_color::highlight);
    setForegroundColor(gui_color::transparent);
    setBaseColor(gui_color::shadow);
    barColor_ = gcn::Color(255, 255, 0, 255);
    markerColor_ = gui_color::black;
}

void ZVScrollArea::drawUpButton(gcn::Graphics* graphics) {
    drawArrowButton(graphics, getUpButtonDimension(), arrow::up, mUpButtonPressed);
}

void ZVScrollArea::drawDownButton(gcn::Graphics* graphics) {
    drawArrowButton(graphics, getDownButtonDimension(), arrow::down, mDownButtonPressed);
}

void ZVScrollArea::drawArrowButton(gcn::Graphics* graphics, const gcn::Rectangle& area, arrow direction,
                                   bool pressed) {
    const gcn::Color& base = getBaseColor();
    // The clip area also moves the origin, so what follows counts from the button's own corner.
    // Each push needs the pop at the end, or later drawing would stay clipped to this button.
    graphics->pushClipArea(area);
    // Subtracting colours does not keep the alpha, so the base's is put back.
    graphics->setColor(pressed ? with_alpha(base - darker, base.a) : base);
    graphics->drawRectangle({0, 0, area.width, area.height});

    const int middle = area.height / 2;
    const int push = pressed ? 1 : 0;
    graphics->setColor(getForegroundColor());
    for (int line = 0; line < middle / 2; ++line) {
        const int y = direction == arrow::up ? middle / 2 + 2 + line : middle + 1 - line;
        graphics->fillRectangle({middle - line + push, y + push, 2 * line + 1, 1});
    }
    graphics->popClipArea();
}

void ZVScrollArea::drawHBar(gcn::Graphics* graphics) {
    const gcn::Rectangle bar = getHorizontalBarDimension();
    const int alpha = getBaseColor().a;
    graphics->setColor(with_alpha(barColor_ - slightly_darker, alpha));
    graphics->fillRectangle(bar);
    graphics->setColor(with_alpha(barColor_ - darker, alpha));
    graphics->fillRectangle({bar.x, bar.y, bar.width, 1});
}

void ZVScrollArea::drawVMarker(gcn::Graphics* graphics) {
    const gcn::Rectangle marker = getVerticalMarkerDimension();
    graphics->setColor(markerColor_);
    // Only the left and top edges move in by a pixel; the smaller size keeps the right and bottom
    // edges where they were.
    graphics->drawRectangle({marker.x + 1, marker.y + 1, marker.width - 1, marker.height - 1});
}

} // namespace zv
