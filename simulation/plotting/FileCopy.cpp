/*
 * Replaces one file with another's contents through a single std::filesystem call.
 */
#include "FileCopy.h"

void copyFileOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}
