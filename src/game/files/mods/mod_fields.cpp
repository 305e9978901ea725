/*
 * Builds, for each kind of record, the list that ties mod keywords to the record's own fields. The
 * numeric values point into the record instead of copying it, so writing through one changes the
 * record, which must stay in place for as long as the list is used. A row added to a list is seen
 * by both parsing and export, at its place in the order.
 */
#include "game/files/mods/mod_fields.h"

namespace zv {
namespace {

template <typename Number>
mod_numbers<Number> number(Number& field, number_kind kind = number_kind::any) {
    // A run of one, so that single numbers and vectors share one value type.
    return {{&field, 1}, kind};
}

template <typename Number>
mod_numbers<Number> triple(basic_vec3<Number>& field, number_kind kind = number_kind::any) {
    // Relies on `data()` giving the three components in a row.
    return {{field.data(), 3}, kind};
}

} // namespace

// `radius` and the first number of `sides` both set `sides.x`. As an alias, `radius` is left out
// of an export, so the value is not written twice.
std::vector<mod_field> mod_fields(body_template& body) {
    return {
        {"shape", &body.shape},
        {"sides", triple(body.sides, number_kind::sides)},
        {"radius", number(body.sides.x, number_kind::size), field_use::alias},
        {"alt_sides", triple(body.alt_sides, number_kind::alt_sides)},
        {"pos", triple(body.pos)},
        {"rot", triple(body.rot, number_kind::degrees)},
        {"density", number(body.density, number_kind::size)},
        {"force", triple(body.force)},
        {"thrust", mod_thrust{body.thrust_period, body.thrust}},
        {"material", &body.material},
        {"flag", mod_flags{body.flag}},
        mod_color_field(body.color),
    };
}

// `range_hi` goes in before `range_lo`; nothing names the members here, so the order alone decides
// which limit is which.
std::vector<mod_field> mod_fields(joint_template& joint) {
    return {
        {"radius", number(joint.radius, number_kind::size)},
        {"pos", triple(joint.anchor)},
        {"axis", triple(joint.axis, number_kind::direction)},
        {"range", mod_range{joint.range_hi, joint.range_lo}},
        {"strength", number(joint.strength)},
        {"velocity", number(joint.velocity)},
        {"dm_threshold", mod_threshold{joint.dm_threshold}},
        {"material", &joint.material},
        {"flag", mod_flags{joint.flag}},
        mod_color_field(joint.color),
    };
}

// The colour has four numbers, where bodies and joints have three, so it cannot go through
// `mod_color_field`. `bounce` and `friction` are exported only when the world's `own_surfaces` is
// set.
std::vector<mod_field> mod_fields(env_obj& object) {
    return {
        {"shape", &object.shape},
        {"pos", triple(object.pos)},
        {"mass", number(object.mass, number_kind::size)},
        {"color", mod_numbers<float>{{object.color.data(), 4}, number_kind::color}},
        {"visible", mod_visible{object.visible}},
        {"rot", triple(object.rot, number_kind::degrees)},
        {"sides", triple(object.sides, number_kind::sides)},
        {"force", triple(object.force)},
        {"thrust", mod_thrust{object.thrust_period, object.thrust}},
        {"material", &object.material},
        {"flag", mod_flags{object.flag}},
        {"bounce", number(object.bounce), field_use::surface},
        {"friction", number(object.friction, number_kind::rough), field_use::surface},
    };
}

std::vector<mod_field> mod_fields(env_joint& joint) {
    return {
        {"pos", triple(joint.anchor)},
        {"axis", triple(joint.axis, number_kind::direction)},
        {"range", mod_range{joint.range_hi, joint.range_lo}},
        {"strength", number(joint.strength)},
        {"velocity", number(joint.velocity)},
        {"visible", mod_visible{joint.visible}},
    };
}

mod_field mod_color_field(vec3& color) {
    return {"color", triple(color, number_kind::color)};
}

// Covers the leading `world_block_colors` entries of `colors`; entries after them are not part of
// the block.
mod_field mod_world_color_field(mod_world& description) {
    return {"color", mod_color_pattern{std::span(description.colors).first(world_block_colors)}};
}

// Takes the default `number_kind::any`, unlike the `friction` of an object, which is `rough`.
mod_field mod_friction_field(mod_world& description) {
    return {"friction", number(description.world_friction)};
}

} // namespace zv
