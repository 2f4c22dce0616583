#pragma once

namespace cp {
class ContentLibrary;
class World;
struct PlatformParts;
}  // namespace cp

namespace catpack {

// Sets the game up on a world, whichever platform serves it: points the resource root at the content's
// folder, wires the platform's parts, registers every platform and game component, adds the clips the
// content names (assets/audio/clips.json), sets the physics layers and makes the game's scenes buildable
// from `content`. Call it before the first scene loads; `content` must outlive the world's objects. Throws
// cp::ContentError for a bad clips file.
void SetUpGame(cp::World& world, cp::ContentLibrary& content, const cp::PlatformParts& parts);

}  // namespace catpack
