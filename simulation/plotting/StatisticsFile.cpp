#include "StatisticsFile.h"

#include "NumberFormat.h"
#include "TelegraphSide.h"

#include <locale>
#include <utility>

StatisticsFile::StatisticsFile(std::string path)
    : filePath(std::move(path))
{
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
    if (previousValue)
        writeLine(time, *previousValue);
    writeLine(time, value);
    statsStream.close();
}

int StatisticsFile::appendSignal(float time, float centreX, float centreLine, int lastSide)
{
    const int side = signalSide(centreX, centreLine, lastSide);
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
