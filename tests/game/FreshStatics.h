#pragma once
#include "runner/SessionStatics.h"

namespace catpack::testing {

// Every static of the session and the services as a fresh process has them: kept while the test program
// starts, before any test has run.
inline const SessionStatics freshStatics;

// Puts every static back to a fresh process's values: each test that calls it is a new app start.
inline void ResetProcessStatics() {
  freshStatics.Restore();
}

}  // namespace catpack::testing
