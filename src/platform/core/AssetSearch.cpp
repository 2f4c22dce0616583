/*
 * Finds the asset folder by trying a short list of places in order. The constructor fills the
 * list, Found returns the first place that passes HoldsAssets, and Problem turns the same list
 * into an error text. Places with no folder stay listed so that the message can mention them.
 */
#include "platform/core/AssetSearch.h"

#include <cstdlib>

namespace cp {
namespace {

#ifndef CATPACK_DATA_FROM_BIN
#define CATPACK_DATA_FROM_BIN "../share/catpack"
#endif

std::filesystem::path ThisExecutable() {
  std::error_code error;
  // With an error code passed, a failed read gives an empty path instead of an exception.
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace

AssetSearch::AssetSearch(const std::filesystem::path& executable, const std::filesystem::path& dataFromBin,
                         const char* variable) {
  const auto bin = executable.parent_path();
  if (executable.empty()) {
    places.push_back({{}, "next to the program (its path is unknown)"});
  } else {
    places.push_back({bin / "assets", "next to the program"});
    // For /opt/game/bin and ../share/catpack this gives /opt/game/share/catpack, worked out on the
    // text alone.
    places.push_back({(bin / dataFromBin).lexically_normal(), "the install's data folder"});
  }
  const bool set = variable && *variable;
  // Comes last, so a usable folder found from the program's path wins over the variable; an empty
  // variable counts as not set.
  places.push_back({set ? std::filesystem::path(variable) : std::filesystem::path(),
                    set ? "CATPACK_ASSETS" : "CATPACK_ASSETS (not set)"});
}

AssetSearch AssetSearch::ForThisProgram() {
  return AssetSearch(ThisExecutable(), CATPACK_DATA_FROM_BIN, std::getenv("CATPACK_ASSETS"));
}

std::filesystem::path AssetSearch::FolderOfThisProgram() {
  // The fallback is relative to the working directory and may not exist.
  return ForThisProgram().Found().value_or(std::filesystem::path("assets"));
}

bool AssetSearch::HoldsAssets(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_directory(folder / "scenes", error) &&
         std::filesystem::is_directory(folder / "templates", error);
}

std::optional<std::filesystem::path> AssetSearch::Found() const {
  for (const auto& place : places)
    if (HoldsAssets(place.folder)) return place.folder;
  return std::nullopt;
}

std::string AssetSearch::Problem() const {
  std::string text = "cannot find the game's assets (folders scenes/ and templates/); looked in";
  const char* separator = " ";
  for (const auto& place : places) {
    text += separator;
    text += place.folder.empty() ? place.what : place.folder.string() + " (" + place.what + ")";
    separator = ", ";
  }
  return text;
}

}  // namespace cp
