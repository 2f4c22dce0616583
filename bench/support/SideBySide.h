#pragma once
// Times two loads against each other in one run: each turn runs a batch of the first, then a batch of the
// second, so that a load on the machine weighs on both alike.
#include <chrono>

namespace bench {

class SideBySide {
 public:
  static constexpr int kBatch = 20;

  template <class First, class Second>
  void Turn(First first, Second second) {
    const auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i) first();
    const auto middle = Clock::now();
    for (int i = 0; i < kBatch; ++i) second();
    firstTime += middle - start;
    secondTime += Clock::now() - middle;
    calls += kBatch;
  }

  // Nanoseconds per call of each, over every turn so far.
  double FirstNs() const { return PerCall(firstTime); }
  double SecondNs() const { return PerCall(secondTime); }

 private:
  using Clock = std::chrono::steady_clock;
  double PerCall(Clock::duration total) const {
    return std::chrono::duration<double, std::nano>(total).count() / double(calls);
  }

  Clock::duration firstTime{}, secondTime{};
  long calls = 0;
};

}  // namespace bench
