/*
 * Connects the program with the user's desktop: it opens links and files, registers the replay
 * type and creates the user's folder. Registration installs two files in the XDG data folder, one
 * defining the type for *.rpl and one naming the program that opens it. The type's name has to be
 * the same in both texts, or the desktop cannot match them.
 */
#include "platform/desktop/desktop.h"

#include "base/files.h"
#include "base/format.h"
#include "base/text/strings.h"
#include "platform/desktop/process.h"

#include <cstdlib>

namespace zv {

namespace {

constexpr const char* replay_mime_package = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-zorvadin-replay">
    <comment>Zorvadin Replay</comment>
    <glob pattern="*.rpl"/>
  </mime-type>
</mime-info>
)";

// The %s takes the quoted program path. The doubled percent sign leaves %f in the file, which the
// desktop replaces with the file being opened.
constexpr const char* desktop_entry_format = R"([Desktop Entry]
Type=Application
Name=Zorvadin
Comment=Turn-based ragdoll fighting
Exec=%s %%f
Icon=applications-games
Categories=Game;
MimeType=application/x-zorvadin-replay;
)";

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so callers fall back as if it were
    // missing.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> xdg_data_folder() {
    // A relative XDG_DATA_HOME is ignored, and the folder under HOME is used instead.
    if (auto folder = environment("XDG_DATA_HOME"); folder && folder->starts_with('/')) {
        return folder;
    }
    if (const auto home = environment("HOME")) {
        return *home + "/.local/share";
    }
    return std::nullopt;
}

// One argument of an Exec key. It is unescaped twice: as a value of the entry, then as a command line.
std::string quoted_for_exec(std::string_view argument) {
    // The backslash must come first, or it would escape the backslashes that the later entries
    // add. For a$b the result is "a\\$b": reading the entry leaves \$, and reading the command
    // line leaves $. A raw line break would end the key.
    constexpr std::pair<std::string_view, std::string_view> escapes[] = {
        {"\\", R"(\\\\)"}, {"\"", R"(\\")"}, {"`", R"(\\`)"}, {"$", R"(\\$)"}, {"%", "%%"}, {"\n", R"(\n)"},
    };
    std::string text(argument);
    for (const auto& [character, escaped] : escapes) {
        text = str_replace_all(text, character, escaped);
    }
    return '"' + text + '"';
}

// Puts a file where the desktop looks for it and, when that changes anything, has its cache rebuilt.
bool install(const std::string& path, std::string_view contents, const std::vector<std::string>& refresh) {
    // A missing file compares unequal and is written. When the contents already match, both the
    // write and the cache rebuild are skipped, so registering again is cheap.
    if (read_file(path) == contents) {
        return true;
    }
    if (!ensure_parent_dirs(path) || !write_file_atomically(path, contents)) {
        print_error("Unable to write %s\n", path.c_str());
        return false;
    }
    // The result does not depend on the cache tool, which may not be installed.
    run_program_if_installed(refresh);
    return true;
}

} // namespace

bool open_on_desktop(std::string_view url_or_path) {
    if (url_or_path.empty()) {
        return false;
    }
    // The opener would take a bare "www." address for a file, and a leading dash for an option.
    const char* prefix = url_or_path.starts_with("www.") ? "http://"
                         : url_or_path.starts_with('-')  ? "./"
                                                         : "";
    // The text is passed as one argument, so spaces in a path do not split it. A file named -a.rpl
    // is passed as ./-a.rpl.
    return start_program({"xdg-open", std::string(prefix).append(url_or_path)});
}

bool register_replay_filetype(std::string_view program) {
    const std::optional<std::string> data = xdg_data_folder();
    if (!data) {
        return false;
    }
    const std::string mime = *data + "/mime";
    const std::string applications = *data + "/applications";
    const std::string entry = string_printf(desktop_entry_format, quoted_for_exec(program).c_str());
    // The entry is installed only if the type's definition was. Each tool gets the folder it
    // indexes, which for the definition is the parent of "packages".
    return install(mime + "/packages/zorvadin.xml", replay_mime_package, {"update-mime-database", mime}) &&
           install(applications + "/zorvadin.desktop", entry, {"update-desktop-database", applications});
}

bool register_filetypes() {
    const std::optional<std::string> program = program_path();
    if (!program) {
        print_error("Unable to find current working directory\n");
        return false;
    }
    return register_replay_filetype(*program);
}

std::optional<std::string> create_user_folder() {
    const std::optional<std::string> parent =
        environment("APPDATA") ? environment("APPDATA") : xdg_data_folder();
    if (!parent) {
        return std::nullopt;
    }
    // The trailing slash makes the last folder itself one of the parent directories that
    // ensure_parent_dirs creates, and lets callers append a file name directly.
    std::string folder = *parent + "/Zorvadin/";
    if (!ensure_parent_dirs(folder)) {
        return std::nullopt;
    }
    return folder;
}

} // namespace zv
