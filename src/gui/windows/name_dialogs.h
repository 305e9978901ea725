#pragma once

#include "gui/windows/display.h"

namespace zv {

// Where the controls of a name dialog stand, and whether its field takes the keyboard when it opens.
struct name_dialog_layout {
    int prompt_y;
    int field_x;
    int field_width;
    int buttons_y;
    bool confirm_as_wide_as_cancel;
    bool focus_field;
};

// A small red window that asks for one name.
class NameDialog : public Display {
protected:
    NameDialog(Desktop& desktop, const std::string& title, const std::string& prompt,
               const button_spec& cancel, const button_spec& confirm, const name_dialog_layout& layout);

    // The typed name, cut to the length that commands take.
    std::string name() const;

private:
    void opened() override;

    FormField* field_;
    bool focusField_;
};

// Saves the current replay under a name.
class SaveReplay : public NameDialog {
public:
    explicit SaveReplay(Desktop& desktop);

private:
    void save();
};

// Joins a room by its name, which creates the room when it is new.
class CreateRoom : public NameDialog {
public:
    explicit CreateRoom(Desktop& desktop);

private:
    void create();
};

} // namespace zv
