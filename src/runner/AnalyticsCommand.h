#pragma once

namespace catpack {

// `catpack analytics [--data-dir DIR]`: lists and counts the analytics events, user properties, user id and
// attribution tokens stored in the data directory's service database. `argv` starts after the command word.
int AnalyticsCommand(int argc, char** argv);

}  // namespace catpack
