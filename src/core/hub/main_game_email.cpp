/*
 * Builds the text of a support mail from the device, the account and the build, and hands it to
 * the platform with the support address and title. The details stand between two rules of hyphens,
 * and the prompt for the player's own words comes last.
 */
#include "core/hub/main_game_email.h"

#include "common/build_info.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/base/strings.h"
#include "framework/text/localization.h"
#include "platform/platform.h"

namespace ct {

void MainGameEmail::OpenCustomerSupportEmail() const
{
    const platform::System& system = *platform::Current().system;
    const platform::DeviceInfo device = system.Device();
    const std::string rule(22, '-');

    std::vector lines{rule, Localize("Email_SentFrom") + device.model, "UserID: " + MainGame::Utils().GetUserID()};
    // The line is left out, not left blank, when there is no such ID.
    if (!UserData::GoogleID().empty())
        lines.push_back("GID: " + UserData::GoogleID());
    lines.insert(lines.end(),
        {Localize("Email_Country") + UserData::Language().DetectedCountry,
            Localize("Email_DeviceLanguage") + system.LanguageName(), "OS Ver: " + device.operatingSystem,
            Localize("Email_GameVersion") + " " + std::string(BuildInfo::BuildVersion), rule,
            Localize("FeedbackHere") + ":", ""});

    const MainSingleParams& params = MainGame::SingleParams();
    // The empty last entry makes Join end the prompt with a line break, so the player starts
    // writing on a fresh line.
    SendMailDefault(params.SupportEmail(), params.SupportTitle(), Join(lines, "\r\n"));
}

void MainGameEmail::SendMailDefault(std::string_view emailTo, std::string_view subject, std::string_view body) const
{
    platform::Current().system->OpenMail(emailTo, subject, body);
}

} // namespace ct
