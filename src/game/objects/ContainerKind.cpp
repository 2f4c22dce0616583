/*
 * Holds the data rows that let one container class serve as box, bin and cage. The counter and the
 * release are member pointers, so shared code reaches the right GameSettings field and
 * PlayerManager routine through the row. Threshold and suffix have to change together, as do
 * release text and routine: 6 goes with "/6", and "+2" with SpawnTwoCats.
 */
#include "game/objects/ContainerKind.h"

#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"

namespace catpack {

const ContainerKind ContainerKind::kCatbox{
    .name = "Catbox",
    .hitTextName = "CatboxHitText",
    .counter = &GameSettings::numberOfCatboxHit,
    .threshold = 3,
    .counterSuffix = "/3",
    .breakTimeScale = 1.3f,
    .releaseText = "+1",
    .releaseTextSeconds = 1,
    .release = &PlayerManager::SpawnOneCat,
};
const ContainerKind ContainerKind::kCatbin{
    .name = "Catbin",
    .hitTextName = "CatbinHitText",
    .counter = &GameSettings::numberOfCatbinHit,
    .threshold = 6,
    .counterSuffix = "/6",
    .breakTimeScale = 1.5f,
    .releaseText = "+2",
    .releaseTextSeconds = 2,
    .release = &PlayerManager::SpawnTwoCats,
};
const ContainerKind ContainerKind::kCatcage{
    .name = "Catcage",
    .hitTextName = "CatcageHitText",
    .counter = &GameSettings::numberOfCatcageHit,
    .threshold = 9,
    .counterSuffix = "/9",
    .breakTimeScale = 1.5f,
    .releaseText = "+3",
    .releaseTextSeconds = 3,
    .release = &PlayerManager::SpawnThreeCats,
};

}  // namespace catpack
