#include "gui/windows/name_dialogs.h"

#include "app/console/game_commands.h"
#include "app/console/online_commands.h"
#include "app/screens/screen_state.h"

namespace zv {

namespace {

constexpr int dialog_y = 200;
constexpr int prompt_y = 12;
constexpr int prompt_gap = 12;
constexpr int field_width = 180;
constexpr int buttons_y = 52;

} // namespace

NameDialog::NameDialog(Desktop& desktop, const std::string& title, const std::string& prompt,
                       const button_spec& cancel, const button_spec& confirm)
    : Display(desktop, display_style::red, title) {
    const gcn::Label& label = addLabel(prompt, titleFont(), 0, prompt_y);
    field_ = &addField({label.getWidth() + prompt_gap, prompt_y - 1, field_width, field_height});
    field_->setId("name");
    addButtonRow({cancel, confirm}, titleFont(), field_->getX() + field_width, buttons_y);
    fitFrame();
}

std::string NameDialog::name() const {
    return command_argument(field_->getText());
}

void NameDialog::opened() {
    centreFrame(dialog_y);
    field_->requestFocus();
}

SaveReplay::SaveReplay(Desktop& desktop)
    : NameDialog(desktop, "Save Replay", "Filename", {"cancel", "cancel", close_save_replay},
                 {"save", "save", [this] { save(); }}) {}

void SaveReplay::save() {
    if (!name().empty()) {
        cmd_save_replay(name());
        close_save_replay();
    }
}

CreateRoom::CreateRoom(Desktop& desktop)
    : NameDialog(desktop, "Create Room", "Room Name:", {"cancel", "cancel", close_create_room},
                 {"create", "create", [this] { create(); }}) {}

void CreateRoom::create() {
    join_room(name());
    close_multiplayer();
}

} // namespace zv
