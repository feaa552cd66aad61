#pragma once

#include "platform/store/database.h"
#include "platform/store/private_folder.h"

namespace ct::platform {

/// The preferences on disk: a store, and a copy that gets each write once the store has taken it.
/// Values go in and come out in the clear.
class PreferenceFile {
public:
    explicit PreferenceFile(const std::filesystem::path& path);

    /// Sets aside whichever of the two is damaged and rebuilds it from the other.
    Rows Load();
    bool Write(const RowChanges& changes);

private:
    std::optional<Rows> ReadOrSetAside(Database& database);
    RowChanges Sealed(RowChanges changes) const;

    std::filesystem::path path;
    PrivateFolder folder;
    std::string key;
    Database store;
    Database copy;
};

} // namespace ct::platform
