#include "PlotInputs.h"

#include <fstream>
#include <iterator>
#include <utility>

std::optional<std::string> PlotInputs::readStatistics(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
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
