#pragma once

#include "engine/base/signal.h"
#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "framework/user_data_holder.h"

#include <optional>

namespace ct {

/// Keeps one holder's document in the protected preferences. Without an instance, nothing is saved or loaded.
class LocalSaveGame : public Component, public SingleInstance<LocalSaveGame> {
public:
    float DelaySecondsToSave = 10;
    FIELDS(DelaySecondsToSave)

    /// Preferences that a listener sets reach the disk in one flush with the document.
    Signal<> Saving;

    static void AssignUserDataInstance(IUserData& holder);

    /// True once the document is safely stored. An unforced save that comes too soon after the last is dropped.
    static bool SaveAll(bool force);
    /// Stores any value, until the next flush only in memory. False for null and for the empty key.
    static bool SaveKey(std::string_view key, const Json& value);

    /// Leaves the current root when nothing is stored, or nothing that can be read. An unreadable text is first kept
    /// under the next free SetAsideKey, since the next save will replace it.
    static void Load();
    /// Numbered from 1.
    static std::string SetAsideKey(std::string_view key, int number);

private:
    void OnCreated() override;
    bool Save();

    std::optional<double> lastTimeSave;
    Ref<IUserData> userDataInstance;
};

} // namespace ct
