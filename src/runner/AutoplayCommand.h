#pragma once

namespace catpack {

// `catpack autoplay [options]` (see AutoplayHelp): the bot plays N headless runs (seeds S, S+1, ...) and
// prints a table of each run's distance, coins, fish, largest pack and why each cat was lost. With --part,
// each run checks that the level part NAME is passable, and the exit code says whether every run passed.
// `argv` starts after the command word. Throws UsageError for a refused command line.
int AutoplayCommand(int argc, char** argv);
const char* AutoplayHelp();

}  // namespace catpack
