/*
 * Runs the popup menu as a small state machine, driven by the mouse calls of its window. A press
 * opens it and marks the click as unfinished, movement selects the row below the mouse, and a
 * release either ends that first click or closes the menu and runs the selected row. Rows are
 * indexes into one table, which supplies both the labels and the commands.
 */
#include "gui/windows/online/player_popup.h"

#include "app/console/online_commands.h"
#include "base/message_log.h"
#include "base/text/strings.h"
#include "gui/theme.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace zv {

namespace {

constexpr int popup_width = 150;
// The menu opens this far above the mouse, which then points at the first row.
constexpr int popup_rise = 10;
// A hand that moves no further than this during a click is not dragging.
constexpr int click_slack = 4;

struct popup_action {
    std::string_view label;
    std::string_view echo; // "%s" stands for the player
    void (*run)(std::string_view player);
};

constexpr std::array<popup_action, 13> popup_action_table{{
    {"Whisper", "whisper %s hi", [](std::string_view player) { cmd_whisper(std::string(player) + " hi"); }},
    {"Kick", "kick %s", cmd_kick},
    {"Mute", "mute %s", cmd_mute},
    {"Un Mute", "unmute %s", cmd_unmute},
    {"Force Spec", "fspec %s", cmd_fspec},
    {"Force Enter", "fenter %s", cmd_fenter},
    {"Nudge Up", "nudge up %s", cmd_nudgeup},
    {"Nudge Down", "nudge down %s", cmd_nudgedown},
    {"Scramble", "scramble", [](std::string_view) { cmd_scramble(); }},
    {"Operator", "op %s", cmd_op},
    {"De Operator", "de op %s", cmd_deop},
    {"Force Spec All", "spec all %s", [](std::string_view) { cmd_specall(); }},
    {"Fknock", "fknock %s", cmd_fknock},
}};

} // namespace

int PopUpMenuModel::getNumberOfElements() {
    return static_cast<int>(popup_action_table.size());
}

std::string_view PopUpMenuModel::row(int index) {
    return index >= 0 && index < getNumberOfElements() ? popup_action_table[index].label : "-";
}

ZVPopListBox::ZVPopListBox(PopUpMenuModel& model, TrueTypeFont& font) : ZVListBox(model, font) {
    setWidth(popup_width);
    close();
}

void ZVPopListBox::press(int x, int y, std::string_view player) {
    // Only the right and bottom edges are limited. With an anchor from x 1052 to 1272, a press at
    // 1200 puts the menu at 1122, since it is 150 wide.
    setPosition(std::min(x, anchor_.x + anchor_.width - getWidth()),
                std::min(y - popup_rise, anchor_.y + anchor_.height - getHeight()));
    player_ = player;
    pressX_ = x;
    pressY_ = y;
    open_ = openingClick_ = true;
    setSelected(-1);
    setVisible(true);
}

void ZVPopListBox::moveOver(int x, int y) {
    const bool inside = open_ && getDimension().isPointInRect(x, y);
    setSelected(inside ? (y - getY()) / static_cast<int>(getRowHeight()) : -1);
}

void ZVPopListBox::dragOver(int x, int y) {
    // The larger of the two distances counts: 3 across and 4 down is still a click, 5 either way
    // is a drag. Moving back does not make it a click again.
    if (std::max(std::abs(x - pressX_), std::abs(y - pressY_)) > click_slack) {
        openingClick_ = false;
    }
    moveOver(x, y);
}

bool ZVPopListBox::releaseAt(int x, int y) {
    // The release that ends an undragged opening click clears the mark and stops here, so the menu
    // stays open for the next one.
    if (!open_ || std::exchange(openingClick_, false)) {
        return false;
    }
    // moveOver selects nothing in a closed menu, so it has to come before close(), which leaves
    // the selection for runSelectedAction.
    moveOver(x, y);
    close();
    return runSelectedAction();
}

void ZVPopListBox::close() {
    open_ = false;
    setVisible(false);
}

bool ZVPopListBox::runSelectedAction() {
    if (!hasSelection()) {
        return false;
    }
    const popup_action& action = popup_action_table[getSelected()];
    chat_echo(str_replace_all(action.echo, "%s", player_), msg_type::user);
    action.run(player_);
    return true;
}

void ZVPopListBox::draw(gcn::Graphics* graphics) {
    const gcn::Rectangle whole(0, 0, getWidth(), getHeight());
    graphics->setColor(gui_color::white);
    graphics->fillRectangle(whole);
    ZVListBox::draw(graphics);
    // Drawn last, so that the rows do not cover the border.
    graphics->setColor(gui_color::accent);
    graphics->drawRectangle(whole);
}

} // namespace zv
