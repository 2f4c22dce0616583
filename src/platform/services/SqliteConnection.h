#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

struct sqlite3;

namespace cp {

// An open SQLite database file. Failures throw ServiceError naming the file.
class SqliteConnection {
 public:
  enum class Mode { ReadWrite, ReadOnly };

  SqliteConnection(const std::filesystem::path& file, Mode mode);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs fixed SQL text (schema, transactions); never text that holds outside values.
  void Execute(std::string_view sql);
  int64_t LastInsertId() const;
  // How long a statement waits for another connection's lock before failing as busy (2 s from the start).
  void SetBusyTimeout(int milliseconds);
  // True between BEGIN and its COMMIT or ROLLBACK (SQLite also rolls back by itself on some failures).
  bool InTransaction() const;
  sqlite3* Handle() const { return db; }
  const std::filesystem::path& File() const { return file; }

 private:
  std::filesystem::path file;
  sqlite3* db = nullptr;
};

}  // namespace cp
