// The browser build reads no URL: a request would leave the page's origin, and without threads it could not
// wait for the answer. The bundled file is the source there.
#include "platform/services/RemoteSource.h"

namespace cp {

RemoteSource::Result RemoteSource::ReadUrl() {
  return Failure(location, "URLs are not read in the browser build; name a file below the assets instead");
}

}  // namespace cp
