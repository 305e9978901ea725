#include "gui/windows/online/hud.h"

#include "app/input/input_state.h"
#include "base/colors.h"
#include "base/format.h"
#include "base/options.h"
#include "game/bouts/bout_list.h"
#include "game/bouts/spectators.h"
#include "game/state/world_state.h"
#include "scene/hud/hud_text.h"
#include "scene/text/fonts.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

namespace zv {

namespace {

constexpr int list_width = 220;
constexpr int list_height = 360;
constexpr int list_y = 140;
constexpr int list_margin = 8;
constexpr int name_margin = 10;

constexpr float unselected_alpha = 0.7f;
constexpr float spectator_dimming = 0.8f;

int queue_color(int row) {
    if (bout_list[row].id == game.own_client_id) {
        return color_green;
    }
    if (row >= max_fighters) {
        return hud_text_colors().text;
    }
    return row == 0 ? color_dark_red : color_dark_blue;
}

} // namespace

int BoutListModel::getNumberOfElements() {
    return game.num_bouts + game.num_spectators;
}

std::string_view BoutListModel::row(int index) {
    if (index < 0 || index >= getNumberOfElements()) {
        return "---";
    }
    return index < game.num_bouts ? bout_list[index].name.view()
                                  : spectator_names.front()[index - game.num_bouts].view();
}

void BoutClickListBox::drawRow(gcn::Graphics* graphics, int row, int y) {
    const float alpha = row == getSelected() ? 1 : unselected_alpha;
    std::string_view text = model().row(row);
    if (row < game.num_bouts) {
        font().setColorId(queue_color(row), alpha);
        // The font markup keeps the glyph '~' and a name that starts with a digit from reading as markup.
        text = tmp_sprintf("%c~%i%.*s", bout_list[row].glyph, font_small, ZV_VIEW_ARGS(text));
    } else {
        font().setColorId(color_grey, alpha * spectator_dimming);
    }
    font().drawString(graphics, text, name_margin, y, gcn::Graphics::RIGHT);
}

Hud::Hud(Desktop& desktop)
    : Display(desktop, display_style::light), playerFont_(font_small),
      list_(make<BoutClickListBox>(players_, playerFont_)), popup_(make<ZVPopListBox>(actions_, textFont())) {
    frame().setSize(desktop.width(), desktop.height());

    list_.setId("playerlist");
    list_.setWidth(list_width);
    auto& scroll = make<ZVScrollArea>(&list_);
    scroll.setScrollPolicy(gcn::ScrollArea::SHOW_NEVER, gcn::ScrollArea::SHOW_NEVER);
    scroll.setOpaque(false);
    scroll.setDimension({desktop.width() - list_width - list_margin, list_y, list_width, list_height});
    frame().add(&scroll);

    popup_.setId("popup");
    popup_.setAnchor(scroll.getDimension());
    frame().add(&popup_);

    // Every mouse event passes through the top container, in screen coordinates, whichever widget it hit.
    desktop.top().addMouseListener(this);
    // Control is heard while the list or the menu has the keyboard.
    list_.addKeyListener(this);
    popup_.addKeyListener(this);
}

Hud::~Hud() {
    desktop().top().removeMouseListener(this);
}

void Hud::show() {
    if (option_on(opt::hud)) {
        Display::show();
    }
}

bool Hud::covers(int x, int y) const {
    return popup_.isOpen() && popup_.getDimension().isPointInRect(x, y);
}

void Hud::opened() {
    // The frame covers the screen, and would take the mouse from any window behind it.
    frame().requestMoveToBottom();
    popup_.close();
    list_.adjustSize();
    list_.setSelected(0);
    list_.requestFocus();
}

void Hud::keyPressed(gcn::KeyEvent& event) {
    ctrlHeld_ = ctrlHeld_ || event.getKey().getValue() == gcn::Key::LEFT_CONTROL;
}

void Hud::keyReleased(gcn::KeyEvent& event) {
    ctrlHeld_ = ctrlHeld_ && event.getKey().getValue() != gcn::Key::LEFT_CONTROL;
}

void Hud::mousePressed(gcn::MouseEvent& event) {
    if (event.getSource() != &list_ || (event.getButton() != gcn::MouseEvent::RIGHT && !ctrlHeld_)) {
        return;
    }
    // With Control the left button picks the player first; the right one acts on the player already picked.
    if (event.getButton() == gcn::MouseEvent::LEFT) {
        int left = 0;
        int top = 0;
        list_.getAbsolutePosition(left, top);
        list_.setSelected((event.getY() - top) / static_cast<int>(list_.getRowHeight()));
    }
    if (!list_.hasSelection()) {
        return;
    }
    popup_.press(event.getX(), event.getY(), list_.selectedText());
    // The game has taken the right button for the start of a camera drag.
    end_camera_drag();
}

void Hud::mouseMoved(gcn::MouseEvent& event) {
    popup_.moveOver(event.getX(), event.getY());
}

void Hud::mouseDragged(gcn::MouseEvent& event) {
    popup_.dragOver(event.getX(), event.getY());
}

void Hud::mouseReleased(gcn::MouseEvent& event) {
    if (isVisible() && popup_.releaseAt(event.getX(), event.getY())) {
        list_.requestFocus();
    }
}

} // namespace zv
