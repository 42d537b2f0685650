#include "PlotImage.h"

#include "FileCopy.h"

#include <filesystem>
#include <iostream>

bool resetPlotImage(const std::string& blankPath, const std::string& imagePath)
{
    try {
        copyFileOver(blankPath, imagePath);
        return true;
    } catch (const std::filesystem::filesystem_error& e) {
        // The promised message of a failed copy, on standard output; keep its words.
        std::cout << "Problems with copy image: " << e.what() << "\n";
        return false;
    }
}
