#include "PlotInputs.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

std::optional<std::string> PlotInputs::readStatistics(const std::string& path)
{
    // Something else in the file's place (a folder, say) is no statistics;
    // a read that fails on the way (the file replaced meanwhile) neither.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    try {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return std::nullopt;
        // An empty file inserts nothing, which fails `bytes` but not the file.
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (file.bad())
            return std::nullopt;
        return bytes.str();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool PlotInputs::changed(const std::string& script,
                         const std::optional<std::string>& statistics) const
{
    return !known || script != lastScript || statistics != lastStatistics;
}

void PlotInputs::drawn(std::string script, std::optional<std::string> statistics)
{
    known = true;
    lastScript = std::move(script);
    lastStatistics = std::move(statistics);
}
