#include "platform/storage/StoredSettings.h"

#include <cmath>

namespace cp {

StoredSettings::StoredSettings() {
  spare.reserve(kSpareEntries);
  Entries maker;
  while (spare.size() < kSpareEntries) {
    auto entry = maker.extract(maker.emplace(std::string(kSpareKeyRoom, ' '), 0).first);
    entry.key().clear();  // keeps its room
    spare.push_back(std::move(entry));
  }
}

int StoredSettings::GetInt(std::string_view key) const {
  auto it = entries.find(key);
  if (it == entries.end()) return 0;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : 0;
}

float StoredSettings::GetFloat(std::string_view key) const {
  auto it = entries.find(key);
  if (it == entries.end()) return 0.0f;
  if (const float* value = std::get_if<float>(&it->second)) return *value;
  // A whole number where a float is read (an older or hand-edited file): that number, rounded up where a
  // float cannot hold it, so a best score read this way is never lowered.
  const int whole = std::get<int>(it->second);
  const float number = float(whole);
  return double(number) < double(whole) ? std::nextafter(number, INFINITY) : number;
}

void StoredSettings::Set(std::string_view key, StoredValue value) {
  auto it = entries.find(key);
  if (it == entries.end()) {
    it = Insert(key, value);
  } else {
    it->second = value;
  }
  Save(it->first, value);
  if (writeObserver) writeObserver(it->first, value);
}

StoredSettings::Entries::iterator StoredSettings::Insert(std::string_view key, StoredValue value) {
  if (spare.empty()) return entries.emplace(std::string(key), value).first;
  auto entry = std::move(spare.back());
  spare.pop_back();
  entry.key().assign(key);
  entry.mapped() = value;
  return entries.insert(std::move(entry)).position;
}

}  // namespace cp
