#pragma once

#include <optional>
#include <string>

// What a gnuplot start draws from: the script's text and the statistics
// file's bytes. gnuplot draws the same picture from the same inputs, so a
// refresh whose inputs are those of the last start needs no new start: the
// picture on disk is already theirs.
class PlotInputs {
public:
    // The statistics file's bytes, or nothing when it cannot be read.
    static std::optional<std::string> readStatistics(const std::string& path);

    // Whether `script` and `statistics` differ from what the last start drew
    // (always before the first start, and after `forget`).
    bool changed(const std::string& script, const std::optional<std::string>& statistics) const;

    // Notes them as what the start just made draws.
    void drawn(std::string script, std::optional<std::string> statistics);

    // Forgets what the last start drew (it ended without finishing its
    // picture): the next refresh starts gnuplot whatever its inputs.
    void forget() { known = false; }

private:
    bool known = false;
    std::string lastScript;
    std::optional<std::string> lastStatistics;
};
