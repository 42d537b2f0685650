#pragma once

#include <cctype>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// Table rows that carry a `name` are shown and named by it in test listings;
// what is not a letter or digit in it becomes "_", as test names need.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
