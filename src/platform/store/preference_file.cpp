/*
 * Keeps preferences in two databases under one folder, with protected values sealed on disk and
 * plain in memory. Loading reads both, prefers the store and brings the other into line; writing
 * seals once and goes to the store first. Both directions use the one key that the folder hands
 * over at construction.
 */
#include "platform/store/preference_file.h"

#include "platform/crypto.h"
#include "platform/start_error.h"

namespace ct::platform {
namespace {

RowChanges Difference(const Rows& from, const Rows& to)
{
    RowChanges changes;
    for (const auto& [key, value] : from) {
        if (!to.contains(key))
            changes[key] = std::nullopt;
    }
    for (const auto& [key, value] : to) {
        if (const auto old = from.find(key); old == from.end() || old->second != value)
            changes[key] = value;
    }
    return changes;
}

} // namespace

// Members initialise in the order the class declares them: the folder must exist and be locked
// before its key is read and the databases are set up in it.
PreferenceFile::PreferenceFile(const std::filesystem::path& path)
    : path(path)
    , folder(path)
    , key(folder.Key())
    , store(path / "store.db", true)
    , copy(path / "last-good.db", false)
{
}

Rows PreferenceFile::Load()
{
    const std::optional<Rows> stored = ReadOrSetAside(store);
    const Rows copied = ReadOrSetAside(copy).value_or(Rows{});
    const Rows& rows = stored ? *stored : copied;
    // With a sound store the copy gets only what differs: store {a=1, c=3} against copy {a=1, b=2}
    // deletes b and writes c. Otherwise the store gets every copied row.
    if (const RowChanges changes = Difference(stored ? copied : Rows{}, rows); !changes.empty())
        (stored ? copy : store).Write(Sealed(changes));
    return rows;
}

bool PreferenceFile::Write(const RowChanges& changes)
{
    const RowChanges sealed = Sealed(changes);
    if (!store.Write(sealed))
        return false;
    // A failure here does not change the answer, since the store already has the changes.
    copy.Write(sealed);
    return true;
}

std::optional<Rows> PreferenceFile::ReadOrSetAside(Database& database)
{
    auto [state, rows] = database.Read();
    // A file that merely cannot be read just now may be the only good one: do not go on without it.
    if (state == Database::State::Unreadable)
        throw StartError("cannot read the saved game in " + path.string());

    for (auto& [row, value] : rows) {
        if (!row.isProtected)
            continue;
        // One value that does not open condemns the whole file, so none of its rows are used.
        if (auto plain = Unseal(key, row.name, value))
            value = std::move(*plain);
        else
            state = Database::State::Damaged;
    }
    if (state == Database::State::Damaged)
        database.SetAside();
    // A blank file gives no rows either, but it stays in place.
    return state == Database::State::Sound ? std::optional(std::move(rows)) : std::nullopt;
}

RowChanges PreferenceFile::Sealed(RowChanges changes) const
{
    for (auto& [row, value] : changes) {
        // A deletion has no value to seal and passes through as it is.
        if (row.isProtected && value)
            value = Seal(key, row.name, *value);
    }
    return changes;
}

} // namespace ct::platform
