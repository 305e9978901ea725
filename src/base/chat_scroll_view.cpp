/*
 * Tracks which lines of a channel are on screen and the row that scrolling moves from. setLines
 * and setGeometry store what the other methods calculate with, and do not move the view. Scrolling
 * goes through moveTo, which also marks the chat for redrawing.
 */
#include "base/chat_scroll_view.h"

#include <algorithm>

namespace zv {

void ChatScrollView::setLines(int total, int requested_rows) {
    total_lines_ = total;
    visible_rows_ = std::min(total, requested_rows);
}

void ChatScrollView::setGeometry(int x, int top_y, int row_height) {
    x_ = x;
    top_y_ = top_y;
    row_height_ = row_height;
}

int ChatScrollView::selectedLine() const {
    return anchor_row_ == no_line ? no_line : anchor_row_ + scroll_offset_;
}

void ChatScrollView::scrollToStart() {
    moveTo(0, 0);
}

void ChatScrollView::scrollToEnd() {
    moveTo(visible_rows_ - 1, total_lines_ - visible_rows_);
}

void ChatScrollView::up() {
    if (total_lines_ > 0 && scroll_offset_ > 0) {
        moveTo(0, scroll_offset_ - 1);
    }
}

void ChatScrollView::down() {
    if (total_lines_ == 0 || anchor_row_ + scroll_offset_ == total_lines_ - 1) {
        return;
    }
    if (showsLastLine()) {
        scrollToStart();
    } else {
        moveTo(visible_rows_ - 1, scroll_offset_ + 1);
    }
}

void ChatScrollView::mouseAt(int x, int y) {
    hover_line_ = no_line;
    for (int row = 0; row < visible_rows_ && x > 0; ++row) {
        // Both bounds are strict, so a mouse exactly on the border between two rows is over
        // neither.
        if (rowY(row) < y && y < rowY(row + 1)) {
            hover_line_ = row;
            hover_x_ = x;
        }
    }
}

void ChatScrollView::moveTo(int anchor_row, int scroll_offset) {
    anchor_row_ = anchor_row;
    scroll_offset_ = scroll_offset;
    chat_changed = true;
}

} // namespace zv
