#include "game/ui/GameOverScore.h"

#include <algorithm>

#include "game/SceneLookup.h"
#include "game/WholeNumberText.h"
#include "game/session/GameSettings.h"
#include "platform/content/Fields.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace catpack {
void GameOverScore::Describe(cp::Fields& fields) {
  fields.Add("distanceValue", &GameOverScore::distanceValue);
  fields.Add("bestValue", &GameOverScore::bestValue);
  fields.Add("newBestMark", &GameOverScore::newBestMark);
}

void GameOverScore::OnCreate() {
  gameSettings = FindComponentNamed<GameSettings>(GetObject(), "GameSettings");
}

// Runs while the panel is up, which is after the run's end has read and written the records.
void GameOverScore::OnFrame() {
  if (!gameSettings) return;
  // A new best is the run's own score; otherwise the best is the one stored before the run.
  isNewBest = gameSettings->newHighestScore > 0;
  if (distanceValue) distanceValue->text = WholeNumberText(gameSettings->currentScore);
  if (bestValue)
    bestValue->text =
        WholeNumberText(std::max(gameSettings->currentHighestScore, gameSettings->newHighestScore));
  if (newBestMark) newBestMark->SetActive(isNewBest);
}

}  // namespace catpack
