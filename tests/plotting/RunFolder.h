#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh temporary folder laid out like the program's working folder
// (src/animation_part/plots), made the current directory for the life of the
// object, so the program's relative paths resolve inside it.
class RunFolder {
public:
    RunFolder()
        : previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "molsim-plotting-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "src/animation_part/plots");
        std::filesystem::current_path(root);
    }
    ~RunFolder()
    {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
