#pragma once

// The plotting's platform layer for files: FileCopy.cpp on Linux,
// FileCopyWindows.cpp on Windows (chosen in CMakeLists.txt).

#include <filesystem>

// Copies `from` over `to`, replacing what is there. Throws
// std::filesystem::filesystem_error when it cannot.
void copyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);
