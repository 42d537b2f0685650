/*
 * Formats through a fresh stream, whose default notation matches %g with six digits.
 */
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
