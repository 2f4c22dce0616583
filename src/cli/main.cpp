// The `catpack` command: play (desktop window), sim (headless scenario), autoplay (bot), analytics.
#include <cstdio>
#include <string_view>

#if CATPACK_HAS_PLAY
#include "app/PlayCommand.h"
#endif
#include "runner/AnalyticsCommand.h"
#include "runner/AutoplayCommand.h"
#include "runner/SimCommand.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: catpack play [--data-dir DIR]\n"
               "       catpack sim SCENARIO.json [--trace OUT.jsonl]\n"
               "       catpack autoplay [--runs N] [--seed S] [--part NAME] [--taps perfect|random]\n"
               "       catpack analytics [--data-dir DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "play") {
#if CATPACK_HAS_PLAY
    return catpack::PlayCommand(argc, argv);
#else
    std::fprintf(stderr,
                 "catpack play: this build has no desktop window (configured with CATPACK_DESKTOP=OFF)\n");
    return 1;
#endif
  }
  if (command == "sim") return catpack::SimCommand(argc - 2, argv + 2);
  if (command == "autoplay") return catpack::AutoplayCommand(argc - 2, argv + 2);
  if (command == "analytics") return catpack::AnalyticsCommand(argc - 2, argv + 2);
  return Usage();
}
