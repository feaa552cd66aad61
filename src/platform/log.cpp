/*
 * Formats diagnostic lines and hands each to the custom sink if one is set, else to a console
 * logger. Two flags shared by the whole program decide whether anything is written.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace ct::Log {
namespace {

bool isEnabled = true;
bool isVerbose = false;
std::function<void(Level, std::string_view)> customSink;

void WriteToConsole(Level level, std::string_view line)
{
    // Made on first use and kept, because spdlog registers loggers by name and throws when a name
    // is taken twice.
    static const auto console = spdlog::stderr_color_st("game");
    switch (level) {
    case Level::Info: return console->info(line);
    case Level::Warning: return console->warn(line);
    case Level::Error: return console->error(line);
    }
}

} // namespace

bool IsEnabled()
{
    return isEnabled || isVerbose;
}

void SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

void SetVerbose(bool verbose)
{
    isVerbose = verbose;
}

bool IsVerbose()
{
    return isVerbose;
}

void SetSink(std::function<void(Level, std::string_view)> sink)
{
    customSink = std::move(sink);
}

void Write(Level level, fmt::string_view format, fmt::format_args args)
{
    // Checked before formatting, so a silenced log costs no string building.
    if (!IsEnabled())
        return;
    const std::string line = fmt::vformat(format, args);
    if (customSink)
        customSink(level, line);
    else
        WriteToConsole(level, line);
}

} // namespace ct::Log
