#include "gui/windows/forms.h"

#include "app/config/setup_values.h"
#include "app/console/game_commands.h"
#include "app/screens/screen_state.h"
#include "game/rules/rule_table.h"
#include "game/state/world_state.h"
#include "gui/theme.h"

namespace zv {

namespace {

constexpr int row_height = 20;
constexpr int label_x = 10;
// Check boxes sit a little lower than the labels beside them.
constexpr int check_box_drop = 2;

constexpr form_layout setup_layout{.field_x = 220,
                                   .field_width = 80,
                                   .check_box_x = 250,
                                   .buttons_y = 350,
                                   .cancel_right = 280,
                                   .ok_right = 300};
constexpr int setup_y = 10;

constexpr form_layout rules_layout{.field_x = 170,
                                   .field_width = 120,
                                   .check_box_x = 220,
                                   .buttons_y = 440,
                                   .cancel_right = 280,
                                   .ok_right = 290};
constexpr int rules_margin = 5;
constexpr int new_game_y = 445;
// The rules after these are a server's business.
constexpr int shown_rule_count = static_cast<int>(rule_id::sumo) + 1;

} // namespace

Form::Form(Desktop& desktop, const std::string& title, const form_layout& layout, void (*close)())
    : Display(desktop, display_style::light, title), layout_(layout), close_(close) {
    letSceneThrough();
}

void Form::addRow(std::string_view label, control kind) {
    const int y = row_height * static_cast<int>(rows_.size());
    const std::string caption(label);
    addLabel(caption, textFont(), label_x, y);
    row_controls& row = rows_.emplace_back();
    if (kind == control::check_box) {
        row.box = &addCheckBox("", false, layout_.check_box_x, y + check_box_drop);
        row.box->setId(caption);
        // The rows' check boxes let as much of the scene through as their window does.
        const int alpha = frame().getBaseColor().a;
        row.box->setBackgroundColor(with_alpha(gui_color::well, alpha));
        row.box->setForegroundColor(with_alpha(gui_color::white, alpha));
    } else {
        // As high as its text needs, which is a little more than a row: the next row's field overlaps its
        // bottom edge, where a shorter field would cut the letters that reach below the line.
        row.field = &addField({layout_.field_x, y, layout_.field_width, 0});
        row.field->adjustHeight();
        row.field->setId(caption);
    }
}

void Form::inkFields(const gcn::Color& color) {
    for (const row_controls& row : rows_) {
        if (row.field != nullptr) {
            row.field->setForegroundColor(color);
        }
    }
}

void Form::addButtons() {
    gcn::Button& cancel = addButton({"Cancel", "cancel", close_}, titleFont(), 0, layout_.buttons_y);
    gcn::Button& ok = addButton({"OK", "ok", [this] { apply(); }}, titleFont(), 0, layout_.buttons_y);
    ok.setWidth(cancel.getWidth());
    for (gcn::Button* button : {&cancel, &ok}) {
        button->setBaseColor(frame().getBaseColor());
    }
    cancel.setX(layout_.cancel_right - 2 * cancel.getWidth());
    ok.setX(layout_.ok_right - ok.getWidth());
}

std::string Form::row_controls::text() const {
    if (box != nullptr) {
        return box->isSelected() ? "1" : "0";
    }
    return field->getText();
}

void Form::loadValues() {
    for (int index = 0; row_controls & row : rows_) {
        const std::string text = value(index++);
        if (row.box != nullptr) {
            row.box->setSelected(text != "0");
        } else {
            row.field->setValue(text);
        }
        row.loaded = row.text();
    }
}

// Rows are compared with what they showed, not with the program's present values. Those can move while the
// form is open, or with the row before ("flags" holds three of the check boxes), and must not be put back.
void Form::applyChanges() {
    for (int index = 0; const row_controls& row : rows_) {
        if (row.text() != row.loaded) {
            change(index, command_argument(row.text()));
        }
        ++index;
    }
}

void Form::apply() {
    applyChanges();
    close_();
}

Setup::Setup(Desktop& desktop) : Form(desktop, "Setup", setup_layout, close_setup) {
    for (const setup_row& row : setup_gui_table()) {
        if (row.kind != setup_kind::hidden) {
            addRow(row.label, row.kind == setup_kind::check_box ? control::check_box : control::text_field);
        }
    }
    addButtons();
    fitFrame(dragging::forbidden);
}

void Setup::opened() {
    loadValues();
    centreFrame(setup_y);
}

std::string Setup::value(int row) const {
    return get_setup_value(row).value_or("");
}

void Setup::change(int row, const std::string& text) {
    set_setup_value(row, text);
}

GameRules::GameRules(Desktop& desktop) : Form(desktop, "Game Rules", rules_layout, close_game_rules) {
    for (const game_rule& rule : game_rule_table().first(shown_rule_count)) {
        addRow(rule.name, rule.type == rule_type::on_off ? control::check_box : control::text_field);
    }
    inkFields(gui_color::well);
    addButtons();
    newGame_ = &addCheckBox("New game", true, label_x, new_game_y);
    fitFrame();
}

void GameRules::opened() {
    loadValues();
    frame().setPosition(rules_margin, rules_margin);
}

std::string GameRules::value(int row) const {
    const std::string_view name = game_rule_table()[row].name;
    return is_multiplayer() ? rules_get_text(name, play_mode::multi, current_rules)
                            : rules_get_text(name, play_mode::single, edit_rules);
}

void GameRules::change(int row, const std::string& text) {
    cmd_set(command_argument(std::string(game_rule_table()[row].name) + " " + text));
}

void GameRules::apply() {
    applyChanges();
    if (newGame_->isSelected()) {
        cmd_reset();
    }
    close_game_rules();
}

} // namespace zv
