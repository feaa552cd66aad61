/*
 * Keeps each figure as a name and a ready piece of JSON, so numbers and texts share one list that
 * ToJson joins in the order they were added.
 */
#include "playtest/report.h"

#include <fmt/format.h>

#include <cmath>

namespace ct {

void Report::Add(std::string name, double value)
{
    // Rounded to three decimals: 0.12345 becomes 0.123.
    figures.push_back({std::move(name), fmt::format("{}", std::round(value * 1000) / 1000)});
}

void Report::Add(std::string name, const std::string& text)
{
    figures.push_back({std::move(name), fmt::format("{:?}", text)});
}

std::string Report::ToJson() const
{
    std::vector<std::string> members;
    for (const Figure& figure : figures)
        members.push_back(fmt::format("\"{}\":{}", figure.name, figure.json));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

} // namespace ct
