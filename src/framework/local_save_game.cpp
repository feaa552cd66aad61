/*
 * Keeps one user document as text in the protected preferences. A holder has to be assigned first,
 * because it supplies the key and converts in both directions; without one, saving and loading do
 * nothing. SaveAll applies the time limit and passes on to Save, while Load parses the stored text
 * and gives the root to the holder.
 */
#include "framework/local_save_game.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace ct {

REGISTER_COMPONENT(LocalSaveGame, Component)

namespace {

platform::PreferenceSet& Store()
{
    return platform::Current().preferences->Protected();
}

// An empty result stands for a failed read, and Load then keeps the text aside.
std::any TryParse(const IUserData& holder, std::string_view text)
{
    try {
        return holder.Parse(text);
    } catch (const std::exception& error) {
        Log::Error("[LocalSaveGame] Reading failed: {}", error.what());
        return {};
    }
}

void SetAside(std::string_view key, std::string_view text)
{
    std::string spare;
    int number = 0;
    // The text is also the fallback for a missing key, so the loop ends at a free key or at one
    // that already holds this text. Loading the same unreadable text twice thus keeps one copy.
    do {
        spare = LocalSaveGame::SetAsideKey(key, ++number);
    } while (Store().GetString(spare, text) != text);
    Store().SetString(spare, text);
    Log::Error("[LocalSaveGame] {} cannot be read; its text is kept under {}", key, spare);
}

} // namespace

void LocalSaveGame::OnCreated()
{
    Log::Info("Controller: LocalSaveGame");
    BecomeInstance();
}

void LocalSaveGame::AssignUserDataInstance(IUserData& holder)
{
    Instance->userDataInstance = holder;
}

bool LocalSaveGame::SaveAll(bool force)
{
    if (!Instance)
        return false;
    const double now = Time::UnscaledNow();
    // With a delay of 10 and a save at 100, an unforced call at 105 is dropped and one at 110 goes
    // through.
    if (!force && Instance->lastTimeSave && now - *Instance->lastTimeSave < Instance->DelaySecondsToSave)
        return false;
    // Set before the attempt, so a failed save starts the delay too.
    Instance->lastTimeSave = now;
    return Instance->Save();
}

bool LocalSaveGame::Save()
{
    if (!userDataInstance)
        return false;
    try {
        Store().SetString(userDataInstance->GetBaseData().Name, userDataInstance->ToText());
        Saving.Emit();
        return platform::Current().preferences->Flush();
    } catch (const std::exception& error) {
        Log::Error("[LocalSaveGame] Saving failed: {}", error.what());
        return false;
    }
}

bool LocalSaveGame::SaveKey(std::string_view key, const Json& value)
{
    if (key.empty() || value.IsNull())
        return false;
    Store().SetString(key, value.Dump());
    return true;
}

void LocalSaveGame::Load()
{
    if (!Instance || !Instance->userDataInstance)
        return;
    IUserData& holder = *Instance->userDataInstance;
    const std::string key = holder.GetBaseData().Name;
    if (!Store().HasKey(key))
        return;

    const std::string text = Store().GetString(key);
    // Empty text counts as nothing stored: the key goes and the current root stays.
    if (text.empty())
        Store().Delete(key);
    else if (const std::any root = TryParse(holder, text); root.has_value())
        holder.SetInstance(root);
    else
        SetAside(key, text);
}

std::string LocalSaveGame::SetAsideKey(std::string_view key, int number)
{
    return fmt::format("{}.Unreadable{}", key, number);
}

} // namespace ct
