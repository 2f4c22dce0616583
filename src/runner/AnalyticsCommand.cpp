/*
 * Runs the command that prints stored analytics: it reads the options, locates the data directory,
 * finds the service database in it and leaves the listing itself to AnalyticsListing. Results go
 * to standard output and errors to standard error, with exit code 1 for a failure.
 */
#include "runner/AnalyticsCommand.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/services/AnalyticsListing.h"
#include "platform/services/ServiceDatabase.h"
#include "platform/services/ServiceError.h"
#include "platform/storage/DataDirectory.h"
#include "runner/CommandLine.h"

namespace catpack {

const char* AnalyticsHelp() {
  return "usage: catpack analytics [--data-dir DIR]\n"
         "Lists and counts the analytics events, user properties, user id and attribution tokens\n"
         "that the game stored on this machine.\n"
         "  --data-dir DIR   the game's data folder (default $XDG_DATA_HOME/catpack,\n"
         "                   else ~/.local/share/catpack)\n";
}

int AnalyticsCommand(int argc, char** argv) {
  std::filesystem::path dataDir;
  CommandLine line(argc, argv);
  while (line.Next()) {
    if (line.Arg() == "--data-dir")
      dataDir = line.Value();
    else
      line.Unknown();
  }
  const auto dir = cp::DataDirectory::Locate(dataDir);
  if (dir.empty()) {
    std::fprintf(stderr,
                 "catpack analytics: no data directory: set XDG_DATA_HOME or HOME, or give --data-dir\n");
    return 1;
  }
  const auto database = cp::ServiceDatabase::FileIn(dir);
  // The overload taking an error code does not throw; a failed check returns false and is reported
  // like a missing file.
  std::error_code error;
  if (!std::filesystem::exists(database, error)) {
    std::cout << "no analytics yet: " << database.string() << " is made by the first `catpack play`\n";
    // Having no database yet is a normal state before the first game, so it counts as success.
    return 0;
  }
  try {
    cp::AnalyticsListing::Write(database, std::cout);
  } catch (const cp::ServiceError& error) {
    std::fprintf(stderr, "catpack analytics: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace catpack
