#pragma once

namespace catpack {

// `catpack play [options]`: the game in a desktop window (see PlayHelp). `argv` starts after the command
// word. Returns the process exit code: 0, or 1 when the window cannot open (no display) or a screenshot
// could not be taken. Throws UsageError for a refused command line, and what stops the game from starting
// (a bad scenario) as any other exception: the command's caller reports both.
int PlayCommand(int argc, char** argv);
const char* PlayHelp();

}  // namespace catpack
