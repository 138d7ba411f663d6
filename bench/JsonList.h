// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Measured values as a JSON list, three decimals each, for bench/run to read.
inline std::string jsonList(const std::vector<double> &values)
{
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.3f", i ? ", " : "", values[i]);
        out += number;
    }
    return out + "]";
}
