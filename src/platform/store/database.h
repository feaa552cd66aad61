#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace ct::platform {

struct RowKey {
    bool isProtected = false;
    std::string name;

    auto operator<=>(const RowKey&) const = default;
};

using Rows = std::map<RowKey, std::string>;
/// No value deletes the row.
using RowChanges = std::map<RowKey, std::optional<std::string>>;

/// One SQLite file of named values.
class Database {
public:
    enum class State { Sound, Blank, Damaged, Unreadable };

    struct Contents {
        State state = State::Blank;
        Rows rows;
    };

    /// A file that is not `durable` is still never torn, but a power cut may cost it its last writes.
    Database(std::filesystem::path file, bool durable);
    ~Database();
    Database(const Database&) = delete;

    Contents Read();
    /// One transaction. Changes that fail are kept and go out with the next.
    bool Write(const RowChanges& changes);
    /// Renames the file, untouched, so that a blank one can take its place.
    void SetAside();

private:
    int Open();
    void Close();
    int Execute(const char* sql);
    int WritePending();

    std::filesystem::path file;
    bool isDurable;
    sqlite3* connection = nullptr;
    RowChanges pending;
};

/// Renames a damaged file, with its journal, to a name that is not taken. Throws `StartError`.
void SetFileAside(const std::filesystem::path& file);

} // namespace ct::platform
