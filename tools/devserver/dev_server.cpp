/*
 * Runs an HTTP server on the loopback address that answers as the game server would, or badly on
 * request. GET and POST on every path go to State::Serve, which notes the visit, waits while the
 * fault is Hold, and then lets Answer or Misbehave fill in the reply. Server threads and the
 * public methods share the state under one mutex, so answers are made one at a time.
 */
#include "devserver/dev_server.h"

#include "devserver/accounts.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace ct {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json";

struct DevServer::State {
    httplib::Server http;
    std::thread thread;
    int port = 0;

    std::mutex mutex; // for all that follows
    std::condition_variable faultChanged;
    ServerFault fault = ServerFault::None;
    Accounts accounts;
    std::string country = "US";
    Json remoteValues = Json::Object();
    std::vector<Visit> visits;

    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        const std::string authorization = request.get_header_value("Authorization");
        const std::string bearer = authorization.starts_with("Bearer ") ? authorization.substr(7) : "";
        std::unique_lock lock(mutex);
        // Noted before the wait, so that Visits shows a held request too.
        visits.push_back({request.path, bearer});
        // The wait releases the mutex, or SetFault could never get in to end it. A held request
        // then gets whatever the new fault calls for.
        faultChanged.wait(lock, [this] { return fault != ServerFault::Hold; });
        // Set before the branch, so that bad answers carry the time too. The /date path has no
        // case of its own in Answer and goes to Accounts as an action, but its reply has this
        // header.
        response.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(std::time(nullptr))));
        if (fault == ServerFault::None)
            response.set_content(Answer(request, bearer).Dump(), kJson);
        else
            Misbehave(response, bearer);
    }

    Json Answer(const httplib::Request& request, const std::string& bearer)
    {
        if (request.path == "/geolocation")
            return Json::Object({{"success", true}, {"country_code", country}, {"ip", kHost}});
        if (request.path == "/remote-values")
            return remoteValues;
        // Only the last part of the path counts: /mail/get-event-list and /events/get-event-list
        // are the same action. A body that does not parse is passed on as a default Json.
        const std::string action = request.path.substr(request.path.rfind('/') + 1);
        return accounts.Answer(action, bearer, Json::Parse(request.body).value_or(Json()));
    }

    // As careless servers do, it quotes the token in its complaints.
    void Misbehave(httplib::Response& response, const std::string& bearer) const
    {
        switch (fault) {
        case ServerFault::Status500:
        case ServerFault::Status401:
            response.status = fault == ServerFault::Status500 ? 500 : 401;
            return response.set_content("Could not serve " + bearer, "text/plain");
        case ServerFault::Html: return response.set_content("<html>Closed today, " + bearer + "</html>", "text/html");
        case ServerFault::BrokenJson:
            // The accessToken string is never closed: for the bearer abc the body ends in "abc}.
            return response.set_content(R"({"code":11000,"accessToken":")" + bearer + "}", kJson);
        case ServerFault::NoCode: return response.set_content(R"({"data":{}})", kJson);
        case ServerFault::NoData: return response.set_content(R"({"code":11000})", kJson);
        case ServerFault::Drop:
            // Announces 100 bytes and gives up before sending one, so the body breaks off.
            return response.set_content_provider(100, kJson, [](size_t, size_t, httplib::DataSink&) { return false; });
        case ServerFault::None:
        case ServerFault::Hold: return;
        }
    }
};

DevServer::DevServer(int port)
    : state(std::make_unique<State>())
{
    httplib::Server& http = state->http;
    http.set_keep_alive_max_count(1);
    http.Get(".*", std::bind_front(&State::Serve, state.get()));
    http.Post(".*", httplib::Server::Handler(std::bind_front(&State::Serve, state.get())));
    // bind_to_port only tells whether it worked, so its result is turned into a port, or -1 as
    // bind_to_any_port has it.
    state->port = port == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, port) ? port : -1;
    // This must come before the thread starts, because destroying a joinable std::thread ends the
    // program.
    if (state->port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kHost, port));
    state->thread = std::thread([&http] { http.listen_after_bind(); });
    // Returning only once the server runs lets callers send requests at once, and gives the
    // destructor a running server to stop.
    while (!http.is_running())
        std::this_thread::yield();
}

DevServer::~DevServer()
{
    // Lets go of requests parked in Hold; the join below would otherwise wait for them without
    // end.
    SetFault(ServerFault::Drop);
    state->http.stop();
    state->thread.join();
}

std::vector<std::pair<std::string, std::string>> DevServer::GameSettings() const
{
    const std::string base = fmt::format("http://{}:{}", kHost, state->port);
    return {{"server.live_url", base}, {"server.user_profile.path", "profile"}, {"server.mail.path", "mail"},
        {"server.leaderboard.path", "leaderboard"}, {"server.events.path", "events"}, {"server.clan.path", "clan/"},
        {"geolocation.url", base + "/geolocation"}, {"remote_values.url", base + "/remote-values"},
        {"clock.urls", base + "/date"}};
}

void DevServer::SetFault(ServerFault fault)
{
    const std::scoped_lock lock(state->mutex);
    state->fault = fault;
    state->faultChanged.notify_all();
}

void DevServer::SetCountry(std::string countryCode)
{
    const std::scoped_lock lock(state->mutex);
    state->country = std::move(countryCode);
}

void DevServer::PostMail(Json mail)
{
    const std::scoped_lock lock(state->mutex);
    state->accounts.Mails.push_back(std::move(mail));
}

std::vector<DevServer::Visit> DevServer::Visits() const
{
    const std::scoped_lock lock(state->mutex);
    // Returned by value, as the server may add visits once the lock is gone.
    return state->visits;
}

std::vector<std::string> DevServer::Secrets() const
{
    const std::scoped_lock lock(state->mutex);
    return state->accounts.Secrets();
}

Json DevServer::Account(const std::string& idToken) const
{
    const std::scoped_lock lock(state->mutex);
    return state->accounts.Find(idToken);
}

} // namespace ct
