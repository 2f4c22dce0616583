#pragma once

namespace catpack {

// Registers the tutorial's components under their class names.
void RegisterTutorialComponents();

}  // namespace catpack
