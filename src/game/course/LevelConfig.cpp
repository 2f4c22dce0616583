/*
 * Copies a level record field by field. The list is kept by hand: a field added to the class but
 * not here would stay 0 in every copy-constructed record, while the defaulted assignment would
 * still carry it over.
 */
#include "game/course/LevelConfig.h"

namespace catpack {

LevelConfig::LevelConfig(const LevelConfig& LC)
    : id(LC.id),
      coin(LC.coin),
      fish(LC.fish),
      ground(LC.ground),
      hole(LC.hole),
      bighole(LC.bighole),
      bomb(LC.bomb),
      drone(LC.drone),
      onescooter(LC.onescooter),
      twoscooter(LC.twoscooter),
      catbox(LC.catbox),
      catbin(LC.catbin),
      catcage(LC.catcage),
      barrier(LC.barrier),
      tube(LC.tube),
      scaffolding(LC.scaffolding),
      crane(LC.crane),
      longcrane(LC.longcrane) {}

}  // namespace catpack
