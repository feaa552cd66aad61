/*
 * Sends real requests from a simulated platform to a server in the same process and checks bodies,
 * headers, redirects and certificates. Listening runs the server on its own thread, while Exchange
 * sends one request and polls the platform until the reply is there. Failures come back as a reply
 * with status 0, not as an exception.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

namespace ct::platform {
namespace {

/// Runs a server on the loopback interface for as long as it lives.
struct Listening {
    httplib::Server& server;
    // Binding happens before the thread below starts, so the port is known as soon as the object
    // exists.
    int port = server.bind_to_any_port("127.0.0.1");
    std::jthread thread{[this] { server.listen_after_bind(); }};

    ~Listening()
    {
        // Stopping has an effect only on a running server. Without this wait, a test that ends
        // early could stop too soon, and the thread, which is joined after this body, would go on
        // listening for ever.
        while (!server.is_running())
            std::this_thread::yield();
        server.stop();
    }
    std::string Url(const std::string& path, const std::string& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }
};

HttpReply Exchange(HttpRequest request)
{
    const auto platform = Platform::Simulate();
    const auto call = platform->http->Send(std::move(request));
    // A reply is delivered by Poll, so none may be present straight after Send.
    EXPECT_FALSE(call->reply);
    while (!call->reply)
        platform->Poll();
    return *call->reply;
}

TEST(Http, CarriesBodiesAndHeadersAndRedirectsOnlyWithoutSecrets)
{
    httplib::Server server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 500;
        response.set_header("X-Seen", request.get_header_value("auth-token"));
        response.set_content(request.body, "text/plain");
    });
    server.Get("/moved", [](auto&, auto& response) { response.set_redirect("/here"); });
    server.Get("/here", [](auto&, auto& response) { response.set_content("here", "text/plain"); });
    server.Get("/local", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    const Listening listening{server};

    const HttpHeaders token{{{"auth-token", "t"}}};
    // The length is given explicitly because the text contains a zero byte, which would otherwise
    // end it.
    const HttpReply echo = Exchange({"POST", listening.Url("/echo"), token, std::string("a\0b", 3)});
    EXPECT_EQ(echo.status, 500);
    EXPECT_EQ(echo.body, std::string("a\0b", 3));
    EXPECT_EQ(echo.headers.Get("x-seen"), "t");

    EXPECT_EQ(Exchange({.url = listening.Url("/moved")}).body, "here");
    // With a token the redirect is handed back as it is, so the token does not travel on to
    // another address.
    EXPECT_EQ(Exchange({.url = listening.Url("/moved"), .headers = token}).status, 302);
    EXPECT_EQ(Exchange({.url = listening.Url("/local")}).status, 0);
    // The line break would turn the value into a second header, so the request has to fail.
    EXPECT_EQ(Exchange({.url = listening.Url("/here"), .headers = {{{"a", "b\r\nc: d"}}}}).status, 0);
}

TEST(Http, FailsWithoutAWebAddress)
{
    for (const char* url : {"", "/login", "profile/login", "file:///etc/passwd", "http://127.0.0.1:1/"}) {
        const HttpReply reply = Exchange({.url = url});
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_NE(reply.error, "") << url;
    }
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor)
{
    // The certificate is valid from a minute ago for an hour and names itself as issuer, signed
    // with its own key. Its dates are therefore in order, and what it lacks is a trusted signer.
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    ASSERT_TRUE(server.is_valid());
    const Listening listening{server};
    const HttpReply reply = Exchange({.url = listening.Url("/", "https")});
    EXPECT_EQ(reply.status, 0);
    EXPECT_NE(reply.error.find("certificate"), std::string::npos) << reply.error;
}

} // namespace
} // namespace ct::platform
