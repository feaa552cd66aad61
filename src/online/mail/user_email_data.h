#pragma once

#include "data/general_resource_data.h"
#include "engine/json/json.h"
#include "engine/reflect/enum.h"

namespace ct {

ENUM(EmailFromType, System, Admin, Support, User);
ENUM(UserEmailLocalizationFrom, TitleKey, TitleParamList, ContentKey, ContentParamList);

struct UserEmailLocalizationKeyData {
    std::string Key;
    bool IsNeedLocalize = false;
    FIELDS(Key, IsNeedLocalize)
};

/// How a mail that has no literal title or body makes them from text keys.
struct UserEmailLocalizationData {
    std::string TitleKey;
    std::vector<std::string> TitleParamList;
    std::string ContentKey;
    std::vector<std::string> ContentParamList;
    /// Which of the texts above are keys. The others are shown as they are.
    std::vector<UserEmailLocalizationKeyData> KeyList;

    void AddLocalizationKeyData(UserEmailLocalizationFrom slot, const std::string& key, bool isNeedLocalize);
    std::string Compose(const std::string& key, const std::vector<std::string>& params) const;

private:
    bool IsKey(const std::string& text) const;
};

/// One mail, in the form that the server sends and the cache keeps.
struct UserEmailData {
    std::string EmailID;
    std::string FromID;
    std::string FromType;
    std::string To;
    std::string ToType;
    std::string Title;
    std::string Content;
    std::string ContentType;
    std::vector<GeneralResourceData> AttachmentList;
    int64_t ReadTimestamp = 0;
    int64_t ClaimedTimestamp = 0;
    /// Below 0 it stays for good.
    int64_t LiveTimeAfterReadingInSeconds = 0;
    UserEmailLocalizationData LocalizationSettings;
    /// A stamp has yet to reach the server.
    bool IsNeedToSync = false;
    /// Made on this device: the server knows nothing of it.
    bool IsFakeMail = false;

    /// Takes what fits, from anything at all.
    static UserEmailData FromJson(const Json& json);
    /// From the cache of an older version.
    static UserEmailData FromOldJson(const std::string& id, const Json& json);
    Json ToJson() const;

    bool IsNewMail() const { return ReadTimestamp == 0; }
    bool IsClaimedAttachments() const { return ClaimedTimestamp > 0; }
    bool HasAttachments() const { return !AttachmentList.empty(); }
    bool IsVisibleAt(int64_t now) const;

    /// From a JSON array of resource codes.
    void AddMoreAttachmentsByString(std::string_view resourceList);

    /// Plain texts, never markup.
    std::string GetLocalizedFrom() const;
    std::string GetLocalizedTitle() const;
    std::string GetLocalizedContent() const;
};

} // namespace ct
