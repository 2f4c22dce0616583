#pragma once

namespace catpack {

// Registers the course components under their class names: LevelGenerator, LoadExcel, Ground, DeadTrigger,
// ParallaxBG, Asset, SpawnAssets, Railing and Obstacle.
void RegisterCourseComponents();

}  // namespace catpack
