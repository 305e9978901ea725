/*
 * Shows the rows of a `RowModel` and reports what is chosen, by click or by Enter. `draw` works
 * out which rows are in view and hands each to `drawRow`, which derived lists can replace. Enter
 * goes to the handler if one is set, and otherwise to the toolkit, as other keys do.
 * `ZVClickListBox` also listens to its own actions, to time one click against the last.
 */
#include "gui/widgets/zv_list_box.h"

#include "game/state/world_state.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

#include <algorithm>

namespace zv {

namespace {

constexpr int double_click_ms = 400;

} // namespace

ZVListBox::ZVListBox(RowModel& model, TrueTypeFont& font) : model_(model), font_(font) {
    // The font goes in before the model, because `setListModel` sizes the list by the row height.
    setFont(&font);
    setFrameSize(0);
    setListModel(&model);
}

bool ZVListBox::hasSelection() {
    // The model can shrink under a selection made earlier, so the index is checked against the
    // current count and not only against -1.
    return mSelected >= 0 && mSelected < model_.getNumberOfElements();
}

std::string_view ZVListBox::selectedText() {
    return hasSelection() ? model_.row(mSelected) : std::string_view();
}

void ZVListBox::draw(gcn::Graphics* graphics) {
    const int height = static_cast<int>(getRowHeight());
    // Guards the divisions by the row height below.
    if (height <= 0) {
        return;
    }
    // Scrolled between rows, one more shows in part.
    const int first = std::max(-getY(), 0) / height;
    // With rows of 10, a view of 100 and the list at y = -25, `first` is 2 and 11 rows are drawn.
    // They cover 20 to 130, and so the whole view from 25 to 125.
    const int in_view = graphics->getCurrentClipArea().height / height + rowsPastView();
    const int end = std::min(first + in_view, model_.getNumberOfElements());
    for (int row = first; row < end; ++row) {
        drawRow(graphics, row, row * height);
    }
}

void ZVListBox::drawRow(gcn::Graphics* graphics, int row, int y) {
    // The selection is filled first, so that the text lies on top of it.
    drawSelection(graphics, row, y);
    font_.drawString(graphics, model_.row(row), row_text_x, y, gcn::Graphics::LEFT);
}

void ZVListBox::drawSelection(gcn::Graphics* graphics, int row, int y) {
    if (row == mSelected) {
        graphics->setColor(getSelectionColor());
        graphics->fillRectangle({0, y, getWidth(), static_cast<int>(getRowHeight())});
    }
}

void ZVListBox::keyPressed(gcn::KeyEvent& event) {
    if (event.getKey().getValue() == gcn::Key::ENTER && enterHandler_) {
        enterHandler_();
    } else {
        gcn::ListBox::keyPressed(event);
    }
}

ZVClickListBox::ZVClickListBox(RowModel& model, TrueTypeFont& font) : ZVListBox(model, font) {
    // Listeners are called in the order they were added. Being added in the constructor, this one
    // has updated `doubleClicked_` before listeners added later ask for it.
    addActionListener(this);
}

void ZVClickListBox::action(const gcn::ActionEvent&) {
    const int now = game.frame_tick;
    // After a click at 1000 the deadline is 1400: a click on the same row at 1300 is double, one
    // at 1500 starts a new pair. A double click leaves the deadline alone, so a third click before
    // 1400 counts as double as well.
    doubleClicked_ = mSelected == lastRow_ && now < doubleClickDeadline_;
    if (!doubleClicked_) {
        doubleClickDeadline_ = now + double_click_ms;
        lastRow_ = mSelected;
    }
}

} // namespace zv
