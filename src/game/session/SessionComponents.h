#pragma once

namespace catpack {

// Registers the run session's components under their class names.
void RegisterSessionComponents();

}  // namespace catpack
