/*
 * Keeps default.cfg in memory as a fixed set of rows and moves values between those rows and the
 * running game. The constructor creates the rows and then reads the file into them.
 * load_config_values passes them on to the options and edit_rules, and save_config_values collects
 * the present values again before the file is written.
 */
#include "app/config/config_store.h"

#include "app/config/setup_values.h"
#include "base/files.h"
#include "base/format.h"
#include "base/options.h"
#include "base/text/strings.h"
#include "game/rules/game_rules.h"
#include "game/rules/mod_rules.h"
#include "game/rules/rule_table.h"

#include <algorithm>

namespace zv {

namespace {

constexpr std::string_view config_file = "default.cfg";

// Those that no Setup row uses are only kept and written back.
constexpr std::string_view setup_keys[] = {
    "nick",          "mousebuttons",     "backgroundclick", "volume",      "fullscreen", "autosave_rpl",
    "rememberrules", "frameskip",        "framerate",       "fluid",       "reflection", "transparency",
    "softshadow",    "ambientocclusion", "bumpmapping",     "cellshading", "raytracing", "width",
    "height",        "shaders",          "noreload",        "beginner",
};

// The rules that loading and saving ask the file for: those of the Game Rules window. The file has no key
// for the last two, sumo and rpg, so asking for them fails each time and nothing of them is kept.
std::span<const game_rule> rules_asked_of_file() {
    return game_rule_table().first(row_of(rule_id::rpg) + 1);
}

// The rules that get a row in the store; the + 1 takes in gravity itself.
std::span<const game_rule> rules_with_keys() {
    return game_rule_table().first(row_of(rule_id::gravity) + 1);
}

void load_setup_values(ConfigStore& store) {
    for (int index = 0; const setup_row& row : setup_gui_table()) {
        // A row without an option, the volume, can't be overridden here, so its stored value is
        // applied whenever there is one.
        const bool overridden = row.option && option_set_on_command_line(*row.option);
        if (const auto value = store.get(row.key); value && !overridden) {
            set_setup_value(index, *value);
        }
        // Counts skipped rows too, as set_setup_value finds its row by this index.
        ++index;
    }
    // The window is not open yet, so nothing needs a reset.
    take_setup_changes();
}

void load_rule_values(ConfigStore& store) {
    rule_marks loaded;
    for (const game_rule& rule : rules_asked_of_file()) {
        if (const auto value = store.get(rule.name)) {
            rules_set(rule.name, *value, edit_rules);
            loaded.set(row_of(rule.id));
        }
    }
    // Comes after the loop, when the marks show every rule that the file gave a value.
    rules_keep_from_mod(edit_rules.mod, loaded);
}

} // namespace

// The rows must exist before load runs, because set only fills rows and never adds one. Their
// order here is the order in which save writes them.
ConfigStore::ConfigStore() {
    for (const std::string_view key : setup_keys) {
        config_keys_.push_back({.key = key});
    }
    for (const game_rule& rule : rules_with_keys()) {
        config_keys_.push_back({.key = rule.name, .is_rule = true});
    }
    load();
}

void ConfigStore::load() {
    const auto lines = read_lines(config_file);
    if (!lines) {
        print_error("unable to open default.cfg\n");
        return;
    }
    for (const std::string& line : *lines) {
        // A key without a row is reported by find and dropped, so the next save leaves its line
        // out.
        if (const auto [key, value] = split_setting_line(line); !key.empty()) {
            set(key, value);
        }
    }
}

bool ConfigStore::save() const {
    std::string text = "#Automatically generated from Setup. Don't edit\r\n";
    for (const config_key& row : config_keys_) {
        // With rememberrules off, the rules keep their values in memory but vanish from the file
        // at the next save.
        if (!row.value.empty() && (!row.is_rule || option_on(opt::rememberrules))) {
            text += string_printf("%.*s \"%s\"\r\n", ZV_VIEW_ARGS(row.key), row.value.c_str());
        }
    }
    if (!write_file_atomically(config_file, text)) {
        print_error("Unable to open default.cfg\n");
        return false;
    }
    return true;
}

// The pointer leads into the vector, which doesn't grow once the constructor has made the rows.
config_key* ConfigStore::find(std::string_view key) {
    const auto row = std::ranges::find(config_keys_, key, &config_key::key);
    if (row == config_keys_.end()) {
        print_error("no such key %.*s\n", ZV_VIEW_ARGS(key));
        return nullptr;
    }
    return &*row;
}

bool ConfigStore::set(std::string_view key, std::string_view value) {
    config_key* row = find(key);
    if (row) {
        row->value = value;
    }
    return row != nullptr;
}

std::optional<std::string_view> ConfigStore::get(std::string_view key) {
    const config_key* row = find(key);
    if (!row || row->value.empty()) {
        return std::nullopt;
    }
    return row->value.view();
}

void load_config_values(ConfigStore& store, std::string_view command_line_mod) {
    rules_set_defaults(play_mode::single, edit_rules);
    rules_set_defaults(play_mode::single, pending_rules);
    load_setup_values(store);
    // This can be asked only after load_setup_values, which may have just switched rememberrules
    // on or off from the file.
    if (option_on(opt::rememberrules)) {
        load_rule_values(store);
    }
    if (!command_line_mod.empty()) {
        edit_rules.mod = command_line_mod;
    }
}

bool save_config_values(ConfigStore& store) {
    for (int index = 0; const setup_row& row : setup_gui_table()) {
        // The index walks the same table that get_setup_value checks it against, so there is a
        // value to dereference.
        store.set(row.key, *get_setup_value(index++));
    }
    if (option_on(opt::rememberrules)) {
        for (const game_rule& rule : rules_asked_of_file()) {
            store.set(rule.name, rules_format_value(play_mode::single, rule.id, edit_rules));
        }
    }
    return store.save();
}

} // namespace zv
