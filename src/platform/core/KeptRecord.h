#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace cp {

// What a recorder keeps of what it was told: the first `kept` entries, in memory reserved up front, and a
// count of all. A headless run that goes on for hours keeps what a test looks at and takes no heap memory
// per entry.
template <typename T>
class KeptRecord {
 public:
  explicit KeptRecord(std::size_t kept) : kept(kept) { entries.reserve(kept); }

  void Add(T entry) {
    ++count;
    if (entries.size() < kept) entries.push_back(std::move(entry));
  }
  void Clear() {
    entries.clear();
    count = 0;
  }

  // The entries kept, oldest first.
  const std::vector<T>& Entries() const { return entries; }
  // Every entry added, also those past the kept ones.
  std::size_t Count() const { return count; }

 private:
  std::size_t kept;
  std::size_t count = 0;
  std::vector<T> entries;
};

}  // namespace cp
