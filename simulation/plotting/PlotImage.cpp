#include "PlotImage.h"

#include <filesystem>
#include <iostream>

void resetPlotImage(const std::string& blankPath, const std::string& imagePath)
{
    namespace fs = std::filesystem;
    try {
        fs::copy_file(blankPath, imagePath, fs::copy_options::overwrite_existing);
    } catch (const fs::filesystem_error& e) {
        // The promised message of a failed copy, on standard output; keep its words.
        std::cout << "Problems with copy image: " << e.what() << "\n";
    }
}
