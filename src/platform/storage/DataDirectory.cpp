/*
 * Chooses the data directory from an override or the environment, and creates it. Locate only
 * works out a path and creates nothing; its empty result means there is no usable place, which
 * Ensure logs and turns into false.
 */
#include "platform/storage/DataDirectory.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace cp {
namespace {

// A string cannot be built from the null that getenv gives for an unset variable, so unset and
// empty look the same from here on.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

DataDirectory::Environment DataDirectory::Environment::FromProcess() {
  return {Variable("XDG_DATA_HOME"), Variable("HOME")};
}

std::filesystem::path DataDirectory::Locate(const std::filesystem::path& overridePath,
                                            const Environment& env) {
  if (!overridePath.empty()) return overridePath;
  // Relative values are ignored, as the XDG base directory convention asks.
  std::filesystem::path xdg(env.xdgDataHome);
  // An empty path is not absolute either, so both cases fall through to HOME: "data" with HOME at
  // /home/u gives /home/u/.local/share/catpack.
  if (xdg.is_absolute()) return xdg / "catpack";
  std::filesystem::path home(env.home);
  if (home.is_absolute()) return home / ".local" / "share" / "catpack";
  return {};
}

bool DataDirectory::Ensure(const std::filesystem::path& dir) {
  constexpr const char* kWithout = "; settings are kept in memory and analytics are off for this session";
  if (dir.empty()) {
    Log::Error(std::string("no data directory: give --data-dir, or set XDG_DATA_HOME or HOME") + kWithout);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    Log::Error("cannot create data directory " + dir.string() + ": " +
               (ec ? ec.message() : std::string("a file of that name is in the way")) + kWithout);
    return false;
  }
  return true;
}

}  // namespace cp
