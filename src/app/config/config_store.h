#pragma once

#include "base/fixed_string.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zv {

// One line of default.cfg. Rule keys are written only while the option rememberrules is on.
struct config_key {
    std::string_view key;
    bool is_rule = false;
    fixed_string<128> value;
};

// The keys of default.cfg and their values, in the order of the file.
class ConfigStore {
public:
    // Reads the file; a missing one leaves every value empty.
    ConfigStore();

    // Writes every key that has a value. A failure is reported and leaves the old file whole.
    bool save() const;

    // False for a key that the file does not have.
    bool set(std::string_view key, std::string_view value);

    // Nothing for such a key, or an empty value.
    std::optional<std::string_view> get(std::string_view key);

private:
    void load();
    config_key* find(std::string_view key);

    std::vector<config_key> config_keys_;
};

// Applies the stored Setup values and remembered rules. What the command line gave wins over them.
void load_config_values(ConfigStore& store, std::string_view command_line_mod);

// Stores the present Setup values and rules, and writes the file.
bool save_config_values(ConfigStore& store);

} // namespace zv
