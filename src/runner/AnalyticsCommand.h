#pragma once

namespace catpack {

// `catpack analytics [--data-dir DIR]`: lists and counts the analytics events, user properties, user id and
// attribution tokens stored in the data directory's service database. `argv` starts after the command word.
// Throws UsageError for a refused command line.
int AnalyticsCommand(int argc, char** argv);
const char* AnalyticsHelp();

}  // namespace catpack
