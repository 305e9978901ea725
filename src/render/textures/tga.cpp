/*
 * Decodes TGA files into images, with the rows in the order of the file. decode_tga cuts the
 * header, the id, the colour map and the pixels off the front of one view, in that order, and
 * checks what they claim before it sets memory aside. A pixel_reader then hands out the pixels one
 * by one, whether they are packed or not. Data that ends early or cannot be decoded gives no image
 * at all.
 */
#include "render/textures/tga.h"

#include "base/files.h"
#include "base/format.h"
#include "base/little_endian.h"

#include <array>
#include <bit>
#include <cstddef>

namespace zv {

namespace {

constexpr std::size_t header_size = 18;
constexpr int run_length_type_bit = 8;
constexpr int run_packet_bit = 0x80;
constexpr std::size_t longest_packet = 128;

// The image type of a file that holds no pixels.
constexpr int no_image_type = 0;

// An image type without its run-length bit.
enum class pixel_kind { color_mapped = 1, true_color = 2, grey = 3 };

// The entry and pixel sizes are in bytes, rounded up from the bits in the file; map_length counts
// entries.
struct tga_header {
    std::size_t id_length;
    bool has_color_map;
    int type;
    std::size_t map_length;
    std::size_t map_entry_size;
    int width;
    int height;
    std::size_t pixel_size;

    // Type 10 is 2 with the run-length bit, so it gives true_color. Other types can give a value
    // that the enum does not name, which decoded_components refuses.
    pixel_kind kind() const { return static_cast<pixel_kind>(type & ~run_length_type_bit); }
    bool run_length_coded() const { return (type & run_length_type_bit) != 0; }
    std::size_t map_size() const { return has_color_map ? map_length * map_entry_size : 0; }
};

using pixel = std::array<std::uint8_t, rgba_components>;

std::uint8_t byte_at(std::string_view bytes, std::size_t at) {
    // The cast keeps bytes above 127 from turning negative where char is signed.
    return static_cast<std::uint8_t>(bytes[at]);
}

int word_at(std::string_view bytes, std::size_t at) {
    return static_cast<int>(little_endian_value(bytes.substr(at, 2)));
}

// Cuts the bytes off the front of the caller's view, or leaves it alone when it is too short.
// Taking 0 bytes succeeds, which lets a file without an id or a colour map through.
std::optional<std::string_view> take(std::string_view& bytes, std::size_t count) {
    if (bytes.size() < count) {
        return std::nullopt;
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::size_t bytes_for_bits(std::size_t bits) {
    // Rounds up, so 15 bits take 2 bytes and 24 bits take 3.
    return (bits + 7) / 8;
}

tga_header parse_header(std::string_view bytes) {
    return {
        .id_length = byte_at(bytes, 0),
        .has_color_map = byte_at(bytes, 1) != 0,
        .type = byte_at(bytes, 2),
        .map_length = static_cast<std::size_t>(word_at(bytes, 5)),
        .map_entry_size = bytes_for_bits(byte_at(bytes, 7)),
        .width = word_at(bytes, 12),
        .height = word_at(bytes, 14),
        .pixel_size = bytes_for_bits(byte_at(bytes, 16)),
    };
}

bool is_color_size(std::size_t size) {
    return size >= 2 && size <= rgba_components;
}

// The bytes of a decoded pixel; nothing for a type or depth that cannot be decoded.
std::optional<int> decoded_components(const tga_header& header) {
    const int size = static_cast<int>(header.pixel_size);
    switch (header.kind()) {
    case pixel_kind::color_mapped:
        // An index is one byte. The result is RGB even when the map's entries have four bytes;
        // their alpha is dropped.
        return size == 1 && is_color_size(header.map_entry_size) ? std::optional(rgb_components)
                                                                 : std::nullopt;
    case pixel_kind::true_color:
        // Two-byte pixels unpack into three channels, hence the lower limit of 3.
        return is_color_size(size) ? std::optional(std::max(size, rgb_components)) : std::nullopt;
    case pixel_kind::grey:
        return size == 1 || size == 2 ? std::optional(size) : std::nullopt;
    }
    print_error("error: unknown TGA image type %i!\n", header.type);
    return std::nullopt;
}

// A file of this type holds no pixels; its picture is white, so that what wears it shows its own colour.
// However large its header says it is, it keeps one pixel.
image blank_image(const tga_header& header) {
    return {header.width, header.height, rgb_components,
            std::vector<std::uint8_t>(rgb_components, full_channel), true};
}

bool has_usable_size(const tga_header& header, int max_side) {
    // With equal sides, testing the width covers both. A width of 0 has no bit set, so an empty
    // picture is refused as well.
    if (header.width != header.height || !std::has_single_bit(static_cast<unsigned>(header.width))) {
        print_error("texture is not power of two %li %li\n", long{header.width}, long{header.height});
        return false;
    }
    return header.width <= max_side;
}

// The least that can describe so many pixels, so that a short file is refused before memory is set aside.
std::size_t shortest_data(const tga_header& header, std::size_t pixel_count) {
    // One packet yields at most 128 pixels and a run takes 1 + pixel_size bytes. So 64 by 64
    // pixels of 3 bytes need at least 4096 / 128 * 4 = 128 bytes packed, against 12288 unpacked.
    // Fewer than 128 pixels give 0 here, and the reader notices if the data runs out.
    return header.run_length_coded() ? pixel_count / longest_packet * (1 + header.pixel_size)
                                     : pixel_count * header.pixel_size;
}

// Five bits each in a word, or the bytes blue, green, red and perhaps alpha.
pixel decode_color(std::string_view stored) {
    if (stored.size() == 2) {
        const int word = word_at(stored, 0);
        const auto channel = [word](int shift) {
            // Moves five bits to the top of a byte, so 31 becomes 248. The word 0x7c00 gives (248,
            // 0, 0); its top bit is ignored.
            return static_cast<std::uint8_t>((word >> shift & 0x1f) << 3);
        };
        return {channel(10), channel(5), channel(0), full_channel};
    }
    const std::uint8_t alpha = stored.size() == rgba_components ? byte_at(stored, 3) : full_channel;
    return {byte_at(stored, 2), byte_at(stored, 1), byte_at(stored, 0), alpha};
}

// Takes pixels off the data of a file, through its run-length packets if it has them.
class pixel_reader {
public:
    // The two views are not copies of the data, so the bytes of the file must outlive the reader.
    pixel_reader(const tga_header& header, std::string_view color_map, std::string_view data)
        : header_(header), color_map_(color_map), data_(data) {}

    std::optional<pixel> next() {
        if (!header_.run_length_coded()) {
            return next_stored();
        }
        // Packets are counted without regard to rows, so one may run on into the next row.
        if (left_in_packet_ == 0 && !start_packet()) {
            return std::nullopt;
        }
        --left_in_packet_;
        // In a run this is the pixel that start_packet read; in a raw packet it is empty and each
        // pixel comes from the data.
        return repeated_ ? repeated_ : next_stored();
    }

private:
    bool start_packet() {
        const auto packet = take(data_, 1);
        if (!packet) {
            return false;
        }
        const int code = byte_at(*packet, 0);
        const bool is_run = (code & run_packet_bit) != 0;
        // The low seven bits hold the count less one: 0x83 is a run of 4 pixels, 0x03 is 4
        // separate ones.
        left_in_packet_ = (code & ~run_packet_bit) + 1;
        // A raw packet must empty this, or next would go on repeating the pixel of the last run.
        repeated_ = is_run ? next_stored() : std::nullopt;
        return !is_run || repeated_;
    }

    std::optional<pixel> next_stored() {
        const auto stored = take(data_, header_.pixel_size);
        if (!stored) {
            return std::nullopt;
        }
        if (header_.kind() == pixel_kind::color_mapped) {
            return look_up(byte_at(*stored, 0));
        }
        if (header_.kind() == pixel_kind::grey) {
            // With one byte a pixel both entries are the grey value, and decode_tga copies only
            // the first.
            return pixel{byte_at(*stored, 0), byte_at(*stored, stored->size() - 1)};
        }
        return decode_color(*stored);
    }

    std::optional<pixel> look_up(std::size_t index) const {
        const std::size_t start = index * header_.map_entry_size;
        // The map consists of whole entries, so a start inside it has its full entry. With 3
        // entries of 3 bytes, index 3 starts at 9 and is refused; without a map every index is.
        if (start >= color_map_.size()) {
            return std::nullopt;
        }
        return decode_color(color_map_.substr(start, header_.map_entry_size));
    }

    tga_header header_;
    std::string_view color_map_;
    std::string_view data_;
    int left_in_packet_ = 0;
    std::optional<pixel> repeated_;
};

} // namespace

std::optional<image> decode_tga(std::string_view bytes, int max_side) {
    const auto header_bytes = take(bytes, header_size);
    if (!header_bytes) {
        return std::nullopt;
    }
    const tga_header header = parse_header(*header_bytes);
    if (!has_usable_size(header, max_side) || !take(bytes, header.id_length)) {
        return std::nullopt;
    }
    // Must come before decoded_components, which would report this type as unknown.
    if (header.type == no_image_type) {
        return blank_image(header);
    }
    const auto components = decoded_components(header);
    // From here on `bytes` holds only the pixel data, which the size check below relies on.
    const auto color_map = take(bytes, header.map_size());
    const std::size_t pixel_count = static_cast<std::size_t>(header.width) * header.height;
    if (!components || !color_map || bytes.size() < shortest_data(header, pixel_count)) {
        return std::nullopt;
    }

    image picture{header.width, header.height, *components};
    picture.pixels.reserve(pixel_count * *components);
    pixel_reader reader(header, *color_map, bytes);
    for (std::size_t i = 0; i < pixel_count; ++i) {
        const auto next = reader.next();
        if (!next) {
            return std::nullopt;
        }
        // A pixel always has four bytes; only those that the image keeps are copied, so RGB leaves
        // out the alpha.
        picture.pixels.insert(picture.pixels.end(), next->begin(), next->begin() + *components);
    }
    return picture;
}

std::optional<image> read_tga(std::string_view path, int max_side) {
    const auto bytes = read_file(path);
    return bytes ? decode_tga(*bytes, max_side) : std::nullopt;
}

} // namespace zv
