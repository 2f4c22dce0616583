#include "platform/storage/StoredSettings.h"

namespace cp {

int StoredSettings::GetInt(std::string_view key) const {
  auto it = entries.find(key);
  if (it == entries.end()) return 0;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : 0;
}

float StoredSettings::GetFloat(std::string_view key) const {
  auto it = entries.find(key);
  if (it == entries.end()) return 0.0f;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : 0.0f;
}

void StoredSettings::Set(std::string_view key, StoredValue value) {
  auto it = entries.find(key);
  if (it == entries.end()) {
    it = entries.emplace(std::string(key), value).first;
  } else {
    it->second = value;
  }
  Save();
  if (writeObserver) writeObserver(it->first, value);
}

}  // namespace cp
