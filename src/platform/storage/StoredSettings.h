#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cp {

// One stored value: an int key and a float key are different things, as in the engine's key-value store.
using StoredValue = std::variant<int, float>;

// The key-value store of ints and floats that survives restarts. Reading an absent key, or a float key as an
// int, gives 0; an int key read as a float gives its number (never less). Main thread only.
class StoredSettings {
 public:
  using Entries = std::map<std::string, StoredValue, std::less<>>;
  // Called after every write, with the value as written (also when it equals the old one).
  using WriteObserver = std::function<void(const std::string& key, StoredValue value)>;

  StoredSettings();
  virtual ~StoredSettings() = default;

  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  bool HasKey(std::string_view key) const { return entries.find(key) != entries.end(); }

  // Every key with its value, sorted by key (for traces and inspection).
  const Entries& All() const { return entries; }

  void SetWriteObserver(WriteObserver observer) { writeObserver = std::move(observer); }

 protected:
  // Makes the write of `key` (now in the entries) durable; runs after each write, before the observer hears
  // of it.
  virtual void Save(const std::string& key, StoredValue value) = 0;
  Entries& MutableEntries() { return entries; }

 private:
  void Set(std::string_view key, StoredValue value);

  // Entries made ahead, with room in their keys, for the first writes of new keys: a game writes a few keys
  // for the first time in play (a first best score), and that takes no heap memory.
  static constexpr std::size_t kSpareEntries = 16;
  static constexpr std::size_t kSpareKeyRoom = 48;
  Entries::iterator Insert(std::string_view key, StoredValue value);

  Entries entries;
  std::vector<Entries::node_type> spare;
  WriteObserver writeObserver;
};

}  // namespace cp
