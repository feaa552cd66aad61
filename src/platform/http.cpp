/*
 * Answers web requests from a function in place of the network, and holds the header and URL
 * helpers. `Send` only queues a request; a later `Poll` puts it to the function and fills the call
 * that `Send` returned. The queue holds weak pointers, so it never keeps a dropped call alive.
 */
#include "platform/http.h"

#include "platform/unicode.h"

#include <fmt/core.h>

#include <list>

namespace ct::platform {
namespace {

class FakeHttp final : public Http {
public:
    explicit FakeHttp(FakeServer server)
        : server(std::move(server))
    {
    }

    std::shared_ptr<HttpCall> Send(HttpRequest request) override
    {
        auto call = std::make_shared<HttpCall>();
        waiting.emplace_back(std::move(request), call);
        return call;
    }

    void Poll() override
    {
        // An entry leaves once it is answered or its call is dropped, and a dropped one is not put
        // to the server. The locked pointer keeps the call alive while the server function runs.
        waiting.remove_if([this](const auto& entry) {
            const auto call = entry.second.lock();
            return !call || (call->reply = server(entry.first)).has_value();
        });
    }

private:
    FakeServer server;
    std::list<std::pair<HttpRequest, std::weak_ptr<HttpCall>>> waiting;
};

} // namespace

void HttpHeaders::Set(std::string_view name, std::string_view value)
{
    std::erase_if(entries, [name](const auto& entry) { return EqualsIgnoringCase(entry.first, name); });
    entries.emplace_back(name, value);
}

std::string HttpHeaders::Get(std::string_view name) const
{
    for (const auto& [known, value] : entries) {
        if (EqualsIgnoringCase(known, name))
            return value;
    }
    return {};
}

std::unique_ptr<Http> MakeFakeHttp(FakeServer server)
{
    return std::make_unique<FakeHttp>(std::move(server));
}

std::string UrlEscape(std::string_view text)
{
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        // Works on bytes, not characters: "é" in UTF-8 becomes "%C3%A9".
        if (kUnreserved.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace ct::platform
