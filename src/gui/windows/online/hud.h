#pragma once

#include "gui/widgets/zv_list_box.h"
#include "gui/windows/display.h"
#include "gui/windows/online/player_popup.h"

namespace zv {

// The names of the room's queue, and then of its spectators.
class BoutListModel : public RowModel {
public:
    int getNumberOfElements() override;
    std::string_view row(int index) override;
};

// Draws the names along the right edge of the screen: the fighters in their colours, spectators dimmed.
class BoutClickListBox : public ZVClickListBox {
public:
    using ZVClickListBox::ZVClickListBox;

private:
    int rowsPastView() const override { return 2; }
    void drawRow(gcn::Graphics* graphics, int row, int y) override;
};

// The list of a room's players beside the game. A right click on a name, or a click with the left Control
// key held, opens a menu of what can be done to that player.
class Hud : public Display, private gcn::MouseListener, private gcn::KeyListener {
public:
    explicit Hud(Desktop& desktop);
    ~Hud() override;

    // Does nothing while the option "hud" is off.
    void show() override;
    // The game is seen and played through the names, but not through the menu.
    bool covers(int x, int y) const override;

private:
    void opened() override;
    void keyPressed(gcn::KeyEvent& event) override;
    void keyReleased(gcn::KeyEvent& event) override;
    void mousePressed(gcn::MouseEvent& event) override;
    void mouseMoved(gcn::MouseEvent& event) override;
    void mouseDragged(gcn::MouseEvent& event) override;
    void mouseReleased(gcn::MouseEvent& event) override;

    // Each row sets its own colour.
    TrueTypeFont playerFont_;
    BoutListModel players_;
    PopUpMenuModel actions_;
    BoutClickListBox& list_;
    ZVPopListBox& popup_;
    bool ctrlHeld_ = false;
};

} // namespace zv
