#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

// Table rows that carry a `name` are shown and named by it in test listings.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
