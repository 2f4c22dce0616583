#pragma once

namespace catpack {

// `catpack preview --part NAME --out FILE.png`: the level part drawn with its objects, its length and its
// end marker, as the game's window would draw it. `argv` starts after the command word. Returns 0, or 1
// when the picture cannot be made; throws UsageError for a refused command line.
int PreviewCommand(int argc, char** argv);
const char* PreviewHelp();

}  // namespace catpack
