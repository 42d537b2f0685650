#include "NumberFormat.h"

#include <locale>
#include <sstream>

std::string formatNumber(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

float animationTime(std::uint64_t frameCounter, std::size_t frameRate)
{
    return static_cast<float>(frameCounter) / static_cast<float>(frameRate);
}
