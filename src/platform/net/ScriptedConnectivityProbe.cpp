/*
 * Counts each start and delivers the result configured at that moment.
 */
#include "platform/net/ScriptedConnectivityProbe.h"

namespace cp {

void ScriptedConnectivityProbe::Start(ResultHandler onResult) {
  ++startCount;
  Deliver(std::move(onResult), result);
}

}  // namespace cp
