#pragma once

namespace catpack {

// Registers the cat and pack components under their class names.
void RegisterPlayerComponents();

}  // namespace catpack
