#pragma once

#include "engine/json/json.h"

#include <map>

namespace ct {

/// What the stand-in server knows, and its answer to each action.
class Accounts {
public:
    int64_t TokenLifetime = 3600;
    std::vector<Json> Mails;

    /// The whole envelope.
    Json Answer(std::string_view action, const std::string& bearer, const Json& body);
    Json Find(const std::string& idToken) const;
    /// Every access token handed out, and every identity token that signed in.
    std::vector<std::string> Secrets() const;

private:
    struct Token {
        std::string idToken;
        int64_t expiry = 0;
    };

    Json LogIn(const Json& body);
    Json Profile(const std::string& idToken);
    Json MailList(Json& account, const Json& stamps) const;
    Json AnswerSignedIn(std::string_view action, const std::string& idToken, const Json& body);

    std::map<std::string, Json> accounts; // by identity token
    std::map<std::string, Token> tokens;
};

} // namespace ct
