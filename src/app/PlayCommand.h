#pragma once

namespace catpack {

// `catpack play [options]`: the game in a desktop window (see PlayHelp). `argv` starts after the command
// word. Returns the process exit code: 0, or 1 when the window or the game cannot start (no display, a bad
// scenario) or a screenshot could not be taken; throws UsageError for a refused command line.
int PlayCommand(int argc, char** argv);
const char* PlayHelp();

}  // namespace catpack
