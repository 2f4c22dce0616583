#pragma once

namespace cp {
class World;
}

namespace catpack {

// The sounds and music calls shared by the panels and the buttons that leave a run. Each does nothing when
// the manager it needs is not in the world (a bare scene in a test), instead of failing.

// The button effect at volume scale 1, when effects are on.
void PlayButtonSound();
// The music after its switch.
void PlayMusic();
// Pauses the music source itself (the global pause does not hold it).
void PauseMusicSource();
// The global audio pause that holds every source not set to ignore it.
void SetGlobalAudioPause(cp::World& world, bool paused);

}  // namespace catpack
