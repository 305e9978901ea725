#pragma once

#include "gui/widgets/zv_list_box.h"

#include <guichan/rectangle.hpp>

#include <string>

namespace zv {

// The labels of what can be done to a player.
class PopUpMenuModel : public RowModel {
public:
    int getNumberOfElements() override;
    std::string_view row(int index) override;
};

// The popup menu of the player list. Its window passes on the mouse, in the coordinates of its parent.
// A row is chosen by a click on it, or by dragging there from the press that opened the menu.
class ZVPopListBox : public ZVListBox {
public:
    ZVPopListBox(PopUpMenuModel& model, TrueTypeFont& font);

    // The area whose right and bottom edges the menu stays inside.
    void setAnchor(const gcn::Rectangle& anchor) { anchor_ = anchor; }

    // Opens the menu for a player, with its first row beside the mouse.
    void press(int x, int y, std::string_view player);
    void moveOver(int x, int y);
    void dragOver(int x, int y);
    // Runs the row under the mouse and closes the menu, unless this ends the click that opened it.
    // Whether a row ran.
    bool releaseAt(int x, int y);

    bool isOpen() const { return open_; }
    void close();

    void draw(gcn::Graphics* graphics) override;

private:
    bool runSelectedAction();

    gcn::Rectangle anchor_;
    // The queue can change while the menu is open, so the player is kept by name.
    std::string player_;
    bool open_ = false;
    bool openingClick_ = false;
    int pressX_ = 0;
    int pressY_ = 0;
};

} // namespace zv
