#pragma once

#include "engine/json/json.h"
#include "engine/reflect/enum.h"

#include <memory>

namespace ct {

/// The ways in which the stand-in can be told to answer badly. `Hold` sends nothing until the fault is changed.
ENUM(ServerFault, None, Status500, Status401, Html, BrokenJson, NoCode, NoData, Hold, Drop);

/// A stand-in for the game server, with a geolocation service and remote values beside it. It listens on
/// 127.0.0.1 only, keeps its accounts in memory, and serves from a thread of its own for as long as it exists.
class DevServer {
public:
    struct Visit {
        std::string Path;
        std::string Bearer;
    };

    /// Port 0 takes any free one.
    explicit DevServer(int port = 0);
    ~DevServer();

    /// The settings that point a game at this server, by name.
    std::vector<std::pair<std::string, std::string>> GameSettings() const;

    void SetFault(ServerFault fault);
    void SetCountry(std::string countryCode);
    /// To every account, also those to come.
    void PostMail(Json mail);

    std::vector<Visit> Visits() const;
    /// The access tokens that it handed out, and the identity tokens that came with a login.
    std::vector<std::string> Secrets() const;
    /// What it holds for the account of that identity token; null if there is none.
    Json Account(const std::string& idToken) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace ct
