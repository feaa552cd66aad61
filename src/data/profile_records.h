/*
 * Holds the saved records for the player's account, mail and language. Each derives from Record,
 * which supplies Reset and copying, and its FIELDS line says what is saved. A new member must be
 * added there too, or it is lost on saving.
 */
#pragma once

#include "data/record.h"

namespace ct {

struct GoogleUserProfile : Record<GoogleUserProfile> {
    std::string UserID;
    std::string Email;
    std::string DisplayName;
    std::string ImageURI;
    FIELDS(UserID, Email, DisplayName, ImageURI)
};

struct UserProfile : Record<UserProfile> {
    std::string AccessToken;
    Masked<int64_t> ExpireTimestamp; ///< Of the token, or 0 when unknown.
    std::string UsingAvatarName;
    std::string UsingFrameName;
    std::vector<std::string> OwnedAvatarNameList;
    std::vector<std::string> OwnedFrameNameList;
    // The ct:: is needed because the member has the same name as its type.
    ct::GoogleUserProfile GoogleUserProfile;
    FIELDS(AccessToken, ExpireTimestamp, UsingAvatarName, UsingFrameName, OwnedAvatarNameList, OwnedFrameNameList,
        GoogleUserProfile)
};

struct UserEmailDetail : Record<UserEmailDetail> {
    std::string EmailID;
    std::string Status;
    Masked<int64_t> ViewTimestamp;
    Masked<int64_t> CollectTimestamp;
    FIELDS(EmailID, Status, ViewTimestamp, CollectTimestamp)
};

/// Part of every save, though the mailbox keeps its own cache.
struct UserEmail : Record<UserEmail> {
    // SetValues leaves both sides pointing at the same details; use DeepCopy before changing one
    // alone.
    RecordMap<UserEmailDetail> UserEmailList;
    FIELDS(UserEmailList)
};

/// Both texts are LANGUAGE names.
struct Language : Record<Language> {
    // Reset brings back "EN" and also clears IsAutoDetectCountryDone.
    std::string LangCurrent = "EN";
    std::string DetectedCountry;
    Masked<bool> IsAutoDetectCountryDone;
    FIELDS(LangCurrent, DetectedCountry, IsAutoDetectCountryDone)
};

} // namespace ct
