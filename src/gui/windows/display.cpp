/*
 * Gives windows and bars a frame, keeps their widgets alive and routes their actions. The
 * constructor picks a titled window or a bare container, which is then filled through the add
 * methods; these create widgets with `make`, set them to the display's style and put them into the
 * frame. `onAction` files a handler under an id, and `action` finds it again when the widget sends
 * that id. `show` and `hide` act only on a change of state, so `opened` and `closed` run once for
 * each.
 */
#include "gui/windows/display.h"

#include "base/text/utf16.h"
#include "gui/theme.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

#include <algorithm>

namespace zv {

namespace {

constexpr int title_bar_height = 30;
constexpr int button_gap = 10;
constexpr int button_side_padding = 4;
// The last glyph of a text reaches a little beyond its measured width.
constexpr int glyph_overhang = 2;

const gcn::Color button_on_red(0, 0, 0, 50);

} // namespace

std::string command_argument(std::string_view text) {
    constexpr std::size_t longest = 255;
    return std::string(cut_utf8(text, longest));
}

void FormField::setValue(const std::string& text) {
    setText(text);
    // The caret and the scroll are set directly, because `setCaretPosition` would scroll a long
    // text to its end. The next key that the field handles scrolls to the caret again.
    mCaretPosition = text.size();
    mXScroll = 0;
}

void FormField::keyPressed(gcn::KeyEvent& event) {
    // The base would clear the text and consume the key. Skipped here, Escape stays unconsumed for
    // whoever closes the form.
    if (event.getKey().getValue() != gcn::Key::ESCAPE) {
        gcn::UTF8TextField::keyPressed(event);
    }
}

Display::Display(Desktop& desktop, display_style style, const std::string& title)
    : desktop_(desktop), style_(style) {
    // Without a title `window_` stays null, which `covers` tests and `fitFrame` may not meet. With
    // one, both pointers name the same widget.
    if (title.empty()) {
        frame_ = &make<gcn::Container>();
        frame_->setOpaque(false);
    } else {
        frame_ = window_ = &make<gcn::Window>(title);
        if (style != display_style::stock) {
            window_->setFont(&titleFont());
            window_->setTitleBarHeight(title_bar_height);
            window_->setBaseColor(style == display_style::light ? gui_color::white : gui_color::accent);
        }
    }
}

void Display::show() {
    if (!visible_) {
        // The flag and the frame come before `opened`, which may test `isVisible` or request the
        // focus, and the focus needs a widget on the desktop.
        visible_ = true;
        desktop_.top().add(frame_);
        opened();
    }
}

void Display::hide() {
    if (visible_) {
        // Cleared first, so that a `hide` called from `closed` finds nothing left to do.
        visible_ = false;
        desktop_.top().remove(frame_);
        closed();
    }
}

bool Display::covers(int x, int y) const {
    // A window covers its whole rectangle, a container only the spots where it has a widget. That
    // lookup counts from the frame's corner: with the frame at 5, 520 the screen point 25, 546
    // becomes 20, 26.
    return window_ != nullptr ? window_->getDimension().isPointInRect(x, y)
                              : frame_->getWidgetAt(x - frame_->getX(), y - frame_->getY()) != nullptr;
}

TrueTypeFont& Display::textFont() {
    return style_ == display_style::red ? desktop_.fonts().whiteText : desktop_.fonts().text;
}

TrueTypeFont& Display::titleFont() {
    return style_ == display_style::red ? desktop_.fonts().whiteTitle : desktop_.fonts().title;
}

void Display::onAction(gcn::Widget& widget, const std::string& id, std::function<void()> handler) {
    widget.setId(id);
    widget.setActionEventId(id);
    widget.addActionListener(this);
    // An id must be unique within the display: a second widget with the same id replaces the
    // handler, and both then run the new one.
    handlers_[id] = std::move(handler);
}

void Display::action(const gcn::ActionEvent& event) {
    // An id without a handler throws; `onAction` adds this listener and the handler together, so
    // the two stay in step.
    handlers_.at(event.getId())();
}

gcn::Label& Display::addLabel(const std::string& caption, TrueTypeFont& font, int x, int y) {
    auto& label = make<gcn::Label>(caption);
    label.setFont(&font);
    // Measures with the font set above, so the order matters; the width is then enlarged by the
    // overhang.
    label.adjustSize();
    label.setWidth(label.getWidth() + glyph_overhang);
    frame_->add(&label, x, y);
    return label;
}

gcn::CheckBox& Display::addCheckBox(const std::string& caption, bool ticked, int x, int y) {
    auto& box = make<gcn::CheckBox>(caption, ticked);
    box.setFont(&textFont());
    box.setBackgroundColor(gui_color::well);
    box.setForegroundColor(gui_color::white);
    box.setId(caption);
    box.adjustSize();
    frame_->add(&box, x, y);
    return box;
}

FormField& Display::addField(const gcn::Rectangle& area) {
    auto& field = make<FormField>();
    field.setFont(&textFont());
    if (style_ == display_style::red) {
        field.setBackgroundColor(gui_color::well);
        field.setForegroundColor(gui_color::white);
    }
    field.setDimension(area);
    frame_->add(&field);
    return field;
}

gcn::Button& Display::addButton(const button_spec& spec, TrueTypeFont& font, int x, int y) {
    auto& button = make<gcn::Button>(spec.caption);
    button.setFont(&font);
    // The stock style matches neither branch and keeps the toolkit's colour.
    if (style_ == display_style::light) {
        button.setBaseColor(gui_color::white);
    } else if (style_ == display_style::red) {
        button.setBaseColor(button_on_red);
    }
    // The size depends on the caption and the font, and `addButtonRow` reads the width that
    // results.
    button.adjustSize();
    onAction(button, spec.id, spec.handler);
    frame_->add(&button, x, y);
    return button;
}

ZVScrollArea& Display::addScrollArea(gcn::Widget& list, const gcn::Rectangle& area, int list_width) {
    auto& scroll = make<ZVScrollArea>(&list);
    scroll.setScrollPolicy(gcn::ScrollArea::SHOW_NEVER, gcn::ScrollArea::SHOW_ALWAYS);
    scroll.setFrameSize(1);
    scroll.setDimension(area);
    list.setWidth(list_width);
    frame_->add(&scroll);
    return scroll;
}

std::vector<gcn::Button*> Display::addButtonRow(std::initializer_list<button_spec> buttons,
                                                TrueTypeFont& font, int right, int y, int min_width) {
    std::vector<gcn::Button*> row;
    int width = min_width;
    // All buttons are made first, at x 0, since the common width is known only after the widest
    // has been measured.
    for (const button_spec& spec : buttons) {
        row.push_back(&addButton(spec, font, 0, y));
        width = std::max(width, row.back()->getWidth() + button_side_padding);
    }
    // The last button has no gap after it, hence the extra `button_gap`. With `right` 400 and two
    // buttons of 80, x starts at 400 + 10 - 2 * 90 = 230, and the buttons cover 230 to 310 and 320
    // to 400.
    int x = right + button_gap - static_cast<int>(row.size()) * (width + button_gap);
    for (gcn::Button* button : row) {
        button->setX(x);
        button->setWidth(width);
        x += width + button_gap;
    }
    return row;
}

void Display::fitFrame(dragging drag) {
    // Only a display with a title may call this, and again after each later addition, as the size
    // is taken from the content at this moment.
    window_->resizeToContent();
    window_->setMovable(drag == dragging::allowed);
}

void Display::letSceneThrough() {
    constexpr int nearly_opaque = 250;
    frame_->setBaseColor(with_alpha(frame_->getBaseColor(), nearly_opaque));
}

void Display::centreFrame() {
    centreFrame((desktop_.height() - frame_->getHeight()) / 2);
}

void Display::centreFrame(int y) {
    // Uses the frame's present size, so the frame must be sized first: 300 wide on a screen of 800
    // it lands at x 250.
    frame_->setPosition((desktop_.width() - frame_->getWidth()) / 2, y);
}

} // namespace zv
