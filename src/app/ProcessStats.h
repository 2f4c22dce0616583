#pragma once

namespace catpack {

// What the process costs, from /proc (Linux); zero where it cannot be read.
class ProcessStats {
 public:
  // Resident memory now and at its peak, in mebibytes.
  static double ResidentMiB();
  static double PeakResidentMiB();
  // Seconds since the process started (10 ms steps).
  static double SecondsSinceStart();
};

}  // namespace catpack
