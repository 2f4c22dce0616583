#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cp {

// Where a program finds its asset folder, the way installed programs find their data: next to the
// executable (the build tree links the source assets there), then the install's data folder beside the
// executable's bin/ folder, then the folder named by CATPACK_ASSETS. A folder holds the assets when it has
// scenes/ and templates/ folders.
class AssetSearch {
 public:
  struct Place {
    std::filesystem::path folder;  // empty when the place could not be worked out
    std::string what;              // "next to the program", ...
  };

  // `executable`: the running program (empty where unknown); `dataFromBin`: the data folder relative to
  // the install's bin/ folder (e.g. "../share/catpack"); `variable`: the value of CATPACK_ASSETS or null.
  AssetSearch(const std::filesystem::path& executable, const std::filesystem::path& dataFromBin,
              const char* variable);
  // The places of this process.
  static AssetSearch ForThisProgram();
  // The asset folder this process works with: the first of its places that holds the assets, else ./assets
  // (the command refuses to start before that).
  static std::filesystem::path FolderOfThisProgram();

  const std::vector<Place>& Places() const { return places; }
  // The first place that holds the assets.
  std::optional<std::filesystem::path> Found() const;
  // One line for when none holds them: every place looked in.
  std::string Problem() const;

  static bool HoldsAssets(const std::filesystem::path& folder);

 private:
  std::vector<Place> places;
};

}  // namespace cp
