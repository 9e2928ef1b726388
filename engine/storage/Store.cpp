// The save store: one SQLite file in WAL mode with a table for progress and one for preferences, a copy of the last
// file that opened cleanly, and a lock file that keeps a second copy of the game out.
#include "engine/storage/Table.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <optional>
#include <utility>

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "zorvek.db";
constexpr const char* LockFileName = "zorvek.lock";
// The suffixes are added to the whole file name, extension included, so the copies sit beside the
// save file in its folder.
constexpr const char* LastGoodSuffix = "-last-good";
constexpr const char* DamagedSuffix = "-damaged-";
constexpr const char* ProgressTable = "progress";
constexpr const char* PreferencesTable = "preferences";

// Something wrong with the database or with writing it. `isDamage` tells a file that is not ours to read (not a
// database, failed integrity, another schema) from a folder or disk that will not serve.
struct DatabaseFault : std::runtime_error {
    DatabaseFault(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}
    bool isDamage;
};

// Takes a primary result code; an extended one must be masked first, as Fault does.
bool IsDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

struct CloseDatabase {
    // The v2 close waits for statements that are not finalized yet, so a Database may be let go
    // before the Statements made from it.
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

[[noreturn]] void Fault(sqlite3* database, std::string_view doing) {
    // The error is read from the connection, so this must run before another call on it replaces
    // the error. The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is
    // 779, and 779 & 0xFF is 11, SQLITE_CORRUPT.
    const int code = sqlite3_extended_errcode(database);
    throw DatabaseFault(fmt::format("{}: {}", doing, sqlite3_errmsg(database)), IsDamage(code & 0xFF));
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fault(database, sql);
}

Statement Prepare(sqlite3* database, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed along, so `sql` needs no closing zero. Only the first statement in it
    // is compiled.
    if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        Fault(database, sql);
    return Statement(statement);
}

void Bind(sqlite3* database, sqlite3_stmt* statement, int index, std::string_view text) {
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite take its own copy, so `text` may view
    // a temporary, as it does in KeepLastGood.
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fault(database, "bind");
}

// Steps a statement to its end, handing each row to `row`.
template <class Row>
void Run(sqlite3* database, sqlite3_stmt* statement, Row&& row) {
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE)
            return;
        if (result != SQLITE_ROW)
            Fault(database, sqlite3_sql(statement));
        row(statement);
    }
}

std::string TextIn(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length, because fetching it may convert the value and change
    // its size. A NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Held for as long as the store is open; the kernel lets it go if the process dies.
class LockFile {
public:
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and, with it,
    // the lock.
    explicit LockFile(const fs::path& path) : descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (descriptor < 0)
            throw StoreError(fmt::format("cannot write in the save folder {}", path.parent_path().string()));
        // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. A throwing
        // constructor never reaches the destructor, so the descriptor is closed by hand.
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor);
            throw StoreError(
                fmt::format("another copy of the game is using the save folder {}", path.parent_path().string()));
        }
    }
    // The source is left with -1, so its destructor closes nothing and the lock stays with the new
    // owner.
    LockFile(LockFile&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    LockFile& operator=(LockFile&&) = delete;
    ~LockFile() {
        if (descriptor >= 0)
            close(descriptor);
    }

private:
    int descriptor;
};

// Compares each column's name, type and place in the primary key, in column order. A table that
// does not exist yields no rows and so fails as well.
bool HasOurSchema(sqlite3* database, const char* table) {
    const auto statement = Prepare(database, fmt::format("SELECT name, type, pk FROM pragma_table_info('{}')", table));
    std::vector<std::string> columns;
    Run(database, statement.get(), [&](sqlite3_stmt* row) {
        columns.push_back(fmt::format("{} {} {}", TextIn(row, 0), TextIn(row, 1), sqlite3_column_int(row, 2)));
    });
    return columns == std::vector<std::string>{"key TEXT 1", "value TEXT 0"};
}

int CountTables(sqlite3* database) {
    const auto statement = Prepare(database, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    int count = 0;
    Run(database, statement.get(), [&](sqlite3_stmt* row) { count = sqlite3_column_int(row, 0); });
    return count;
}

// Opens the file, making it if there is none, and checks that it is sound and ours.
Database OpenChecked(const fs::path& file) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a handle even when opening fails. It is owned before the result is
    // checked, so that Fault can read the message from it and it is still closed.
    Database database(handle);
    if (result != SQLITE_OK)
        Fault(database.get(), "open");
    sqlite3_extended_result_codes(database.get(), 1);

    const auto integrity = Prepare(database.get(), "PRAGMA integrity_check");
    // A sound file gives the single row "ok". Otherwise the rows describe problems, and all of
    // them are joined into the message.
    std::string verdict;
    Run(database.get(), integrity.get(), [&](sqlite3_stmt* row) { verdict += TextIn(row, 0); });
    if (verdict != "ok")
        throw DatabaseFault("integrity check: " + verdict, true);

    Execute(database.get(), "PRAGMA journal_mode = WAL");
    // In WAL mode FULL syncs the log at every commit, so a finished commit outlasts a power cut;
    // NORMAL would not promise that.
    Execute(database.get(), "PRAGMA synchronous = FULL");

    // A file just made has no tables. Both are created in one transaction, because a crash between
    // the two would leave a single table, which the check below treats as damage.
    if (CountTables(database.get()) == 0) {
        Execute(database.get(), "BEGIN IMMEDIATE");
        for (const char* table : {ProgressTable, PreferencesTable}) {
            Execute(database.get(),
                    fmt::format("CREATE TABLE {} (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", table).c_str());
        }
        Execute(database.get(), "COMMIT");
    }
    if (CountTables(database.get()) != 2 || !HasOurSchema(database.get(), ProgressTable) ||
        !HasOurSchema(database.get(), PreferencesTable))
        throw DatabaseFault("the tables are not those of the game", true);
    return database;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// A damaged file is kept for whoever wants to look at it, under a name no later damage will take.
void MoveAside(const fs::path& file, std::string_view problem) {
    const auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::time(nullptr)));
    fs::path aside = WithSuffix(file, DamagedSuffix + stamp);
    // Files damaged within the same second share a stamp: the second gets "-2" after it, the third
    // "-3".
    for (int copy = 2; fs::exists(aside); ++copy)
        aside = WithSuffix(file, fmt::format("{}{}-{}", DamagedSuffix, stamp, copy));
    fs::rename(file, aside);
    // The log can hold commits that are not in the main file yet, so it follows that file under
    // the matching name. Left behind, it could be taken for the log of the file that comes next.
    // The -shm file is only an index, which SQLite rebuilds.
    if (const fs::path log = WithSuffix(file, "-wal"); fs::exists(log))
        fs::rename(log, WithSuffix(aside, "-wal"));
    fs::remove(WithSuffix(file, "-shm"));
    Log::Error("the save file {} is damaged ({}) and was moved aside to {}", file.filename().string(), problem,
               aside.filename().string());
}

// The first of: the file as it is, the last copy that opened cleanly, an empty store.
Database OpenOrRecover(const fs::path& file) {
    const fs::path lastGood = WithSuffix(file, LastGoodSuffix);
    // Attempt 0 opens the file as it is. If it is damaged, attempt 1 opens the restored copy, or
    // makes an empty store when there is no copy. If the copy is damaged too, it is moved aside in
    // turn and attempt 2 starts empty; damage even then is given up on. A fault that is not
    // damage, such as a full disk, ends the loop at once, and the file stays where it is.
    for (int attempt = 0;; ++attempt) {
        try {
            return OpenChecked(file);
        } catch (const DatabaseFault& fault) {
            if (!fault.isDamage || attempt == 2)
                throw StoreError(fmt::format("the save file {} cannot be used: {}", file.string(), fault.what()));
            // The connection was closed as the exception left OpenChecked, so the files are no
            // longer in use here when they are renamed.
            MoveAside(file, fault.what());
        }
        if (attempt == 0 && fs::exists(lastGood)) {
            fs::copy_file(lastGood, file);
            Log::Warning("the save file was restored from its last good copy");
        }
    }
}

// VACUUM INTO writes a whole, consistent copy; the rename makes it replace the old copy all at once.
void KeepLastGood(sqlite3* database, const fs::path& file) {
    const fs::path lastGood = WithSuffix(file, LastGoodSuffix);
    const fs::path partial = WithSuffix(lastGood, ".partial");
    try {
        // VACUUM INTO refuses a target that already has content, and a run cut short may have left
        // one.
        fs::remove(partial);
        const auto statement = Prepare(database, "VACUUM INTO ?");
        Bind(database, statement.get(), 1, partial.string());
        Run(database, statement.get(), [](sqlite3_stmt*) {});
        fs::rename(partial, lastGood);
    } catch (const std::exception& error) {
        // The store works without a copy, so a failure here does not stop it from opening.
        Log::Warning("no copy of the save file was kept: {}", error.what());
    }
}

} // namespace

// The one holder of the open database; a friend of Table so that it can fill and drain the tables.
class Store {
public:
    static void Open(const fs::path& folder);
    static void Commit();
    static void Close();

    static Table progress;
    static Table preferences;

private:
    static void Read(sqlite3* database, const char* name, Table& table);
    static void Write(sqlite3* database, const char* name, const Table& table);

    // Members are destroyed in reverse order, so the database is closed before the lock is
    // released. Swapped, another process could take the lock while this one still has the file
    // open.
    struct Opened {
        LockFile lock;
        Database database;
    };
    static std::optional<Opened> opened;
};

Table Store::progress;
Table Store::preferences;
std::optional<Store::Opened> Store::opened;

void Store::Open(const fs::path& folder) {
    if (opened)
        throw StoreError("the store is already open");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        throw StoreError(fmt::format("the save folder {} cannot be made: {}", folder.string(), error.message()));

    // Taken before the database is touched, since recovery renames files that another copy of the
    // game might have open.
    LockFile lock(folder / LockFileName);
    const fs::path file = folder / FileName;
    Database database = OpenOrRecover(file);
    try {
        Read(database.get(), ProgressTable, progress);
        Read(database.get(), PreferencesTable, preferences);
    } catch (const DatabaseFault& fault) {
        throw StoreError(fmt::format("the save file {} cannot be read: {}", file.string(), fault.what()));
    }
    // Made only once both tables have been read, so a file that fails to read does not replace the
    // older copy.
    KeepLastGood(database.get(), file);
    // Filled last: if an earlier step throws, the store still counts as closed and Open can be
    // called again.
    opened.emplace(std::move(lock), std::move(database));
}

void Store::Read(sqlite3* database, const char* name, Table& table) {
    // Whatever the table held before is dropped, including changes made before the store was
    // opened.
    table.values.clear();
    table.unsavedKeys.clear();
    const auto statement = Prepare(database, fmt::format("SELECT key, value FROM {}", name));
    Run(database, statement.get(),
        [&](sqlite3_stmt* row) { table.values.insert_or_assign(TextIn(row, 0), TextIn(row, 1)); });
}

void Store::Write(sqlite3* database, const char* name, const Table& table) {
    // A table name cannot be bound as a parameter, so it is put into the SQL text; the names
    // passed in are the constants above.
    const auto upsert = Prepare(database, fmt::format("INSERT OR REPLACE INTO {} (key, value) VALUES (?, ?)", name));
    const auto remove = Prepare(database, fmt::format("DELETE FROM {} WHERE key = ?", name));
    // Each changed key is written once, with its latest value, however often it was set. A key set
    // and then deleted between two commits runs a DELETE that may match no row, which is no error.
    for (const std::string& key : table.unsavedKeys) {
        const auto found = table.values.find(key);
        sqlite3_stmt* statement = found == table.values.end() ? remove.get() : upsert.get();
        // A statement that has been stepped must be reset before it takes new bindings, and both
        // are reused from key to key.
        sqlite3_reset(statement);
        Bind(database, statement, 1, key);
        if (found != table.values.end())
            Bind(database, statement, 2, found->second);
        Run(database, statement, [](sqlite3_stmt*) {});
    }
}

void Store::Commit() {
    // With nothing changed there is no transaction and no disk sync, so calling this every frame
    // costs little.
    if (!opened || (progress.unsavedKeys.empty() && preferences.unsavedKeys.empty()))
        return;
    sqlite3* database = opened->database.get();
    try {
        Execute(database, "BEGIN IMMEDIATE");
        Write(database, ProgressTable, progress);
        Write(database, PreferencesTable, preferences);
        Execute(database, "COMMIT");
    } catch (const DatabaseFault& fault) {
        // Some errors, a full disk among them, can make SQLite roll back by itself, and BEGIN may
        // have failed before any transaction began. Autocommit is off only while one is still
        // open; left open, it would make the next BEGIN fail.
        if (!sqlite3_get_autocommit(database))
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("the store could not save, and will try again: {}", fault.what());
        return;
    }
    // Cleared only after COMMIT has succeeded; until then these keys are the only record of what
    // is still to be written.
    progress.unsavedKeys.clear();
    preferences.unsavedKeys.clear();
}

void Store::Close() {
    // The commit needs the open database, so it comes before the reset. Afterwards the tables keep
    // their values in memory, but Commit does nothing until the store is opened again.
    Commit();
    opened.reset();
}

namespace Storage {

Table& Progress() {
    return Store::progress;
}

Table& Preferences() {
    return Store::preferences;
}

void Open(const fs::path& folder) {
    Store::Open(folder);
}

void Commit() {
    Store::Commit();
}

void Close() {
    Store::Close();
}

} // namespace Storage

} // namespace Engine
