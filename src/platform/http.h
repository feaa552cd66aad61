#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ct::platform {

/// Names are compared ignoring case.
struct HttpHeaders {
    std::vector<std::pair<std::string, std::string>> entries;

    /// Replaces an earlier value of that name.
    void Set(std::string_view name, std::string_view value);
    /// Empty when absent.
    std::string Get(std::string_view name) const;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body; ///< Not sent with a GET.
};

struct HttpReply {
    int status = 0; ///< 0 when no whole reply came, and `error` says why.
    std::string body;
    HttpHeaders headers;
    std::string error;

    bool IsSuccess() const { return status >= 200 && status < 400; }
};

/// A request on its way. Dropping the last pointer to it aborts it, which is how callers time out.
struct HttpCall {
    std::optional<HttpReply> reply; ///< Filled by a later `Poll`, never inside `Send`.
};

/// Web requests that never block. Only http and https are spoken; an empty or bad address fails at the next poll.
class Http {
public:
    virtual ~Http() = default;

    [[nodiscard]] virtual std::shared_ptr<HttpCall> Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
};

/// Stands in for the whole network. Answering nothing holds the reply: it is asked again at the next poll.
using FakeServer = std::function<std::optional<HttpReply>(const HttpRequest&)>;

std::unique_ptr<Http> MakeFakeHttp(FakeServer server);

/// Percent-encodes all but letters, digits and "-._~"; a blank becomes "%20".
std::string UrlEscape(std::string_view text);

} // namespace ct::platform
