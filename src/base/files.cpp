/*
 * Opens, reads and replaces files whose paths go through resolve_data_path first. Reading and
 * appending use open_file, which turns away folders, pipes and devices. Replacing takes another
 * way: the bytes go into a draft in the target's folder, are pushed to disk, and only then does a
 * rename give the draft the target's name.
 */
#include "base/files.h"

#include "base/format.h"
#include "base/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>

namespace zv {

namespace {

namespace fs = std::filesystem;

fs::path native_path(std::string_view path) {
    return resolve_data_path(path);
}

// Flushing here brings out errors such as a full disk while they can still be reported, since
// file_closer drops the result of fclose.
bool write_all(std::FILE* file, std::string_view bytes) {
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return written && std::fflush(file) == 0;
}

// A name beside `target` that no other thread or process picks, and that no file list offers.
fs::path draft_path(const fs::path& target) {
    static std::atomic<unsigned> drafts = 0;
    // The draft shares the target's folder because rename cannot cross file systems. The process
    // id tells processes apart, the atomic counter threads.
    return target.parent_path() / string_printf(".draft-%i-%u", getpid(), drafts++);
}

mode_t mode_for(const fs::path& target, file_access access) {
    constexpr mode_t owner_only = 0600;
    constexpr mode_t everyone = 0666;
    if (access == file_access::owner_only) {
        return owner_only;
    }
    struct stat present {};
    // A replaced file keeps its permission bits. A new one asks for 0666, from which open takes
    // the umask: 022 leaves 0644.
    return stat(target.c_str(), &present) == 0 ? present.st_mode & ACCESSPERMS : everyone;
}

bool write_to_disk(const fs::path& path, std::string_view bytes, mode_t mode) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) {
        return false;
    }
    // From here the FILE owns the descriptor and closes it; only when fdopen fails must it be
    // closed by hand.
    const unique_file file(fdopen(descriptor, "wb"));
    if (!file) {
        close(descriptor);
        return false;
    }
    // The flush has to come before fsync, which sees only what has left the FILE's buffer. Syncing
    // before the rename keeps a crash from leaving the new name on unwritten data.
    return write_all(file.get(), bytes) && fsync(descriptor) == 0;
}

} // namespace

unique_file open_file(std::string_view path, const char* mode) {
    // Opening a pipe would block, and a device might never end.
    std::error_code error;
    const fs::file_status status = fs::status(native_path(path), error);
    // A missing file passes, so that modes such as "ab" can create it.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return nullptr;
    }
    return unique_file(std::fopen(native_path(path).c_str(), mode));
}

bool file_exists(std::string_view path) {
    return open_file(path, "rb") != nullptr;
}

bool is_writable(std::string_view path) {
    return access(native_path(path).c_str(), W_OK) == 0;
}

bool ensure_parent_dirs(std::string_view path) {
    const fs::path folder = native_path(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder is checked again because create_directories also returns false when there was
    // nothing to create.
    return folder.empty() || fs::is_directory(folder, error);
}

bool remove_file(std::string_view path) {
    return unlink(native_path(path).c_str()) == 0;
}

std::optional<std::string> read_file(std::string_view path) {
    const unique_file file = open_file(path, "rb");
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, BUFSIZ> block;
    while (const std::size_t length = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), length);
    }
    // A length of 0 means the end or an error, and ferror tells which. An empty file gives an
    // empty string, not nothing.
    if (std::ferror(file.get())) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string_view> take_line(std::string_view& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string_view line = text.substr(0, text.find('\n'));
    // The LF goes too, if there is one: "a\r\nb" gives "a" and leaves "b". The min covers a last
    // line without LF, and "a\n" is one line, not two.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<std::vector<std::string>> read_lines(std::string_view path) {
    const std::optional<std::string> bytes = read_file(path);
    if (!bytes) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string_view rest = *bytes;
    while (const auto line = take_line(rest)) {
        lines.emplace_back(*line);
    }
    return lines;
}

bool write_file_atomically(std::string_view path, std::string_view bytes, file_access access) {
    // A file that is a link keeps being one.
    std::error_code error;
    // Renaming onto a link would replace the link itself, so the target is the file it leads to.
    const fs::path target = fs::weakly_canonical(native_path(path), error);
    if (error) {
        errno = error.value();
        return false;
    }
    if (fs::exists(target, error)) {
        if (!fs::is_regular_file(target, error)) {
            errno = fs::is_directory(target, error) ? EISDIR : EINVAL;
            return false;
        }
        // A rename needs write permission only for the folder, so without this check a
        // write-protected file would be replaced.
        if (!is_writable(path)) {
            return false;
        }
    }
    const fs::path draft = draft_path(target);
    if (write_to_disk(draft, bytes, mode_for(target, access)) &&
        std::rename(draft.c_str(), target.c_str()) == 0) {
        return true;
    }
    // The cause is that of the step that failed, not of the tidying up.
    const int cause = errno;
    fs::remove(draft, error);
    errno = cause;
    return false;
}

bool append_to_file(std::string_view path, std::string_view bytes) {
    const unique_file file = open_file(path, "ab");
    return file && write_all(file.get(), bytes);
}

} // namespace zv
