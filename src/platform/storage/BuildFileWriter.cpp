// Every build but the browser's writes settings on a thread of their own.
#include "platform/storage/FileWriter.h"

namespace cp {

std::unique_ptr<FileWriter> MakeBuildFileWriter(std::filesystem::path file) {
  return std::make_unique<BackgroundFileWriter>(std::move(file));
}

}  // namespace cp
