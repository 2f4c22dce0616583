#pragma once

namespace catpack {

// `catpack sim SCENARIO.json [--trace OUT.jsonl]`: plays the scenario headless and writes its trace to the
// file, or to standard output. Returns the exit code: 0, or 1 for a bad scenario or content; throws
// UsageError for a refused command line. `argv` starts after the command word.
int SimCommand(int argc, char** argv);
const char* SimHelp();

}  // namespace catpack
