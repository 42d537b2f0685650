#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// Files of two space-separated columns, time and value, that gnuplot draws,
// named in the demonstration's row of the table: the counts of the decay and
// the arrival demonstrations share one. The speed demonstration's file holds
// a table that each counting tick replaces as a whole.

// One statistics file and the stream that writes it. The stream lives as long
// as the writer but is open only for the duration of one record, so gnuplot
// always finds complete records on disk. A file that cannot be opened loses
// that record silently; the next record opens it afresh.
class StatisticsFile {
public:
    explicit StatisticsFile(std::string path);

    const std::string& path() const { return filePath; }

    // Truncates the file to nothing (creating it if missing).
    void empty();

    // Modes 1 and 3: "time previousValue" when there is a previous value, then
    // "time value".
    void appendCount(float time, std::optional<std::uint64_t> previousValue, std::uint64_t value);

    // Mode 2: works out the tracked particle's side from its centre x (see
    // signalSide), writes "time lastSide" when the side has changed, then
    // "time side", and gives the side, which becomes the next `lastSide`.
    int appendSignal(float time, float centreX, float centreLine, int lastSide);

    // Mode 4: replaces the file by the rows of `columns` (all of one
    // length), each row's values separated by one space. The rows are
    // written to a file beside it that then takes its place, so gnuplot
    // finds either the old table or the new one whole.
    void replaceTable(const std::vector<std::vector<double>>& columns);

private:
    bool openForAppend();
    template <typename Value> void writeLine(float time, Value value);

    std::string filePath;
    std::ofstream statsStream;
};
