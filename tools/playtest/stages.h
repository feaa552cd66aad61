#pragma once

#include <string>
#include <string_view>

/// Lets a script say `stage NAME`, inside the namespace: STAGE("rich", [](Playthrough& game, std::string_view) {...})
#define STAGE(name, ...)                                                                                               \
    [[maybe_unused]] static const bool STAGE_FLAG(__COUNTER__) = ::ct::Stages::Add(name, __VA_ARGS__);
#define STAGE_FLAG(number) STAGE_FLAG_EXPANDED(number)
#define STAGE_FLAG_EXPANDED(number) kIsStage##number

namespace ct {

class Playthrough;

/// Short cuts that put the game in a state which would take long to play to. They live in stages/.
/// All of them lie beyond the tutorial, which the first of them takes out of the way, but those added as `kAnyTime`.
namespace Stages {

using Setter = void (*)(Playthrough& game, std::string_view argument);
/// It changes nothing that the tutorial plays through, so a bot may still play that after it.
constexpr bool kAnyTime = true;

bool Add(std::string name, Setter setter, bool isAnyTime = false);
void Set(Playthrough& game, const std::string& name, std::string_view argument = "");
/// As a script writes it: the name, then the argument. `city Venice`
void Play(Playthrough& game, std::string_view nameAndArgument);

} // namespace Stages

} // namespace ct
