/*
 * Draws the toolkit's windows, tabs and tabbed areas as flat fills, from back to front, with the
 * children last. FlatWindow's constructor gives the toolkit the same frame size and title bar
 * height that draw and drawFrame count with, so these have to change together.
 */
#include "gui/widgets/flat_containers.h"

#include "gui/theme.h"

#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/widgets/label.hpp>

#include <algorithm>

namespace zv {

namespace {

constexpr int title_bar_height = 30;
constexpr int shadow_width = 10;
constexpr int darkest_shadow = 50;
constexpr int rule_height = 2;
// The rule stands this far above the end of the title bar, and the caption on it.
constexpr int rule_lift = 1;
// The caption keeps clear of the window's edges by at least this much.
constexpr int caption_margin = 6;

} // namespace

FlatWindow::FlatWindow(const std::string& title) : gcn::Window(title) {
    setFrameSize(shadow_width);
    setTitleBarHeight(title_bar_height);
}

void FlatWindow::draw(gcn::Graphics* graphics) {
    const gcn::Rectangle whole(0, 0, getWidth(), getHeight());
    graphics->setColor(getBaseColor());
    graphics->fillRectangle(whole);
    graphics->setColor(getForegroundColor());
    graphics->drawRectangle(whole);
    const int margin = std::max(caption_margin, static_cast<int>(getPadding()));
    // With a bar of 30 the rule fills rows 27 and 28 and leaves row 29 free. A font 12 high then
    // starts the caption at 15.
    const int rule_y = title_bar_height - rule_height - rule_lift;
    graphics->setColor(getSelectionColor());
    graphics->fillRectangle({margin, rule_y, getWidth() - 2 * margin, rule_height});
    getFont()->drawString(graphics, mCaption, margin, rule_y - getFont()->getHeight());
    drawChildren(graphics);
}

void FlatWindow::drawFrame(gcn::Graphics* graphics) {
    for (int ring = 0; ring < shadow_width; ++ring) {
        const int reach = shadow_width - ring;
        // Grows with the square of the ring, in whole numbers: 0 at the outer edge, 12 at ring 5
        // and 40 at ring 9, next to the window.
        const int alpha = darkest_shadow * ring * ring / (shadow_width * shadow_width);
        graphics->setColor(with_alpha(gui_color::black, alpha));
        // Ring 0 reaches 10 pixels past the window on each side, ring 9 just one.
        graphics->drawRectangle({ring, ring, getWidth() + 2 * reach, getHeight() + 2 * reach});
    }
}

void FlatWindow::mousePressed(gcn::MouseEvent& event) {
    if (isMovable()) {
        gcn::Window::mousePressed(event);
    }
}

FlatTab::FlatTab(const std::string& caption) {
    setCaption(caption);
    adjustSize();
}

void FlatTab::draw(gcn::Graphics* graphics) {
    // A tab that stands in no tabbed area has no selection to ask about and counts as unselected.
    const bool selected = mTabbedArea != nullptr && mTabbedArea->isTabSelected(this);
    if (selected || mHasMouse) {
        graphics->setColor(gui_color::selected_row);
        graphics->fillRectangle({0, 0, getWidth(), getHeight()});
    }
    if (selected) {
        graphics->setColor(gui_color::accent);
        graphics->fillRectangle({0, getHeight() - rule_height, getWidth(), rule_height});
    }
    drawChildren(graphics);
}

void FlatTabbedArea::draw(gcn::Graphics* graphics) {
    mWidgetContainer->setOpaque(false);
    graphics->setColor(gui_color::dark_line);
    // Drawn before the children, so that the tabs can cover the line with their underline.
    graphics->fillRectangle({0, mTabContainer->getHeight() - 1, getWidth(), 1});
    drawChildren(graphics);
}

} // namespace zv
