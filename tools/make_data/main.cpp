// Writes the game's sounds and textures into a folder that is laid out like the game's own.
#include "common.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

bool write_file(const std::filesystem::path& path, const std::string& bytes) {
    // The error code only keeps this call from throwing. If the folder cannot be made, the stream
    // fails to open and the final check reports it.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Buffered bytes may reach the disk only on closing, so the result is read after it, when a
    // late write error shows too.
    file.close();
    return file.good();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make_data <folder>\n", stderr);
        return 1;
    }
    // The first failure ends the run, and files written before it stay.
    for (const auto& files : {zv::make_data::make_sounds(), zv::make_data::make_pictures()}) {
        for (const auto& [name, bytes] : files) {
            const std::filesystem::path path = std::filesystem::path(argv[1]) / name;
            if (!write_file(path, bytes)) {
                std::fprintf(stderr, "Unable to write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
