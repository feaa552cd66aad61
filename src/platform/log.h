#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Diagnostics for developers. Nothing that the game does depends on them.
namespace ct::Log {

enum class Level { Info, Warning, Error };

bool IsEnabled();
void SetEnabled(bool enabled);

/// A verbose run keeps its log, whoever asks to switch it off.
void SetVerbose(bool verbose);
bool IsVerbose();

/// Sends the lines to `sink` in place of standard error; an empty one restores that.
void SetSink(std::function<void(Level, std::string_view)> sink);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace ct::Log
