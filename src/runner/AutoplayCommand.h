#pragma once

namespace catpack {

// `catpack autoplay [--runs N] [--seed S] [--part NAME] [--taps perfect|random]`: the bot plays N headless
// runs (seeds S, S+1, ...) and prints a table of each run's distance, coins, fish, largest pack and why each
// cat was lost. With --part, each run checks that the level part NAME is passable, and the exit code says
// whether every run passed. `argv` starts after the command word.
int AutoplayCommand(int argc, char** argv);

}  // namespace catpack
