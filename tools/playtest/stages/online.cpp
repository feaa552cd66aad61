#include "devserver/dev_server.h"
#include "engine/base/strings.h"
#include "platform/log.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"

#include <fmt/format.h>

namespace ct {
namespace {

/// Reads the whole log, also when nobody asked to see it, for a line that gives a token away.
void WatchTheLog(Playthrough& game, const std::weak_ptr<DevServer>& watched)
{
    const bool isShown = Log::IsVerbose();
    const auto leak = std::make_shared<std::string>();
    Log::SetVerbose(true);
    Log::SetSink([isShown, watched, leak](Log::Level, std::string_view line) {
        if (isShown)
            fmt::print(stderr, "{}\n", line);
        const std::shared_ptr<DevServer> server = watched.lock();
        if (!server || !leak->empty())
            return;
        for (const std::string& secret : server->Secrets()) {
            if (!secret.empty() && Contains(line, secret))
                *leak = line;
        }
    });
    game.onFrame = [before = std::move(game.onFrame), leak] {
        if (before)
            before();
        if (!leak->empty())
            throw PlaytestFailure("the log gives a token away: " + *leak);
    };
}

/// `stage server [COUNTRY] [MAIL AS JSON]`: from now on the game has a server, for as long as the playthrough lasts,
/// which places the player in that country. Its tokens must never reach the log.
void StartServer(Playthrough& game, std::string_view argument)
{
    const auto server = std::make_shared<DevServer>();
    std::string_view mail = Trim(argument);
    if (!mail.empty() && !mail.starts_with('{')) {
        const size_t end = std::min(mail.find(' '), mail.size());
        server->SetCountry(std::string(mail.substr(0, end)));
        mail = Trim(mail.substr(end));
    }
    if (const std::optional<Json> json = Json::Parse(mail))
        server->PostMail(*json);
    WatchTheLog(game, server);
    game.AlsoPrepare([server](platform::Platform& machine) {
        for (const auto& [name, value] : server->GameSettings()) {
            // The simulated clock keeps its own date.
            if (name != "clock.urls")
                machine.settings.Set(name, value);
        }
    });
}

} // namespace

STAGE("server", StartServer, Stages::kAnyTime)

} // namespace ct
