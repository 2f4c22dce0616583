#pragma once

namespace catpack {

// Registers every component of the game with the content registry, under its class name.
void RegisterGameComponents();

}  // namespace catpack
