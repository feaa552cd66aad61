/*
 * Starts a DevServer, prints the settings that lead a game to it, and then steers it from standard
 * input, a line at a time, until the input ends.
 */
#include "devserver/dev_server.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    int port = 8080;
    CLI::App app("A stand-in for the game server, on this machine only", "devserver");
    app.add_option("--port", port)->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    try {
        ct::DevServer server(port);
        fmt::print("# Put these into settings.ini in the game's data folder:\n");
        // The last dot parts section from key: server.user_profile.path prints as
        // [server.user_profile] with path = profile below it.
        for (const auto& [name, value] : server.GameSettings())
            fmt::print("[{}]\n{} = {}\n", name.substr(0, name.rfind('.')), name.substr(name.rfind('.') + 1), value);
        fmt::print("# Type a fault (Status500, Html, Hold, None...) or a mail as JSON. End the input to stop.\n");
        for (std::string line; std::getline(std::cin, line);) {
            if (const auto fault = ct::FindEnum<ct::ServerFault>(line))
                server.SetFault(*fault);
            else if (const auto mail = ct::Json::Parse(line))
                server.PostMail(*mail);
            else
                fmt::print("That is neither.\n");
        }
    } catch (const std::exception& error) {
        // A port that cannot be bound ends up here, as the constructor of DevServer throws.
        fmt::print(stderr, "devserver: {}\n", error.what());
        return 1;
    }
}
