#include "gui/widgets/flat_containers.h"

#include "gui/theme.h"

#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/widgets/label.hpp>

namespace zv {

namespace {

constexpr int window_padding = 10;
constexpr int title_height = 30;
constexpr int shadow_width = 10;
constexpr int darkest_shadow = 50;
constexpr int rule_height = 2;
constexpr int gap_below_title = 4;

} // namespace

FlatWindow::FlatWindow(const std::string& title) : gcn::Window(title) {
    setFrameSize(shadow_width);
    setPadding(window_padding);
    setTitleBarHeight(title_height + rule_height + gap_below_title);
}

void FlatWindow::draw(gcn::Graphics* graphics) {
    const gcn::Rectangle whole(0, 0, getWidth(), getHeight());
    graphics->setColor(getBaseColor());
    graphics->fillRectangle(whole);
    graphics->setColor(getForegroundColor());
    graphics->drawRectangle(whole);
    graphics->setColor(getSelectionColor());
    graphics->fillRectangle({window_padding, title_height, getWidth() - 2 * window_padding, rule_height});
    getFont()->drawString(graphics, mCaption, window_padding, title_height - getFont()->getHeight() - 1);
    drawChildren(graphics);
}

void FlatWindow::drawFrame(gcn::Graphics* graphics) {
    for (int ring = 0; ring < shadow_width; ++ring) {
        const int reach = shadow_width - ring;
        const int alpha = darkest_shadow * ring * ring / (shadow_width * shadow_width);
        graphics->setColor(with_alpha(gui_color::black, alpha));
        graphics->drawRectangle({ring, ring, getWidth() + 2 * reach, getHeight() + 2 * reach});
    }
}

void FlatWindow::mousePressed(gcn::MouseEvent& event) {
    if (isMovable()) {
        gcn::Window::mousePressed(event);
    }
}

FlatTab::FlatTab(const std::string& caption, int width) {
    setCaption(caption);
    setWidth(width);
    mLabel->setWidth(width);
    mLabel->setX(0);
    mLabel->setAlignment(gcn::Graphics::CENTER);
}

void FlatTab::draw(gcn::Graphics* graphics) {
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
    graphics->fillRectangle({0, mTabContainer->getHeight() - 1, getWidth(), 1});
    drawChildren(graphics);
}

} // namespace zv
