#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace cp {

// Replaces a file's contents so that a crash at any moment leaves either the old file or the new one whole:
// write a temporary file beside it, sync it, rename it over the old one, sync the directory.
class AtomicFile {
 public:
  // The temporary file a write goes through; a leftover one is an interrupted write and may be removed.
  static std::filesystem::path TempPath(const std::filesystem::path& file);

  // Where a file that cannot be used is kept: <file>.corrupt-<n> with the first n not taken; empty when all
  // are.
  static std::filesystem::path FreeAsidePath(const std::filesystem::path& file);

  // Returns false and describes the failure in `error` (naming the file). `beforeReplace`, when set, runs
  // after the temporary file is synced and before it replaces `file` (fault injection in tests).
  static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error,
                    const std::function<void()>& beforeReplace = {});
};

}  // namespace cp
