#pragma once

#include "net/downloads/download_rules.h"
#include "platform/socket.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zv {

enum class fetch_result { downloaded, up_to_date, failed };

// Fetches the files that game servers offer and other players' looks. A file only ever changes by being
// replaced with a whole, verified download.
class content_downloader {
public:
    // No server fills the disk: when this many bytes have been stored, every further download fails.
    static constexpr std::size_t usual_allowance = 1024 * megabyte;

    explicit content_downloader(cancel_check cancelled = {}, std::size_t allowance = usual_allowance)
        : cancelled_(std::move(cancelled)), allowance_(allowance) {}

    // Serves "<url> <path> <checksum>".
    fetch_result fetch_offered_file(std::string_view offer);

    // Fetches a player's textures and item.dat; true when item.dat has arrived.
    bool fetch_looks(std::string_view name);

private:
    fetch_result fetch_if_needed(std::string_view url, std::string_view path, std::string_view expected);
    void fetch_user_textures(const std::string& query);
    void fetch_list(const std::string& list_path);
    bool zv_curl(std::string_view url, const std::string& path, std::string_view expected);

    cancel_check cancelled_;
    std::size_t allowance_;
};

} // namespace zv
