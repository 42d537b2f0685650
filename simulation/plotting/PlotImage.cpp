#include "PlotImage.h"

#include <filesystem>
#include <iostream>

bool resetPlotImage(const std::string& blankPath, const std::string& imagePath)
{
    namespace fs = std::filesystem;
    try {
#ifdef _WIN32
        // MinGW's library takes any two files for one and the same (Windows
        // gives no inode numbers) and refuses to overwrite: the old plot goes first.
        std::error_code absent;
        if (fs::exists(blankPath, absent))
            fs::remove(imagePath, absent);
#endif
        fs::copy_file(blankPath, imagePath, fs::copy_options::overwrite_existing);
        return true;
    } catch (const fs::filesystem_error& e) {
        // The promised message of a failed copy, on standard output; keep its words.
        std::cout << "Problems with copy image: " << e.what() << "\n";
        return false;
    }
}
