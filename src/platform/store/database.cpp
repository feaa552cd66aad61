/*
 * Stores preference rows in one SQLite file, through a connection that is opened on first use and
 * then kept. Read checks the whole file before it takes a row, and sorts failures into damage and
 * mere unreadability. Write gathers changes in pending and commits them in one transaction, so
 * those of a failed write go along with the next. SetAside closes the connection and renames the
 * file and its logs, which leaves the path free for a new database.
 */
#include "platform/store/database.h"

#include "platform/desktop/owned.h"
#include "platform/log.h"
#include "platform/start_error.h"

#include <sqlite3.h>

#include <vector>

namespace ct::platform {
namespace {

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

// Gives an empty owner if the SQL does not compile. Callers must then ask for the error code at
// once, as the next call on the connection may change it.
Statement Prepare(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::string Column(sqlite3_stmt* row, int index)
{
    // The length comes from SQLite, so zero bytes inside a value survive. A NULL or an empty blob
    // gives a null pointer, which is read as empty text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, index))) : "";
}

/// Runs a query and hands each row to `take`. Gives SQLite's result.
template <class Take>
int Query(sqlite3* connection, const char* sql, Take take)
{
    const Statement statement = Prepare(connection, sql);
    if (!statement)
        return sqlite3_errcode(connection);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        take(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int ReadRows(sqlite3* connection, Database::Contents& contents)
{
    // The check reports problems as rows while the query itself succeeds, so anything but "ok" has
    // to be turned into an error here.
    bool isWhole = false;
    int result = Query(connection, "PRAGMA integrity_check(1)", [&](auto* row) { isWhole = Column(row, 0) == "ok"; });
    if (result != SQLITE_OK || !isWhole)
        return result == SQLITE_OK ? SQLITE_CORRUPT : result;

    // A schema without entries leaves the state alone. Stopping at Blank matters: the SELECT below
    // would fail for want of the table, and Read would take that for damage.
    result = Query(connection, "SELECT 1 FROM sqlite_schema", [&](auto*) { contents.state = Database::State::Sound; });
    if (result != SQLITE_OK || contents.state == Database::State::Blank)
        return result;
    return Query(connection, "SELECT protected, name, value FROM preferences",
        [&](auto* row) { contents.rows[{sqlite3_column_int(row, 0) != 0, Column(row, 1)}] = Column(row, 2); });
}

} // namespace

Database::Database(std::filesystem::path file, bool durable)
    : file(std::move(file))
    , isDurable(durable)
{
}

Database::~Database()
{
    Close();
}

Database::Contents Database::Read()
{
    Contents contents;
    // Opening can create a missing file, so absence is settled first. If the check itself fails,
    // SQLite gets to report the reason.
    if (std::error_code error; !std::filesystem::exists(file, error) && !error)
        return contents;
    int result = Open();
    if (result == SQLITE_OK)
        result = ReadRows(connection, contents);
    if (result == SQLITE_OK)
        return contents;
    // SQLITE_ERROR counts as damage because a file without the expected table or columns gives it.
    // Codes such as SQLITE_BUSY say nothing against the content. Rows read before the failure are
    // dropped.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    return {isDamage ? State::Damaged : State::Unreadable};
}

bool Database::Write(const RowChanges& changes)
{
    // The newest change to a key replaces one still waiting. A change without a value is kept too,
    // as it stands for a deletion.
    for (const auto& [key, value] : changes)
        pending[key] = value;
    const int result = WritePending();
    if (result == SQLITE_OK) {
        pending.clear();
        return true;
    }
    Log::Error("Cannot write {}: {}", file.string(), sqlite3_errstr(result));
    // A transaction left open would make the next BEGIN fail. If none is open, the rollback fails
    // without effect and its result is ignored.
    if (connection)
        Execute("ROLLBACK");
    return false;
}

void Database::SetAside()
{
    // Closing the last connection normally copies the log into the database and deletes it; this
    // keeps both as they were found.
    if (connection)
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
    SetFileAside(file);
}

int Database::Open()
{
    if (connection)
        return SQLITE_OK;
    int result = sqlite3_open(file.c_str(), &connection);
    // With an exclusive lock the log needs no shared memory file, so a full disk does not stop reading.
    if (result == SQLITE_OK)
        result = Execute("PRAGMA locking_mode = EXCLUSIVE");
    // In WAL mode FULL syncs the log at each commit, while NORMAL may lose the latest commits in a
    // power cut but keeps the file consistent.
    if (result == SQLITE_OK)
        result = Execute(isDurable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    if (result != SQLITE_OK) {
        // A failed sqlite3_open usually still hands out a connection that must be closed. Close
        // also sets it to null, so the next call tries afresh.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
    }
    return result;
}

void Database::Close()
{
    // Closing null does nothing, so calling this twice is fine. SQLite refuses to close while a
    // statement is unfinalized, so none may outlive the function that prepared it.
    sqlite3_close(connection);
    connection = nullptr;
}

int Database::Execute(const char* sql)
{
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

int Database::WritePending()
{
    int result = Open();
    if (result == SQLITE_OK) {
        // The journal mode cannot change to WAL inside a transaction, so it comes first. IMMEDIATE
        // takes the write lock at once, so a locked file fails before any row is written.
        result = Execute("PRAGMA journal_mode = WAL; BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences"
                         " (protected INTEGER, name TEXT, value BLOB, PRIMARY KEY (protected, name))");
    }
    if (result != SQLITE_OK)
        return result;

    for (const auto& [key, value] : pending) {
        const Statement statement = Prepare(connection,
            value ? "REPLACE INTO preferences VALUES (?, ?, ?)"
                  : "DELETE FROM preferences WHERE protected = ? AND name = ?");
        if (!statement)
            return sqlite3_errcode(connection);
        sqlite3_bind_int(statement.get(), 1, key.isProtected);
        // SQLITE_STATIC makes SQLite use these bytes in place, so pending must not change until
        // the statement is finalized.
        sqlite3_bind_text64(statement.get(), 2, key.name.data(), key.name.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value)
            sqlite3_bind_blob64(statement.get(), 3, value->data(), value->size(), SQLITE_STATIC);
        if ((result = sqlite3_step(statement.get())) != SQLITE_DONE)
            return result;
    }
    return Execute("COMMIT");
}

void SetFileAside(const std::filesystem::path& file)
{
    std::error_code error;
    std::string aside;
    // Takes the first free number: with "x.damaged-1" present, x becomes "x.damaged-2".
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);

    // SQLite finds a log by the database's name plus the suffix, so all get the same new name. The
    // main file goes last: if a rename fails before it, the number is still free and the next try
    // brings it to its logs.
    for (const char* suffix : {"-wal", "-journal", ""}) {
        if (std::filesystem::exists(file.string() + suffix, error))
            std::filesystem::rename(file.string() + suffix, aside + suffix, error);
        if (error)
            throw StartError(fmt::format("{} is damaged and cannot be set aside: {}", file.string(), error.message()));
    }
    Log::Warning("{} is damaged; it is kept as {}", file.string(), aside);
}

} // namespace ct::platform
