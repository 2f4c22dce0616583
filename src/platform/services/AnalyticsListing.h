#pragma once
#include <filesystem>
#include <ostream>

namespace cp {

// Prints what a service database holds, for the `catpack analytics` command: every event with its
// parameters in order (when `listEvents`), the count of each event name, the latest value of each user
// property, the user id and the attribution tokens with their counts. Throws ServiceError naming the file
// when it is missing or is not such a database.
class AnalyticsListing {
 public:
  static void Write(const std::filesystem::path& databaseFile, std::ostream& out, bool listEvents = true);
};

}  // namespace cp
