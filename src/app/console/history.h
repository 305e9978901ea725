#pragma once

#include <string>
#include <string_view>

namespace zv {

// Remembers a typed line, without any password in it.
void history_add(std::string_view line);

// The n-th most recent line, and the n-th from the oldest; empty when there is none.
std::string history_get_back(int n);
std::string history_get(int n);

int history_count();

// Read and write history.log.
void history_load();
void history_save();

} // namespace zv
