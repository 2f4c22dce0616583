/*
 * Changes the in-memory entries directly, outside the normal write path, so neither Save nor an
 * observer runs.
 */
#include "platform/storage/MemoryStoredSettings.h"

namespace cp {

MemoryStoredSettings::MemoryStoredSettings(const Entries& seed) {
  MutableEntries() = seed;
}

void MemoryStoredSettings::Seed(std::string_view key, StoredValue value) {
  MutableEntries().insert_or_assign(std::string(key), value);
}

}  // namespace cp
