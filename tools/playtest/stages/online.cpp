#include "devserver/dev_server.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"

namespace ct {
namespace {

/// `stage server [MAIL AS JSON]`: from now on the game has a server, for as long as the playthrough lasts.
void StartServer(Playthrough& game, std::string_view mail)
{
    const auto server = std::make_shared<DevServer>();
    if (const std::optional<Json> json = Json::Parse(mail))
        server->PostMail(*json);
    game.AlsoPrepare([server](platform::Platform& machine) {
        for (const auto& [name, value] : server->GameSettings()) {
            // The simulated clock keeps its own date.
            if (name != "clock.urls")
                machine.settings.Set(name, value);
        }
    });
}

} // namespace

STAGE("server", StartServer)

} // namespace ct
