#pragma once

namespace zv {

// Set by every change of the log or of a view, and cleared when the chat is drawn again.
inline bool chat_changed = false;

inline constexpr int no_line = -1;

// Which lines of a channel are on screen, and where. Row r shows line r + scrollOffset().
class ChatScrollView {
public:
    void setLines(int total, int requested_rows);
    void setGeometry(int x, int top_y, int row_height);

    int visibleRows() const { return visible_rows_; }
    int scrollOffset() const { return scroll_offset_; }
    bool showsLastLine() const { return scroll_offset_ + visible_rows_ >= total_lines_; }
    int x() const { return x_; }
    int rowY(int row) const { return row * row_height_ + top_y_; }

    // The line that scrolling moves from, or `no_line`.
    int selectedLine() const;

    void scrollToStart();
    void scrollToEnd();
    void up();
    void down();

    // Notes which row the mouse is over.
    void mouseAt(int x, int y);

    // The visible row under the mouse, or `no_line`, and the mouse's x there.
    int hoverLine() const { return hover_line_; }
    int hoverX() const { return hover_x_; }

private:
    void moveTo(int anchor_row, int scroll_offset);

    int anchor_row_ = 0;
    int total_lines_ = 0;
    int visible_rows_ = 0;
    int scroll_offset_ = 0;
    int hover_line_ = no_line;
    int hover_x_ = 0;
    int x_ = 0;
    int top_y_ = 0;
    int row_height_ = 0;
};

} // namespace zv
