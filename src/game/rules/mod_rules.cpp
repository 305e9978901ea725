/*
 * Lays a mod's marked rules over the user's and takes them off again when the mod is left. The
 * adoption remembers the rules before the mod, the values it wanted and its marks, which is what
 * rules_drop_mod needs to undo it.
 */
#include "game/rules/mod_rules.h"

#include <optional>
#include <utility>

namespace zv {
namespace {

// What a mod did to the user's rules.
struct adoption {
    game_rules before;
    game_rules wanted;
    rule_marks marks;
};

std::optional<adoption> adopted;

struct kept_rules {
    path_string mod;
    rule_marks marks;
};

kept_rules kept_from_next_mod;

// The marked rules that hold a value. A mod never chooses the mod.
template <typename Action>
void for_each_marked(const rule_marks& marks, Action action) {
    for (const game_rule& rule : game_rule_table()) {
        if (marks.test(row_of(rule.id)) && rule.copy != nullptr && rule.id != rule_id::mod) {
            action(rule);
        }
    }
}

bool same_value(const game_rule& rule, const game_rules& one, const game_rules& other) {
    // Copies the one rule across and sees whether the record changed, so any rule with a copy
    // function can be compared without knowing its type.
    game_rules mixed = one;
    rule.copy(other, mixed);
    return mixed == one;
}

} // namespace

void rules_adopt_mod(game_rules& rules) {
    // Adopting the same mod with the same values again does nothing, so changes the user made
    // since then are not overwritten.
    if (adopted && adopted->before.mod == rules.mod && adopted->wanted == pending_rules &&
        adopted->marks == pending_rule_marks) {
        return;
    }
    // The previous mod must go first, or its values would be remembered as the user's own.
    rules_drop_mod(rules);
    adopted = adoption{rules, pending_rules, pending_rule_marks};
    // The kept marks serve for one adoption and are used up even when they belong to another mod.
    const kept_rules kept = std::exchange(kept_from_next_mod, {});
    const rule_marks untouched = kept.mod == rules.mod ? kept.marks : rule_marks();
    for_each_marked(pending_rule_marks & ~untouched,
                    [&](const game_rule& rule) { rule.copy(pending_rules, rules); });
    // What these were before the mod is no longer known, so leaving it brings back their defaults.
    for_each_marked(untouched, [](const game_rule& rule) { rule.copy(game_rules{}, adopted->before); });
}

void rules_start_fresh() {
    current_rules = pending_rules = edit_rules = {};
    player_rpg = {};
    pending_rule_marks = rule_locks = {};
    adopted.reset();
    kept_from_next_mod = {};
}

void rules_keep_from_mod(std::string_view mod, const rule_marks& marks) {
    kept_from_next_mod = {mod, marks};
}

void rules_drop_mod(game_rules& rules) {
    if (!adopted) {
        return;
    }
    for_each_marked(adopted->marks, [&](const game_rule& rule) {
        // Only a rule still at the mod's value goes back. If matchframes was 500 and the mod set
        // 300, then 300 returns to 500, but a 400 chosen since stays.
        if (same_value(rule, rules, adopted->wanted)) {
            rule.copy(adopted->before, rules);
        }
    });
    adopted.reset();
}

void rules_complete_from_mod(game_rules& rules) {
    // Locked rules keep their present value even when the mod marks them.
    rule_marks open = pending_rule_marks & ~rule_locks;
    if (rules.custom_engage) {
        open.reset(row_of(rule_id::engageplayerpos));
        open.reset(row_of(rule_id::engageplayerrot));
    }
    for_each_marked(open, [&](const game_rule& rule) { rule.copy(pending_rules, rules); });
}

} // namespace zv
