/*
 * Lays out a small window with a prompt, a text field and two buttons, from a layout that each
 * kind of dialog supplies. The shared base class places the controls and gives out the typed name
 * through name(). The derived dialogs pass in their captions and callbacks, and act on the name
 * when the confirming button is pressed.
 */
#include "gui/windows/name_dialogs.h"

#include "app/console/game_commands.h"
#include "app/console/online_commands.h"
#include "app/screens/screen_state.h"
#include "gui/theme.h"

namespace zv {

namespace {

constexpr int dialog_y = 200;
// Cancel ends a little before this line, and the confirming button starts a little after it.
constexpr int cancel_right = 180;
constexpr int confirm_x = 200;

constexpr name_dialog_layout save_layout{.prompt_y = 20,
                                         .field_x = 120,
                                         .field_width = 160,
                                         .buttons_y = 80,
                                         .confirm_as_wide_as_cancel = true,
                                         .focus_field = true};
constexpr name_dialog_layout create_layout{.prompt_y = 10,
                                           .field_x = 150,
                                           .field_width = 120,
                                           .buttons_y = 50,
                                           .confirm_as_wide_as_cancel = false,
                                           .focus_field = false};

} // namespace

NameDialog::NameDialog(Desktop& desktop, const std::string& title, const std::string& prompt,
                       const button_spec& cancel, const button_spec& confirm,
                       const name_dialog_layout& layout)
    : Display(desktop, display_style::red, title), focusField_(layout.focus_field) {
    letSceneThrough();
    addLabel(prompt, titleFont(), 0, layout.prompt_y);
    field_ = &addField({layout.field_x, layout.prompt_y, layout.field_width, field_height});
    field_->setId("name");
    gcn::Button& cancel_button = addButton(cancel, titleFont(), 0, layout.buttons_y);
    // The button's width is known only once it exists, so it is placed afterwards by its right
    // edge: at a width of 50 it starts at 130 and ends at 180.
    cancel_button.setX(cancel_right - cancel_button.getWidth());
    gcn::Button& confirm_button = addButton(confirm, titleFont(), confirm_x, layout.buttons_y);
    // Save takes the width of its Cancel button, while Create keeps the width of its own caption.
    if (layout.confirm_as_wide_as_cancel) {
        confirm_button.setWidth(cancel_button.getWidth());
    }
    for (gcn::Button* button : {&cancel_button, &confirm_button}) {
        button->setBaseColor(gui_color::accent);
    }
    fitFrame();
}

std::string NameDialog::name() const {
    return command_argument(field_->getText());
}

void NameDialog::opened() {
    centreFrame(dialog_y);
    // Save Replay can be typed into at once; Create Room leaves the keyboard where it was.
    if (focusField_) {
        field_->requestFocus();
    }
}

SaveReplay::SaveReplay(Desktop& desktop)
    : NameDialog(desktop, "Save Replay", "Filename", {"cancel", "cancel", close_save_replay},
                 {"save", "save", [this] { save(); }}, save_layout) {}

void SaveReplay::save() {
    // With no name nothing is saved and the dialog stays open. The test uses name(), the same text
    // that the command gets, and not the raw contents of the field.
    if (!name().empty()) {
        cmd_save_replay(name());
        close_save_replay();
    }
}

CreateRoom::CreateRoom(Desktop& desktop)
    : NameDialog(desktop, "Create Room", "Room Name:", {"cancel", "cancel", close_create_room},
                 {"create", "create", [this] { create(); }}, create_layout) {}

void CreateRoom::create() {
    join_room(name());
    close_multiplayer();
}

} // namespace zv
