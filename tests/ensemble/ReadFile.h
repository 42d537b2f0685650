#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The whole of a file as bytes; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the file begins with the PNG signature.
inline bool isPng(const std::filesystem::path& path)
{
    return readFile(path).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}
