/*
 * Prints a service database as text, one section after another, straight from SQL queries on a
 * read-only connection. Write fixes the order of the sections: events if asked for, event counts,
 * user data, attribution counts. Output goes to the stream as rows arrive, so if a later query
 * fails, the earlier sections have already been written.
 */
#include "platform/services/AnalyticsListing.h"

#include <string>

#include "platform/services/ServiceError.h"
#include "platform/services/SqliteConnection.h"
#include "platform/services/SqliteStatement.h"

namespace cp {
namespace {

void WriteEvents(SqliteConnection& db, std::ostream& out) {
  // The left join gives one row per parameter and still gives one row for an event without
  // parameters. Sorting by event id keeps an event's rows together, which the grouping below
  // relies on.
  SqliteStatement rows(db.Handle(),
                       "SELECT e.id, e.name, p.name, p.value FROM events e "
                       "LEFT JOIN event_params p ON p.event_id = e.id ORDER BY e.id, p.position");
  out << "events:\n";
  // Means that no event has been started yet, so ids must not be negative. Rows (7, "win", "a",
  // "1") and (7, "win", "b", "2") become the single line "7 win a=1 b=2".
  int64_t current = -1;
  while (rows.Step()) {
    const int64_t id = rows.Int(0);
    if (id != current) {
      if (current >= 0) out << '\n';
      out << "  " << id << ' ' << rows.Text(1);
      current = id;
    }
    const std::string name = rows.Text(2);
    if (!name.empty()) out << ' ' << name << '=' << rows.Text(3);
  }
  if (current >= 0) out << '\n';
}

// `sql` must give a text in its first column and a count in its second. With no rows, the section
// still prints a total of 0.
void WriteCounts(SqliteConnection& db, std::ostream& out, std::string_view title, std::string_view sql) {
  SqliteStatement rows(db.Handle(), sql);
  out << title << ":\n";
  int64_t total = 0;
  while (rows.Step()) {
    out << "  " << rows.Text(0) << ' ' << rows.Int(1) << '\n';
    total += rows.Int(1);
  }
  out << "  total " << total << '\n';
}

void WriteUser(SqliteConnection& db, std::ostream& out) {
  // The highest id of each name stands for its latest value, so this relies on ids growing as
  // properties are written.
  SqliteStatement properties(db.Handle(),
                             "SELECT name, value FROM user_properties WHERE id IN "
                             "(SELECT MAX(id) FROM user_properties GROUP BY name) ORDER BY name");
  out << "user properties:\n";
  while (properties.Step()) out << "  " << properties.Text(0) << " = " << properties.Text(1) << '\n';
  SqliteStatement userId(db.Handle(), "SELECT value FROM user_ids ORDER BY id DESC LIMIT 1");
  out << "user id: " << (userId.Step() ? userId.Text(0) : std::string("(none)")) << '\n';
}

}  // namespace

void AnalyticsListing::Write(const std::filesystem::path& databaseFile, std::ostream& out, bool listEvents) {
  // Opened outside the try block, so a failure to open keeps its own message and is not reported
  // as a wrong kind of database.
  SqliteConnection db(databaseFile, SqliteConnection::Mode::ReadOnly);
  try {
    if (listEvents) WriteEvents(db, out);
    WriteCounts(db, out, "event counts", "SELECT name, COUNT(*) FROM events GROUP BY name ORDER BY name");
    WriteUser(db, out);
    WriteCounts(db, out, "attribution events",
                "SELECT token, COUNT(*) FROM attribution_events GROUP BY token ORDER BY token");
  } catch (const ServiceError& e) {
    throw ServiceError(databaseFile.string() + ": not an analytics database: " + e.what());
  }
}

}  // namespace cp
