/*
 * Converts mails between their JSON form and the structs, and works out the texts that a mail
 * shows. The VisitWireForm overloads pair JSON names with struct members, and Read and Write both
 * run through them, so a name changed there changes for loading and saving alike. Nested records,
 * the attachments and the localization settings, are handled apart in FromJson and ToJson. Shown
 * texts come from the literal title or content if there is one, and are otherwise composed from
 * text keys and parameters.
 */
#include "online/mail/user_email_data.h"

#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/json/convert.h"
#include "framework/text/localization.h"

namespace ct {
namespace {

// The server spells these members its own way, so each record lists them here once, for both directions.

void VisitWireForm(GeneralResourceData& attachment, auto&& visit)
{
    visit("resourceGroup", attachment.ResourceGroup);
    visit("resourceName", attachment.ResourceName);
    visit("resourceValue", attachment.ResourceValue);
}

void VisitWireForm(UserEmailLocalizationData& texts, auto&& visit)
{
    visit("titleKey", texts.TitleKey);
    visit("titleParams", texts.TitleParamList);
    visit("contentKey", texts.ContentKey);
    visit("contentParams", texts.ContentParamList);
    visit("keyList", texts.KeyList);
}

// The attachments and localization settings are absent here because they have record lists of
// their own. A plain member added to the struct must be added here too, or it is lost when the
// cache is saved and loaded.
void VisitWireForm(UserEmailData& mail, auto&& visit)
{
    visit("mailId", mail.EmailID);
    visit("fromId", mail.FromID);
    visit("fromType", mail.FromType);
    visit("targetId", mail.To);
    visit("targetType", mail.ToType);
    visit("title", mail.Title);
    visit("content", mail.Content);
    visit("contentType", mail.ContentType);
    visit("readTimestamp", mail.ReadTimestamp);
    visit("claimedTimestamp", mail.ClaimedTimestamp);
    visit("liveTimeAfterReadingInSeconds", mail.LiveTimeAfterReadingInSeconds);
    visit("IsNeedToSync", mail.IsNeedToSync);
    visit("IsFakeMail", mail.IsFakeMail);
}

template <class Record>
Record Read(const Json& json)
{
    Record record;
    VisitWireForm(record, [&](std::string_view name, auto& member) { FromJson(json[name], member); });
    return record;
}

// Takes a copy because VisitWireForm needs a record that it can bind as non-const, while ToJson
// has only const ones.
Json Write(auto record)
{
    Json json = Json::Object();
    VisitWireForm(record, [&](std::string_view name, const auto& member) { json.Append(name, ToJson(member)); });
    return json;
}

/// A server may know keys that this version does not, which is no fault of ours.
std::string Translate(const std::string& key)
{
    return Localization::HasKey(key) ? Localize(key) : key;
}

} // namespace

void UserEmailLocalizationData::AddLocalizationKeyData(
    UserEmailLocalizationFrom slot, const std::string& key, bool isNeedLocalize)
{
    // The text goes into KeyList as well as its slot, since Compose consults KeyList to tell keys
    // from literal texts. A second title or content key replaces the first, whereas parameters
    // pile up in call order.
    KeyList.push_back({key, isNeedLocalize});
    switch (slot) {
    case UserEmailLocalizationFrom::TitleKey: TitleKey = key; break;
    case UserEmailLocalizationFrom::TitleParamList: TitleParamList.push_back(key); break;
    case UserEmailLocalizationFrom::ContentKey: ContentKey = key; break;
    case UserEmailLocalizationFrom::ContentParamList: ContentParamList.push_back(key); break;
    }
}

bool UserEmailLocalizationData::IsKey(const std::string& text) const
{
    // The first entry with this text decides, wherever the text is used. A text without an entry
    // counts as literal.
    const auto entry = std::ranges::find(KeyList, text, &UserEmailLocalizationKeyData::Key);
    return entry != KeyList.end() && entry->IsNeedLocalize;
}

std::string UserEmailLocalizationData::Compose(const std::string& key, const std::vector<std::string>& params) const
{
    // A literal text is returned untouched, and its parameters are ignored.
    if (!IsKey(key))
        return key;
    std::vector<std::string> values;
    for (const std::string& param : params)
        values.push_back(IsKey(param) ? Translate(param) : param);
    // With key "Rank" flagged as a key and parameter "3" not flagged, the translation of "Rank" is
    // filled in with a plain "3".
    return FormatList(Translate(key), values);
}

UserEmailData UserEmailData::FromJson(const Json& json)
{
    auto mail = Read<UserEmailData>(json);
    mail.LocalizationSettings = Read<UserEmailLocalizationData>(json["localizationSettings"]);
    for (const Json& attachment : json["attachments"].Items())
        mail.AttachmentList.push_back(Read<GeneralResourceData>(attachment));
    return mail;
}

UserEmailData UserEmailData::FromOldJson(const std::string& id, const Json& json)
{
    using Slot = UserEmailLocalizationFrom;
    // The old cache held the id as the member name, not in the record, so it is passed in. Title
    // and Content stay empty, which makes the getters compose their texts from the keys added
    // below.
    UserEmailData mail{.EmailID = id,
        .FromType = ToString(EmailFromType::System),
        .ToType = ToString(EmailFromType::User),
        .ReadTimestamp = json["ReadTimestamp"].AsLong(),
        .ClaimedTimestamp = json["CollectTimestamp"].AsLong(),
        .LiveTimeAfterReadingInSeconds = json["LiveTimeAfterReadingInSeconds"].AsLong()};
    mail.AddMoreAttachmentsByString(json["Resource"].AsText());
    UserEmailLocalizationData& texts = mail.LocalizationSettings;
    // Old titles and contents are taken as keys throughout, while each parameter carries its own
    // flag.
    texts.AddLocalizationKeyData(Slot::TitleKey, json["Title"].AsText(), true);
    texts.AddLocalizationKeyData(Slot::ContentKey, json["ContentFull"].AsText(), true);
    for (const Json& param : json["ContentParam"].Items())
        texts.AddLocalizationKeyData(
            Slot::ContentParamList, param["ParamString"].AsText(), param["NeedLocalize"].AsBool());
    return mail;
}

Json UserEmailData::ToJson() const
{
    Json attachments = Json::Array();
    for (const GeneralResourceData& attachment : AttachmentList)
        attachments.Add(Write(attachment));
    Json json = Write(*this);
    json.Append("attachments", std::move(attachments));
    json.Append("localizationSettings", Write(LocalizationSettings));
    // These three are derived from the stamps and the attachments. FromJson does not read them
    // back, so they cannot contradict the mail.
    json.Append("IsNewMail", IsNewMail());
    json.Append("IsClaimedAttachments", IsClaimedAttachments());
    json.Append("HasAttachments", HasAttachments());
    return json;
}

bool UserEmailData::IsVisibleAt(int64_t now) const
{
    const int64_t liveTime = LiveTimeAfterReadingInSeconds;
    // A negative live time or an unread mail is visible, and a live time of 0 hides the mail once
    // read. Read at 1000 with 60 to live, it shows up to 1059 and is gone at 1060. The saturating
    // sum keeps a huge live time from wrapping round into the past.
    return liveTime < 0 || ReadTimestamp <= 0 || (liveTime != 0 && now < SaturatingAdd(ReadTimestamp, liveTime));
}

void UserEmailData::AddMoreAttachmentsByString(std::string_view resourceList)
{
    // Appends, so attachments already in the list stay.
    std::ranges::copy(
        MainGame::Utils().ConvertResourceStringToResourceList(resourceList), std::back_inserter(AttachmentList));
}

std::string UserEmailData::GetLocalizedFrom() const
{
    const std::optional<EmailFromType> sender = FindEnum<EmailFromType>(FromType);
    // The kinds are spelt exactly; FindEnum alone would also take "system".
    if (!sender || ToString(*sender) != FromType)
        return "";
    // A user's mail shows the sender's id as it is; other kinds use a text key, such as
    // "EmailLDBFake_FromSystem" for System.
    return sender == EmailFromType::User ? FromID : Localize("EmailLDBFake_From" + ToString(*sender));
}

std::string UserEmailData::GetLocalizedTitle() const
{
    const UserEmailLocalizationData& texts = LocalizationSettings;
    return Title.empty() ? texts.Compose(texts.TitleKey, texts.TitleParamList) : Title;
}

std::string UserEmailData::GetLocalizedContent() const
{
    const UserEmailLocalizationData& texts = LocalizationSettings;
    return Content.empty() ? texts.Compose(texts.ContentKey, texts.ContentParamList) : Content;
}

} // namespace ct
