// The `catpack` command: play (desktop window), sim (headless scenario), autoplay (bot), analytics.
#include <cstdio>
#include <string_view>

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
    std::fprintf(stderr, "catpack play: the desktop window is not built yet\n");
    return 1;
  }
  return Usage();
}
