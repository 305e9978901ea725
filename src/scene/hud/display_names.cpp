/*
 * Finds the words for joints, joint states and titles in constant data, so the returned pointers
 * stay valid for the whole run. Both joint lookups go through words_for, which also answers for
 * indexes outside the table.
 */
#include "scene/hud/display_names.h"

#include "base/checks.h"

#include <algorithm>
#include <string_view>

namespace zv {

namespace {

// What a joint does in its forward and in its back state.
struct motion_words {
    const char* forward;
    const char* back;
};

constexpr motion_words rotates{"RIGHT ROTATING", "LEFT ROTATING"};
constexpr motion_words bends{"RIGHT BENDING", "LEFT BENDING"};
constexpr motion_words contracts{"CONTRACTING", "EXTENDING"};
constexpr motion_words lowers{"LOWERING", "RAISING"};
constexpr motion_words extends{"EXTENDING", "CONTRACTING"};

struct joint_words {
    const char* name;
    motion_words motion;
};

// A row's position is the joint's index, so the rows must keep the order of the joint numbering.
constexpr std::array<joint_words, joint_count> joint_word_table{{
    {"NECK", extends},          {"CHEST", rotates},        {"LUMBAR", bends},
    {"ABS", contracts},         {"RIGHT PECS", extends},   {"RIGHT SHOULDER", lowers},
    {"RIGHT ELBOW", extends},   {"LEFT PECS", extends},    {"LEFT SHOULDER", lowers},
    {"LEFT ELBOW", extends},    {"RIGHT WRIST", extends},  {"LEFT WRIST", extends},
    {"RIGHT GLUTE", contracts}, {"LEFT GLUTE", contracts}, {"RIGHT HIP", contracts},
    {"LEFT HIP", contracts},    {"RIGHT KNEE", extends},   {"LEFT KNEE", extends},
    {"RIGHT ANKLE", contracts}, {"LEFT ANKLE", contracts},
}};

// A bad index still gets motion words, so its forward state reads EXTENDING beside an empty name.
joint_words words_for(int joint) {
    return is_index(joint, joint_count) ? joint_word_table[joint] : joint_words{"", extends};
}

} // namespace

const char* joint_display_name(int joint) {
    return words_for(joint).name;
}

const char* joint_state_display_name(motor_state state, int joint) {
    switch (state) {
    case motor_state::forward:
        return words_for(joint).motion.forward;
    case motor_state::back:
        return words_for(joint).motion.back;
    case motor_state::hold:
        return "HOLDING";
    case motor_state::relax:
        return "RELAXING";
    case motor_state::none:
        break;
    }
    return "???";
}

const char* rank_stars(int count) {
    constexpr std::string_view stars = "***************";
    const std::size_t shown = std::max(count, 0);
    // The result points into the tail of the literal and so keeps its terminator: a count of 3
    // starts three characters before the end. Zero and negative counts give an empty string.
    return shown > stars.size() ? "MANY" : stars.substr(stars.size() - shown).data();
}

} // namespace zv
