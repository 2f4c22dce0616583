#include "game/objects/ContainerKind.h"

#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"

namespace catpack {

const ContainerKind ContainerKind::kCatbox{"Catbox",
                                           "CatboxHitText",
                                           &GameSettings::numberOfCatboxHit,
                                           3,
                                           "/3",
                                           1.3f,
                                           "+1",
                                           1,
                                           &PlayerManager::SpawnOneCat};
const ContainerKind ContainerKind::kCatbin{"Catbin",
                                           "CatbinHitText",
                                           &GameSettings::numberOfCatbinHit,
                                           6,
                                           "/6",
                                           1.5f,
                                           "+2",
                                           2,
                                           &PlayerManager::SpawnTwoCats};
const ContainerKind ContainerKind::kCatcage{"Catcage",
                                            "CatcageHitText",
                                            &GameSettings::numberOfCatcageHit,
                                            9,
                                            "/9",
                                            1.5f,
                                            "+3",
                                            3,
                                            &PlayerManager::SpawnThreeCats};

}  // namespace catpack
