/*
 * Gives a test a temporary folder and turns the whole process towards it, then goes back and
 * deletes it. The working folder and the environment belong to the process, so objects whose lives
 * overlap must end in reverse order. The two file helpers take relative names, which therefore
 * land in the current scratch folder.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zv::test {

namespace fs = std::filesystem;

namespace {

// Copies from the build's sources and not from its game folder, which holds whatever a player left there.
void copy_shipped_files(const fs::path& target) {
    for (const char* tree : {ZORVADIN_ASSETS_DIR, ZORVADIN_GENERATED_DIR}) {
        fs::copy(tree, target, fs::copy_options::recursive);
    }
    for (const char* folder : {"autosave", "custom", "raytrace", "replay", "screenshots"}) {
        fs::create_directories(target / folder);
    }
}

} // namespace

scratch_folder::scratch_folder(contents start) : previous_working_folder_(fs::current_path()) {
    std::string pattern = fs::temp_directory_path() / "zorvadin-test-XXXXXX";
    // mkdtemp replaces the X's in place, hence the writable string.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make " + pattern);
    }
    path_ = pattern;
    if (start == contents::game_data) {
        copy_shipped_files(path_);
    }
    fs::current_path(path_);
    setenv("HOME", (path_ / "home").c_str(), 1);
    // If set, these could lead a program past HOME to a player's real files.
    unsetenv("APPDATA");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
}

scratch_folder::~scratch_folder() {
    // The overloads with an error code do not throw, as befits a destructor.
    std::error_code ignored;
    fs::current_path(previous_working_folder_, ignored);
    fs::remove_all(path_, ignored);
}

void put_file(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string file_bytes(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace zv::test
