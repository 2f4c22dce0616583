/*
 * Prepares one SQL statement, binds values to it and steps through its rows, turning failed
 * prepares, binds and steps into ServiceError. Run suits statements whose rows do not matter; Step
 * with Int and Text reads rows one at a time. A caller that steps by itself must Reset before
 * binding again, because SQLite refuses to bind to a statement in progress.
 */
#include "platform/services/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/services/ServiceError.h"

namespace cp {
namespace {

void Check(sqlite3* db, int result, std::string_view what) {
  if (result != SQLITE_OK) throw ServiceError(std::string(what) + ": " + sqlite3_errmsg(db), result);
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db(db) {
  Check(db, sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &statement, nullptr), "prepare");
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the viewed string may be gone before Step.
  Check(db, sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT), "bind");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
  Check(db, sqlite3_bind_int64(statement, index, value), "bind");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
  Check(db, sqlite3_bind_double(statement, index, value), "bind");
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw ServiceError(std::string("step: ") + sqlite3_errmsg(db), result);
}

void SqliteStatement::Run() {
  while (Step()) {
  }
  Reset();
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement);
  // Resetting alone keeps the old values; clearing makes parameters that are not bound again NULL.
  sqlite3_clear_bindings(statement);
}

int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(statement, column);
}

std::string SqliteStatement::Text(int column) const {
  // A NULL column gives a null pointer and becomes an empty string. The size is asked for after
  // the text, so it counts the converted UTF-8 bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace cp
