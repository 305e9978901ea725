/*
 * Turns a table of labels and screen states into a column of buttons, each of which enters its
 * state when pressed.
 */
#include "gui/windows/main_menu.h"

#include "base/colors.h"
#include "base/format.h"
#include "gui/widgets/zv_button.h"
#include "scene/text/fonts.h"

namespace zv {

namespace {

constexpr int column_x = 70;
constexpr int column_y = 200;
constexpr int row_width = 260;
constexpr int row_gap = 3;

// Arrow and label each carry their own font and colour code. Colours are padded to two digits, so
// 7 is written as 07.
std::string row_caption(const char* label, int arrow_color, int label_color) {
    return string_printf("~%i^%02i> ~%i^%02i%s", font_misc, arrow_color, font_medium, label_color, label);
}

} // namespace

MainMenu::MainMenu(Desktop& desktop, std::span<const menu_entry> table)
    : Display(desktop, display_style::red) {
    frame().setId("mainmenu");
    frame().setSize(title_panel_width, title_panel_height);

    int y = column_y;
    for (const menu_entry& entry : table) {
        auto& button = make<ZVButton>(titleFont());
        button.setCaption(row_caption(entry.label, color_black, color_white));
        button.setHoverCaption(row_caption(entry.label, color_peach, color_peach));
        button.setWidth(row_width);
        // The state is copied into the callback, so a press doesn't look at the table again.
        onAction(button, entry.label, [state = entry.state] { enter_screen_state(state); });
        frame().add(&button, column_x, y);
        y += button.getHeight() + row_gap;
    }
}

} // namespace zv
