/*
 * Keeps the mailbox as one ordered map from mail id to mail, and moves it between the preferences,
 * the server and the views. The current cache is loaded first, then the older one, and a first
 * sync is forced at start. Later mails enter through Add, which never overwrites, so local stamps
 * survive a fresh server list. A stamp marks its mail as pending until a sync that carried it
 * succeeds.
 */
#include "online/mail/user_email_controller.h"

#include "common/g_utils.h"
#include "core/clock/time_controller.h"
#include "engine/json/convert.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/local_save_game.h"
#include "online/server/general_upload_data.h"
#include "online/server/services/service_mail.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace ct {

REGISTER_COMPONENT(UserEmailController, Component)

namespace {

constexpr std::string_view kCacheKey = "user_email_dict_v2";
constexpr std::string_view kOldCacheKey = "user_email_dict";
constexpr double kSyncSeconds = 300;

platform::PreferenceSet& Store()
{
    return platform::Current().preferences->Plain();
}

Json ReadCache(std::string_view key)
{
    return Json::Parse(Store().GetString(key)).value_or(Json());
}

} // namespace

void UserEmailController::OnCreated()
{
    if (!BecomeInstance())
        return;
    const Json cache = ReadCache(kCacheKey);
    // The member name overrides any mailId inside the record, so the map's key and EmailID agree.
    for (const auto& [id, json] : cache.Members())
        serverEmailDict.Set(id, UserEmailData::FromJson(json)).EmailID = id;
    // Must follow the loop above: Add keeps the mail already there, so the newer record wins over
    // the old one.
    ConvertOldCache();
    // A claim's stamp reaches the disk in the same flush as its goods, so no kill can pay twice.
    LocalSaveGame::Instance->Saving.Connect(this, [this] { StoreCache(); });
}

void UserEmailController::ConvertOldCache()
{
    if (Store().GetString(kOldCacheKey).empty())
        return;
    const Json cache = ReadCache(kOldCacheKey);
    for (const auto& [id, json] : cache.Members())
        Add(UserEmailData::FromOldJson(id, json));
    // The old text is deleted only after a successful flush. Otherwise it stays for the next
    // start, when Add drops the ids already loaded.
    if (SaveCacheMail())
        Store().Delete(kOldCacheKey);
}

bool UserEmailController::Add(UserEmailData mail)
{
    // Copied out first, because the mail itself is moved into the map below.
    const std::string id = mail.EmailID;
    if (id.empty())
        Log::Error("[UserEmailController] A mail has no id");
    if (id.empty() || serverEmailDict.Contains(id))
        return false;
    serverEmailDict.Set(id, std::move(mail));
    return true;
}

std::vector<const UserEmailData*> UserEmailController::GetAllEmail(bool fullWithExpiredMail) const
{
    const int64_t now = TimeController::GetTimestampFromRealTime();
    std::vector<const UserEmailData*> mails;
    for (const auto& [id, mail] : serverEmailDict) {
        if (fullWithExpiredMail || mail.IsVisibleAt(now))
            mails.push_back(&mail);
    }
    return mails;
}

bool UserEmailController::CheckHasNewMail() const
{
    // An unread mail is visible whatever its live time, so leaving out expired mails hides no new
    // one.
    return std::ranges::any_of(GetAllEmail(false), &UserEmailData::IsNewMail);
}

void UserEmailController::ReadEmail(std::string_view id)
{
    if (UserEmailData* mail = serverEmailDict.Find(id)) {
        mail->ReadTimestamp = TimeController::GetTimestampFromRealTime();
        mail->IsNeedToSync = true;
    }
}

void UserEmailController::ClaimAttachments(std::string_view id)
{
    ReadEmail(id);
    // Reuses the stamp that ReadEmail has just made, so both times are equal and the mail is
    // already marked for sync.
    if (UserEmailData* mail = serverEmailDict.Find(id))
        mail->ClaimedTimestamp = mail->ReadTimestamp;
}

void UserEmailController::ReceiveEmailFromFakeLDB(UserEmailData mail)
{
    if (Add(std::move(mail)))
        SaveCacheMail();
}

bool UserEmailController::SetEmailDataFromServer(std::string_view text)
{
    const Json list = Json::Parse(text).value_or(Json());
    if (!list.IsArray())
        return false;
    lastTimeUpdateDataFromServer = Time::UnscaledNow();
    std::set<std::string> listed;
    for (const Json& json : list.Items()) {
        UserEmailData mail = UserEmailData::FromJson(json);
        // The id is noted before the mail is moved away.
        listed.insert(mail.EmailID);
        Add(std::move(mail));
    }
    for (const UserEmailData* mail : GetAllEmail(true)) {
        // Missing mails are only noted here; CheckAndRemoveWrongEmail takes them out later. Mails
        // made on this device are exempt, as the server cannot list them.
        if (!mail->IsFakeMail && !listed.contains(mail->EmailID))
            needToRemoveEmailIDList.insert(mail->EmailID);
    }
    return true;
}

void UserEmailController::CheckAndUpdateDataFromServer(bool isForce)
{
    if (!isForce && Time::UnscaledNow() - lastTimeUpdateDataFromServer < kSyncSeconds)
        return;
    // Set before the offline check, so an offline attempt also uses up the interval: after one at
    // 100 seconds, the next unforced one comes at 400.
    lastTimeUpdateDataFromServer = Time::UnscaledNow();
    if (GUtils::IsOffline())
        return;
    std::vector<EmailSyncData> stamps;
    for (const UserEmailData* mail : GetAllEmail(true)) {
        if (!mail->IsFakeMail && mail->IsNeedToSync)
            stamps.push_back({mail->EmailID, mail->ReadTimestamp, mail->ClaimedTimestamp});
    }
    const GeneralUploadData body{{"syncDataList", ToJson(stamps)}};
    ServiceMail::RequestSyncMailStatusAndGetNewList(body.GetJson(), [self = Ref(this), stamps](bool succeeded) {
        if (succeeded && self)
            self->NoteSynced(stamps);
    });
}

// A stamp made while the request was on its way stays pending.
void UserEmailController::NoteSynced(const std::vector<EmailSyncData>& sent)
{
    for (const EmailSyncData& stamp : sent) {
        UserEmailData* mail = serverEmailDict.Find(stamp.EmailID);
        // If a read stamp of 100 was sent and the mail was read again at 130 meanwhile, the two
        // differ and the mark stays for the next sync.
        if (mail && mail->ReadTimestamp == stamp.ReadTimestamp && mail->ClaimedTimestamp == stamp.ClaimedTimestamp)
            mail->IsNeedToSync = false;
    }
}

void UserEmailController::CheckAndRemoveWrongEmail()
{
    for (const std::string& id : needToRemoveEmailIDList)
        serverEmailDict.Remove(id);
}

void UserEmailController::StoreCache() const
{
    Json cache = Json::Object();
    for (const auto& [id, mail] : serverEmailDict)
        cache.Append(id, mail.ToJson());
    // This only hands the text to the preferences; reaching the disk takes a flush, which
    // SaveCacheMail adds.
    Store().SetString(kCacheKey, cache.Dump());
}

bool UserEmailController::SaveCacheMail() const
{
    StoreCache();
    return platform::Current().preferences->Flush();
}

} // namespace ct
