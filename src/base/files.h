#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// An open file that closes itself.
using unique_file = std::unique_ptr<std::FILE, file_closer>;

// Opens a file with an fopen mode; null when it cannot be opened or is no regular file.
unique_file open_file(std::string_view path, const char* mode);

// Whether `path` is a file that opens for reading.
bool file_exists(std::string_view path);

// Whether `path` exists and may be written.
bool is_writable(std::string_view path);

// Creates the folders that lead to `path`; true when they exist afterwards.
bool ensure_parent_dirs(std::string_view path);

// Deletes a file; true when there was one and it is gone.
bool remove_file(std::string_view path);

// All bytes of a regular file.
std::optional<std::string> read_file(std::string_view path);

// Takes the first line off `text` and returns it without its LF or CR LF; nothing when `text` is empty.
std::optional<std::string_view> take_line(std::string_view& text);

// The lines of a file, without their line ends.
std::optional<std::vector<std::string>> read_lines(std::string_view path);

// Who may read a file that is written.
enum class file_access { usual, owner_only };

// Replaces a file by writing beside it and renaming, so that a failure leaves the old one whole.
// It fails on a write-protected file, and does not create folders. On failure errno says why.
[[nodiscard]] bool write_file_atomically(std::string_view path, std::string_view bytes,
                                         file_access access = file_access::usual);

// Adds bytes to the end of a file, creating it if need be.
[[nodiscard]] bool append_to_file(std::string_view path, std::string_view bytes);

} // namespace zv
