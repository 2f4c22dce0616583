#pragma once
#include "platform/storage/StoredSettings.h"

namespace cp {

// Stored settings that live only as long as the object: headless runs and tests.
class MemoryStoredSettings : public StoredSettings {
 public:
  MemoryStoredSettings() = default;
  explicit MemoryStoredSettings(const Entries& seed);

  // Puts a value in place before the run starts: no observer call.
  void Seed(std::string_view key, StoredValue value);

 protected:
  void Save(const std::string&, StoredValue) override {}
};

}  // namespace cp
