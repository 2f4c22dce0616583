#include "runner/AnalyticsCommand.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/services/AnalyticsListing.h"
#include "platform/services/ServiceDatabase.h"
#include "platform/services/ServiceError.h"
#include "platform/storage/DataDirectory.h"

namespace catpack {

int AnalyticsCommand(int argc, char** argv) {
  std::filesystem::path dataDir;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: catpack analytics [--data-dir DIR]\n");
      return 2;
    }
  }
  const auto dir = cp::DataDirectory::Locate(dataDir);
  if (dir.empty()) {
    std::fprintf(stderr,
                 "catpack analytics: no data directory: set XDG_DATA_HOME or HOME, or give --data-dir\n");
    return 1;
  }
  try {
    cp::AnalyticsListing::Write(cp::ServiceDatabase::FileIn(dir), std::cout);
  } catch (const cp::ServiceError& error) {
    std::fprintf(stderr, "catpack analytics: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace catpack
