#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// A fresh temporary folder laid out like the program's working folder
// (src/animation_part/plots), made the current directory for the life of the
// object, so the program's relative paths resolve inside it.
class RunFolder {
public:
    RunFolder()
        : previous(std::filesystem::current_path())
    {
        root = freshFolder();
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
    // A new folder of a random name in the temporary directory.
    static std::filesystem::path freshFolder()
    {
        std::random_device seed;
        std::mt19937_64 names(seed());
        for (;;) {
            const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                                 ("molsim-plotting-" + std::to_string(names()));
            if (std::filesystem::create_directory(folder))
                return folder;
        }
    }

    std::filesystem::path previous;
    std::filesystem::path root;
};

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// `text` as a text-mode stream stores it: on Windows every line feed as CR LF.
inline std::string inTextMode(const std::string& text)
{
#ifdef _WIN32
    std::string stored;
    for (const char c : text)
        stored += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return stored;
#else
    return text;
#endif
}

inline void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
