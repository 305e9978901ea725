/*
 * Collects blood drops in a fixed array and links each to at most two neighbours on either side in
 * one of five streams. add_blood_particle stores the drop first and then appends it to the stream
 * that stream_for picks. The links point into the array, so they hold only until
 * clear_blood_buffer.
 */
#include "render/shaded/blood_buffer.h"

#include "base/format.h"
#include "render/draw_color.h"
#include "render/shaded/bounded_list.h"

#include <algorithm>
#include <array>

namespace zv {

namespace {

// The end of a chain of drops.
struct blood_stream {
    blood_particle* last = nullptr;
    blood_particle* before_last = nullptr;
};

bounded_list<blood_particle, 102'400> drops;
std::array<blood_stream, 5> streams;

// The first stream that is still empty, or else the one that ends nearest.
blood_stream& stream_for(vec3 position) {
    // An empty stream scores 0 and min_element takes the first of equals, so the streams fill in
    // order.
    return *std::ranges::min_element(streams, {}, [&](const blood_stream& stream) {
        return stream.last == nullptr ? 0 : vec_length_sq(stream.last->position - position);
    });
}

void append(blood_stream& stream, blood_particle& drop) {
    drop.previous = stream.last;
    drop.before_previous = stream.before_last;
    if (stream.last != nullptr) {
        stream.last->next = &drop;
    }
    if (stream.before_last != nullptr) {
        stream.before_last->after_next = &drop;
    }
    // Adding C after A and B has set A.after_next and B.next to C; the stream now ends in B and C.
    stream = {.last = &drop, .before_last = stream.last};
}

} // namespace

void add_blood_particle(vec3 position, vec3 velocity, float size) {
    blood_particle* drop = drops.push({position, velocity, size, color_to_rgba8(draw_color)});
    if (drop == nullptr) {
        print_error("Blood buffer full\n");
        return;
    }
    append(stream_for(position), *drop);
}

std::span<const blood_particle> blood_buffer() {
    return drops.entries();
}

void clear_blood_buffer() {
    drops.clear();
    // The old ends would otherwise link new drops to entries that are being reused.
    streams = {};
}

} // namespace zv
