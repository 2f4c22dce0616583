#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/course/LevelConfig.h"
#include "platform/core/Component.h"

namespace cp {
class Fields;
}

namespace catpack {

// Holds the level table read from the "LevelData" text resource of the world's content, one record per
// data row.
class LoadExcel : public cp::Component {
 public:
  // The level table's columns, in the order of the record's fields and of AddLevel's arguments.
  static constexpr std::array<const char*, 18> kColumns = {
      "id",         "coin",   "fish",   "ground",  "hole",    "bighole", "bomb",        "drone", "onescooter",
      "twoscooter", "catbox", "catbin", "catcage", "barrier", "tube",    "scaffolding", "crane", "longcrane"};

  // The table's load is offered as an editor action; the blank record has no editable fields.
  static void Describe(cp::Fields& fields);

  LevelConfig blankLevelConfig = LevelConfig::Empty();
  std::vector<LevelConfig> levelDatabase;

  // Rebuilds levelDatabase from "LevelData". A row lacking a column, or with a value that is not a 32-bit
  // integer, stops the load with an error logged; the records before it stay.
  void LoadLevelData();

 private:
  void AddLevel(int32_t id, int32_t coin, int32_t fish, int32_t ground, int32_t hole, int32_t bighole,
                int32_t bomb, int32_t drone, int32_t onescooter, int32_t twoscooter, int32_t catbox,
                int32_t catbin, int32_t catcage, int32_t barrier, int32_t tube, int32_t scaffolding,
                int32_t crane, int32_t longcrane);
};

}  // namespace catpack
