/*
 * Writes the statistics in two ways. Counts and signal sides are appended: each record opens the
 * member stream, writes one or two lines and closes it again. A whole table goes through a stream
 * of its own into a neighbouring file, which is then renamed over the old one.
 */
#include "StatisticsFile.h"

#include "NumberFormat.h"
#include "TelegraphSide.h"

#include <filesystem>
#include <locale>
#include <utility>

StatisticsFile::StatisticsFile(std::string path)
    : filePath(std::move(path))
{
    // Values reach this stream without formatNumber, so a locale with digit grouping could
    // otherwise write 1000 as "1,000".
    statsStream.imbue(std::locale::classic());
}

void StatisticsFile::empty()
{
    std::ofstream file(filePath, std::ios::out | std::ios::trunc);
}

void StatisticsFile::appendCount(float time, std::optional<std::uint64_t> previousValue,
                                 std::uint64_t value)
{
    if (!openForAppend())
        return;
    // Both lines carry the same time, so the plot steps upright instead of sloping: 40 falling to
    // 38 at 2.5 gives "2.5 40", then "2.5 38".
    if (previousValue)
        writeLine(time, *previousValue);
    writeLine(time, value);
    statsStream.close();
}

int StatisticsFile::appendSignal(float time, float centreX, float centreLine, int lastSide)
{
    const int side = signalSide(centreX, centreLine, lastSide);
    // The side is returned even when its record is lost, so the caller's next comparison still
    // starts from the right side.
    if (!openForAppend())
        return side;
    if (side != lastSide)
        writeLine(time, lastSide);
    writeLine(time, side);
    statsStream.close();
    return side;
}

bool StatisticsFile::openForAppend()
{
    statsStream.clear();
    statsStream.open(filePath, std::ios::out | std::ios::app);
    return statsStream.is_open();
}

template <typename Value> void StatisticsFile::writeLine(float time, Value value)
{
    statsStream << formatNumber(time) << ' ' << value << std::endl;
}

void StatisticsFile::replaceTable(const std::vector<std::vector<double>>& columns)
{
    const std::string newPath = filePath + ".new";
    {
        std::ofstream table(newPath, std::ios::out | std::ios::trunc);
        if (!table.is_open())
            return;
        const std::size_t rows = columns.empty() ? 0 : columns.front().size();
        for (std::size_t row = 0; row < rows; ++row) {
            for (std::size_t column = 0; column < columns.size(); ++column)
                table << (column ? " " : "") << formatNumber(columns[column][row]);
            table << '\n';
        }
        // Write errors held back by buffering show here, before the old table is touched; leaving
        // the block then closes the file for the rename.
        if (!table.flush())
            return;
    }
    // Onto the old table in one step, on Windows as well (MinGW's library
    // replaces an existing file); a table that cannot take its place is
    // dropped, and gnuplot goes on drawing the old one.
    namespace fs = std::filesystem;
    std::error_code error;
    fs::rename(newPath, filePath, error);
    if (error)
        fs::remove(newPath, error);
}
