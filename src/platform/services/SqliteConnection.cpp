/*
 * Owns one sqlite3 handle from open to close and turns failed opens and failed SQL into
 * ServiceError. The constructor either ends with an open handle or throws, so the other methods
 * use it without checking.
 */
#include "platform/services/SqliteConnection.h"

#include <sqlite3.h>

#include <string>

#include "platform/services/ServiceError.h"

namespace cp {

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Mode mode) : file(file) {
  const int flags =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (const int result = sqlite3_open_v2(file.c_str(), &db, flags, nullptr); result != SQLITE_OK) {
    // A failed open usually still leaves a handle, which holds the error text and has to be
    // closed. The destructor does not run when the constructor throws, so the text is copied and
    // the handle closed here.
    const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    throw ServiceError(file.string() + ": cannot open database: " + reason, result);
  }
  sqlite3_busy_timeout(db, 2000);
}

SqliteConnection::~SqliteConnection() {
  sqlite3_close_v2(db);
}

void SqliteConnection::SetBusyTimeout(int milliseconds) {
  sqlite3_busy_timeout(db, milliseconds);
}

bool SqliteConnection::InTransaction() const {
  return sqlite3_get_autocommit(db) == 0;
}

int64_t SqliteConnection::LastInsertId() const {
  return sqlite3_last_insert_rowid(db);
}

void SqliteConnection::Execute(std::string_view sql) {
  char* message = nullptr;
  if (const int result = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &message);
      result != SQLITE_OK) {
    const std::string reason = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    throw ServiceError(file.string() + ": " + reason, result);
  }
}

}  // namespace cp
