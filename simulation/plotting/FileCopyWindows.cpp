#include "FileCopy.h"

void copyFileOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    // MinGW's library takes any two files for one and the same (Windows gives
    // no inode numbers) and refuses to overwrite: the old file goes first.
    std::error_code absent;
    if (fs::exists(from, absent))
        fs::remove(to, absent);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}
