#pragma once
#include <cstdint>

namespace catpack {

// One row of the level table: for a level id, one count per kind of course element.
class LevelConfig {
 public:
  LevelConfig(const LevelConfig& LC);
  LevelConfig& operator=(const LevelConfig&) = default;

  // The all-zero record an editor field holds before it is set.
  static LevelConfig Empty() { return LevelConfig(); }

  int32_t id = 0;
  int32_t coin = 0;
  int32_t fish = 0;
  int32_t ground = 0;
  int32_t hole = 0;
  int32_t bighole = 0;
  int32_t bomb = 0;
  int32_t drone = 0;
  int32_t onescooter = 0;
  int32_t twoscooter = 0;
  int32_t catbox = 0;
  int32_t catbin = 0;
  int32_t catcage = 0;
  int32_t barrier = 0;
  int32_t tube = 0;
  int32_t scaffolding = 0;
  int32_t crane = 0;
  int32_t longcrane = 0;

 private:
  LevelConfig() = default;
};

}  // namespace catpack
