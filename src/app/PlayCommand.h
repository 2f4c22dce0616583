#pragma once

namespace catpack {

// `catpack play [options]`: the game in a desktop window (see PlayOptions::Usage). `argv` is the whole
// command line, as main has it: argv[0] the program, argv[1] "play", then the options. Returns the process
// exit code: 0, 1 when the window or the game cannot start (no display, a bad scenario), 2 for bad arguments.
int PlayCommand(int argc, char** argv);

}  // namespace catpack
