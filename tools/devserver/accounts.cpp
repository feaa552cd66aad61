/*
 * Keeps player accounts, their saves and access tokens in memory, and turns an action with its
 * body into a JSON envelope of code, message and data. Answer picks the path: a login creates the
 * account and a token, while other account actions need such a token before AnswerSignedIn handles
 * them. Tokens lead to accounts by identity token. Nothing here locks the two maps, so callers
 * must take turns.
 */
#include "devserver/accounts.h"

#include "online/server/server_reply.h"

#include <ctime>
#include <random>

namespace ct {

using enum SERVER_RESPONSE_CODE;

static Json Envelope(SERVER_RESPONSE_CODE code, Json data = {})
{
    return Json::Object({{"code", static_cast<int>(code)}, {"message", ToString(code)}, {"data", std::move(data)}});
}

static Json SavesOf(const Json& account)
{
    return Json::Object({{"userDataShortJSON", account["userDataShortJSON"].AsText()},
        {"userDataFullJSON", account["userDataFullJSON"].AsText()}});
}

Json Accounts::Find(const std::string& idToken) const
{
    const auto account = accounts.find(idToken);
    return account == accounts.end() ? Json() : account->second;
}

std::vector<std::string> Accounts::Secrets() const
{
    std::vector<std::string> secrets;
    for (const auto& [token, issued] : tokens)
        secrets.insert(secrets.end(), {token, issued.idToken});
    return secrets;
}

Json Accounts::Answer(std::string_view action, const std::string& bearer, const Json& body)
{
    if (action == "login-by-google-token")
        return LogIn(body);
    // Clans take no token, and there are none here.
    if (action.starts_with("request-") || action.starts_with("get-clan-"))
        return Envelope(action.starts_with("get-") ? SUCCESS : NOT_EXIST, Json::Object());

    // The expiry is the last second in which a token works: one made at 1000 with a lifetime of
    // 3600 passes at 4600 and is refused at 4601. Only refresh-token accepts an older one.
    const auto token = tokens.find(bearer);
    if (token == tokens.end() || (token->second.expiry < std::time(nullptr) && action != "refresh-token"))
        return Envelope(TOKEN_IS_INVALID);
    // Deleting an account leaves its tokens behind. This check must come before AnswerSignedIn,
    // whose accounts[idToken] would otherwise create the account again.
    if (!accounts.contains(token->second.idToken))
        return Envelope(USER_NOT_EXIST);
    return AnswerSignedIn(action, token->second.idToken, body);
}

Json Accounts::AnswerSignedIn(std::string_view action, const std::string& idToken, const Json& body)
{
    Json& account = accounts[idToken];
    if (action == "refresh-token")
        return Envelope(SUCCESS, Profile(idToken));
    // An account without a save is still an account: USER_NOT_EXIST would sign the player out.
    if (action == "get-user-data")
        return Envelope(SUCCESS, SavesOf(account));
    if (action == "get-list-by-userid" || action == "sync-and-get-list" || action == "get-mail-list-f")
        return Envelope(SUCCESS, MailList(account, body["syncDataList"]));
    if (action == "get-event-list")
        return Envelope(SUCCESS, Json::Array());
    if (action.starts_with("get-ldb-") || action.starts_with("add-score"))
        return Envelope(SUCCESS, Json::Object());
    if (action == "delete-account") {
        // idToken refers into the tokens map and survives this erase; account does not, so nothing
        // may use it afterwards.
        accounts.erase(idToken);
        return Envelope(SUCCESS);
    }
    if (action != "save-user-data" && action != "sync-userprofile")
        return Envelope(NOT_EXIST);
    // Members in the body replace those of the same name, and the rest of the account stays.
    for (const auto& [name, value] : body.Members())
        account.Set(name, value);
    return Envelope(SUCCESS);
}

Json Accounts::LogIn(const Json& body)
{
    const std::string idToken = body["googleAccessToken"].AsText();
    if (idToken.empty())
        return Envelope(TOKEN_IS_INVALID);
    // An existing account keeps its saves, since try_emplace leaves it alone; the flag picks the
    // code.
    const bool isNew = accounts.try_emplace(idToken, Json::Object()).second;
    return Envelope(isNew ? NEW_USER_CREATED : USER_EXISTED, Profile(idToken));
}

Json Accounts::Profile(const std::string& idToken)
{
    std::random_device entropy;
    const std::string token = fmt::format("token-{:08x}{:08x}", entropy(), entropy());
    const int64_t expiry = std::time(nullptr) + TokenLifetime;
    // Earlier tokens of the account stay in the map, so several can work at once, each until its
    // own expiry.
    tokens[token] = {idToken, expiry};
    Json profile = SavesOf(accounts[idToken]);
    profile.Set("accessToken", token);
    profile.Set("expireTimestamp", expiry);
    return profile;
}

Json Accounts::MailList(Json& account, const Json& stamps) const
{
    Json known = account["stamps"];
    // Stamps are merged by mail id, a new one replacing the old, and stored in the account so that
    // later lists still show them.
    for (const Json& stamp : stamps.Items())
        known.Set(stamp["EmailID"].AsText(), stamp);
    account.Set("stamps", known);

    Json list = Json::Array();
    for (Json mail : Mails) {
        const Json& stamp = known[mail["mailId"].AsText()];
        mail.Set("readTimestamp", stamp["ReadTimestamp"].AsLong());
        mail.Set("claimedTimestamp", stamp["ClaimedTimestamp"].AsLong());
        list.Add(std::move(mail));
    }
    return list;
}

} // namespace ct
