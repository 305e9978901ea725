#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zv::test {

// A temporary folder that is the working folder and HOME while the object lives.
class scratch_folder {
public:
    enum class contents { empty, game_data };

    // With game_data it starts as a copy of the files that the game ships with.
    explicit scratch_folder(contents start = contents::empty);
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_working_folder_;
};

// Writes a file, making its folders first.
void put_file(const std::filesystem::path& path, std::string_view bytes);

// The bytes of a file; empty when it cannot be read.
std::string file_bytes(const std::filesystem::path& path);

} // namespace zv::test
