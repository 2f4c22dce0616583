#pragma once
#include <functional>
#include <vector>

#include "runner/AutoplayRun.h"

namespace catpack {

class SessionStatics;

// A batch of autoplay runs on seeds seed, seed+1, ...: in this process, or spread over `jobs` worker
// processes (the game keeps session state in static fields, so runs cannot share a process at once). The
// results come back in seed order and are the same either way.
class AutoplayBatch {
 public:
  struct Options {
    long runs = 1;
    unsigned seed = 0;
    int jobs = 1;
    AutoplayRun::Options run;
  };
  // Told after each finished run: how many are done.
  using Progress = std::function<void(long done)>;

  // Throws std::runtime_error (cp::ContentError for bad content) from a run or a failed worker.
  static std::vector<AutoplayRun::Result> Play(const Options& options, const SessionStatics& statics,
                                               const Progress& progress);

 private:
  static std::vector<AutoplayRun::Result> PlayHere(const Options& options, const SessionStatics& statics,
                                                   const Progress& progress);
  static std::vector<AutoplayRun::Result> PlayInWorkers(const Options& options, const SessionStatics& statics,
                                                        const Progress& progress);
};

}  // namespace catpack
