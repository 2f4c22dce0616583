#pragma once

namespace cp {

// The keys the game reads. Frontends map their own key codes to these.
enum class Key { Space, Escape };

}  // namespace cp
