/*
 * Provides the login and registration forms on the title panel, with the shared fields, buttons
 * and status lines in a common base class. Each form's submit() first has the input checked, and
 * on failure shows a reason in the status lines and stays open. On success it stores the name and
 * password as the program's account, may save them for next time, hides the panel and moves on to
 * another screen. Login has two paths: in a room the request goes to the game server, elsewhere
 * the account service is asked directly.
 */
#include "gui/windows/online/account_panels.h"

#include "app/console/online_commands.h"
#include "app/screens/screen_state.h"
#include "app/window/desktop.h"
#include "base/account.h"
#include "base/hosts.h"
#include "base/text/strings.h"
#include "game/state/world_state.h"
#include "gui/theme.h"
#include "gui/windows/main_menu.h"
#include "net/account/login.h"
#include "net/account/registration.h"
#include "net/account/saved_login.h"
#include "scene/looks/player_looks.h"
#include "scene/text/fonts.h"

#include <chrono>

namespace zv {

namespace {

constexpr std::chrono::seconds login_connect_limit{5};
constexpr std::chrono::seconds register_connect_limit{1};

// On a panel 350 wide the form runs from 35 to 315, which makes it 280 wide.
constexpr int form_left = 35;
constexpr int form_right = title_panel_width - form_left;
constexpr int form_width = form_right - form_left;
constexpr int buttons_y = 366;
constexpr int button_width = 135;
// How far a label stands below the top of the field or button beside it.
constexpr int label_drop = 3;

namespace login_layout {
constexpr int name_heading_y = 160;
constexpr int name_y = 188;
constexpr int register_y = 216;
constexpr int password_heading_y = 250;
constexpr int password_y = 278;
constexpr int password_width = 210;
constexpr int remind_y = 306;
constexpr int remember_y = 336;
constexpr int link_width = 82;
constexpr int status_y = 402;
constexpr int status_lines = 2;
} // namespace login_layout

namespace register_layout {
constexpr int heading_y = 160;
constexpr int name_y = 192;
constexpr int password_y = 222;
constexpr int email_y = 252;
constexpr int field_width = 160;
// This is 315 - 160 = 155. The password field then gets 210 + 35 - 155 = 90, so on both panels it
// ends at 245.
constexpr int field_x = form_right - field_width;
// Leaves room for the "Show" box at the same place as on the Login panel.
constexpr int password_width = login_layout::password_width + form_left - field_x;
constexpr int status_y = 286;
constexpr int status_lines = 4;
constexpr int status_columns = 30;
} // namespace register_layout

// Breaks at blanks. A word that is wider than the line has one to itself.
std::vector<std::string> wrap_to_width(std::string_view text, const gcn::Font& font, int width) {
    std::vector<std::string> lines;
    // Line breaks count as blanks here, so breaks already in the text are not kept.
    for (const std::string_view word : str_split(text, " \t\r\n")) {
        if (!lines.empty() && font.getWidth(lines.back() + " " + std::string(word)) <= width) {
            lines.back().append(" ").append(word);
        } else {
            lines.emplace_back(word);
        }
    }
    return lines;
}

// Sets the account that the rest of the program sees. The name and password are in place before
// the login is announced.
void use_account(const std::string& name, const std::string& password) {
    account_name = name;
    account_password = password;
    set_logged_in();
}

} // namespace

AccountPanel::AccountPanel(Desktop& desktop)
    : Display(desktop, display_style::red), passwordFont_(font_small, gui_color::white) {
    passwordFont_.setPasswordMode(true);
    frame().setSize(title_panel_width, title_panel_height);
}

void AccountPanel::addHeading(const std::string& caption, int y) {
    // Half of the space left over goes before the caption: one 150 wide starts at 100.
    addLabel(caption, titleFont(), (title_panel_width - titleFont().getWidth(caption)) / 2, y);
}

FormField& AccountPanel::addTextField(const std::string& id, int x, int y, int width) {
    FormField& field = addField({x, y, width, field_height});
    field.setId(id);
    return field;
}

FormField& AccountPanel::addPasswordField(int x, int y, int width) {
    constexpr int show_gap = 10;
    FormField& field = addTextField("password", x, y, width);
    field.setFont(&passwordFont_);
    gcn::CheckBox& show = addCheckBox("Show", false, x + width + show_gap, y + label_drop);
    // Only the font changes, between the plain one and the one in password mode. The field's text
    // stays as typed, so getText() gives the real password either way.
    onAction(show, "show",
             [this, &field, &show] { field.setFont(show.isSelected() ? &textFont() : &passwordFont_); });
    return field;
}

void AccountPanel::addStatus(int y, int lines) {
    for (int line = 0; line < lines; ++line) {
        gcn::Label& label = addLabel("", textFont(), form_left, y + line * textFont().getHeight());
        label.setId("status" + std::to_string(line));
        // The labels start out empty, so their width is set by hand. It reaches to the panel's
        // edge, a little beyond the width at which setStatus() wraps.
        label.setWidth(title_panel_width - form_left);
        statusLines_.push_back(&label);
    }
}

void AccountPanel::addButtons(const button_spec& cancel, const button_spec& confirm) {
    addButtonRow({cancel, confirm}, titleFont(), form_right, buttons_y, button_width);
}

void AccountPanel::setStatus(std::string_view text) {
    std::vector<std::string> lines = wrap_to_width(text, textFont(), form_width);
    // Makes one entry for each label. Missing lines become empty and so wipe what an earlier
    // message left there, and lines beyond the last label are dropped: with two labels, a third
    // line is not shown.
    lines.resize(statusLines_.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        statusLines_[line]->setCaption(lines[line]);
    }
}

Login::Login(Desktop& desktop) : AccountPanel(desktop) {
    using namespace login_layout;
    addHeading("USERNAME:", name_heading_y);
    name_ = &addTextField("name", form_left, name_y, form_width);
    addHeading("PASSWORD:", password_heading_y);
    password_ = &addPasswordField(form_left, password_y, password_width);
    for (FormField* field : {name_, password_}) {
        field->setFrameSize(1);
        field->setBaseColor(gui_color::accent);
    }
    remember_ = &addCheckBox("Remember me", true, form_left, remember_y);
    addButtons({"cancel", "cancel", close_login}, {"login", "login", [this] { submit(); }});

    addLink("Don't have an account?",
            {"register", "register", [] { enter_screen_state(screen_state::registration); }}, register_y);
    addLink("Forgot your password?", {"remind me", "remindme", [this] { remindMe(); }}, remind_y);
    addStatus(status_y, status_lines);
}

void Login::addLink(const std::string& question, const button_spec& answer, int y) {
    addLabel(question, textFont(), form_left, y + label_drop);
    gcn::Button& button = addButton(answer, textFont(), form_right - login_layout::link_width, y);
    button.setSize(login_layout::link_width, field_height);
}

void Login::opened() {
    centreFrame();
    name_->requestFocus();
    // Without a saved login the fields keep what they hold.
    if (const auto saved = load_login_local()) {
        name_->setValue(saved->name);
        password_->setValue(saved->password);
    }
}

// In a room the game server checks the password, and answers later.
bool Login::checkPassword() {
    if (name_->getText().empty()) {
        setStatus("username is empty");
        return false;
    }
    if (is_multiplayer()) {
        cmd_login(command_argument(name_->getText() + " " + password_->getText()));
        // Here true means that the request was sent, not that the password was right. The caller
        // carries on in the same way as after an accepted login.
        return true;
    }
    const bool accepted =
        account_login(name_->getText(), password_->getText(), login_connect_limit) == login_result::accepted;
    // An accepted login also clears the message of an earlier failed attempt.
    setStatus(accepted ? "" : login_reply_text());
    return accepted;
}

void Login::submit() {
    // The reason is already in the status lines by now, so the panel just stays open for another
    // try.
    if (!checkPassword()) {
        return;
    }
    use_account(name_->getText(), password_->getText());
    load_own_textures();
    if (remember_->isSelected()) {
        save_login(name_->getText(), password_->getText());
    }
    hide();
    // A player in a room goes back to it, so only the login screen is closed; anyone else lands in
    // the main menu.
    if (is_multiplayer()) {
        close_login();
    } else {
        enter_mainmenu_state();
    }
}

void Login::remindMe() {
    // An empty address means that no forum host is set, and the status line then says so.
    if (const std::string page = lost_password_url(); !page.empty()) {
        open_with_shell(page);
    } else {
        setStatus(missing_host_message(host_setting::forum_host));
    }
}

Register::Register(Desktop& desktop) : AccountPanel(desktop) {
    using namespace register_layout;
    addHeading("Register", heading_y);
    addLabel("Username", textFont(), form_left, name_y + label_drop);
    name_ = &addTextField("name", field_x, name_y, field_width);
    addLabel("Password", textFont(), form_left, password_y + label_drop);
    password_ = &addPasswordField(field_x, password_y, password_width);
    addLabel("Email (optional)", textFont(), form_left, email_y + label_drop);
    email_ = &addTextField("email", field_x, email_y, field_width);
    addStatus(status_y, status_lines);
    // Cancel leads back to the Login panel, not out to the menu.
    addButtons({"cancel", "cancel", show_login}, {"create", "create", [this] { submit(); }});
}

void Register::opened() {
    centreFrame();
    name_->requestFocus();
}

void Register::submit() {
    const std::string& name = name_->getText();
    const std::string& password = password_->getText();
    // The form asks for the password once, so the same text fills both password entries of the
    // request.
    if (!register_account({name, password, password, email_->getText()}, register_connect_limit)) {
        setStatus(registration_status_wrapped(register_layout::status_columns));
        return;
    }
    use_account(name, password);
    // A new account is saved without asking, while the Login panel leaves that to its check box.
    save_login(name, password);
    hide();
    enter_screen_state(screen_state::tutorial);
}

} // namespace zv
