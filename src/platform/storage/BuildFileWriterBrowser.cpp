// The browser build has no threads: settings are written in the call (page.js then writes the changed files
// back to the browser's storage after the frame).
#include "platform/storage/FileWriter.h"

namespace cp {

std::unique_ptr<FileWriter> MakeBuildFileWriter(std::filesystem::path file) {
  return std::make_unique<ImmediateFileWriter>(std::move(file));
}

}  // namespace cp
