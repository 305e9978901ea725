#pragma once

#include "gui/windows/display.h"

namespace zv {

// A form on the title screen's panel, with a status text of a few lines.
class AccountPanel : public Display {
public:
    // Shows the text, broken into lines that fit the panel.
    void setStatus(std::string_view text);

protected:
    explicit AccountPanel(Desktop& desktop);

    void addHeading(const std::string& caption, int y);
    FormField& addTextField(const std::string& id, int x, int y, int width);
    // Masked until the "Show" box beside it is ticked.
    FormField& addPasswordField(int x, int y, int width);
    void addStatus(int y, int lines);
    void addButtons(const button_spec& cancel, const button_spec& confirm);

private:
    TrueTypeFont passwordFont_;
    std::vector<gcn::Label*> statusLines_;
};

// Logs in: on the account service, or on the game server when in a room.
class Login : public AccountPanel {
public:
    explicit Login(Desktop& desktop);

private:
    void opened() override;
    void addLink(const std::string& question, const button_spec& answer, int y);
    bool checkPassword();
    void submit();
    void remindMe();

    FormField* name_;
    FormField* password_;
    gcn::CheckBox* remember_;
};

// Creates an account, and then starts the first lesson.
class Register : public AccountPanel {
public:
    explicit Register(Desktop& desktop);

private:
    void opened() override;
    void submit();

    FormField* name_;
    FormField* password_;
    FormField* email_;
};

} // namespace zv
