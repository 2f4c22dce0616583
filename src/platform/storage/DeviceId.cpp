/*
 * Reads the kept id and checks it, or makes a random one and writes it atomically. Whatever goes
 * wrong with the file is only logged, so the caller gets a valid id in every case.
 */
#include "platform/storage/DeviceId.h"

#include <random>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace cp {
namespace {

constexpr size_t kLength = 32;

// An overlong file, or anything but a regular file, reads as corrupt without being read through.
std::string ReadStart(const std::filesystem::path& path) {
  // The limit has room for the 32 digits and the newline that LoadOrCreate writes. A failed read
  // becomes empty text, which IsValid rejects.
  return ReadFileText(path, kLength + 1).value_or("");
}

}  // namespace

bool DeviceId::IsValid(std::string_view text) {
  if (text.size() != kLength) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string DeviceId::MakeRandom() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device device;
  std::string id;
  while (id.size() < kLength) {
    unsigned bits = device();
    // Takes four bits a digit, lowest first: 0x1F gives "f", then "1", then zeros. A 32-bit draw
    // makes eight digits, so four draws fill the id.
    for (int i = 0; i < 8 && id.size() < kLength; ++i, bits >>= 4) id += kDigits[bits & 0xF];
  }
  return id;
}

std::string DeviceId::LoadOrCreate(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return MakeRandom();  // no data folder: an id for this session
  auto path = dataDir / kFileName;
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    std::string text = ReadStart(path);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (IsValid(text)) return text;
    Log::Error("device id file " + path.string() + " is corrupt; made a new id");
  }
  std::string id = MakeRandom();
  std::string error;
  if (!AtomicFile::Write(path, id + "\n", error)) {
    Log::Error("cannot keep the device id: " + error);
  }
  return id;
}

}  // namespace cp
