#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "online/mail/user_email_data.h"

#include <set>

namespace ct {

/// The mailbox: the server's mails and those made here, cached in the preferences and synced every few minutes.
/// The pointers that it hands out are good until it next changes.
class UserEmailController : public Component, public SingleInstance<UserEmailController> {
public:
    std::vector<const UserEmailData*> GetAllEmail(bool fullWithExpiredMail) const;
    const UserEmailData* GetEmailDataFromEmailID(std::string_view id) const { return serverEmailDict.Find(id); }
    bool CheckHasNewMail() const;

    /// These only stamp the mail: they neither grant nor save anything.
    void ReadEmail(std::string_view id);
    void ClaimAttachments(std::string_view id);

    /// Dropped if a mail of that id is already there.
    void ReceiveEmailFromFakeLDB(UserEmailData mail);
    /// Adds the mails that are new to us; our own stamps stay. False, and nothing changes, if the text is no list.
    bool SetEmailDataFromServer(std::string_view text);
    void CheckAndUpdateDataFromServer(bool isForce);
    /// Removes the mails that the server has stopped listing.
    void CheckAndRemoveWrongEmail();
    bool SaveCacheMail() const;

private:
    struct EmailSyncData {
        std::string EmailID;
        int64_t ReadTimestamp = 0;
        int64_t ClaimedTimestamp = 0;
        FIELDS(EmailID, ReadTimestamp, ClaimedTimestamp)
    };

    void OnCreated() override;
    void OnStart() override { CheckAndUpdateDataFromServer(true); }
    void OnUpdate() override { CheckAndUpdateDataFromServer(false); }

    bool Add(UserEmailData mail);
    void ConvertOldCache();
    void StoreCache() const;
    void NoteSynced(const std::vector<EmailSyncData>& sent);

    OrderedMap<std::string, UserEmailData> serverEmailDict;
    double lastTimeUpdateDataFromServer = 0;
    std::set<std::string> needToRemoveEmailIDList;
};

} // namespace ct
