/*
 * Loads the stored best score at creation, copies it to the key that GameSettings::EndRun compares
 * a run against, and writes it to the label on the first frame.
 */
#include "game/session/DataSaved.h"

#include <cmath>

#include "game/WholeNumberText.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace catpack {
void DataSaved::Describe(cp::Fields& fields) {
  fields.Add("highestScoreText", &DataSaved::highestScoreText);
  fields.Add("highestScore", &DataSaved::highestScore);
  fields.Add("newHighScore", &DataSaved::newHighScore);
}

void DataSaved::OnCreate() {
  cp::StoredSettings& stored = GetWorld().Service<cp::StoredSettings>();
  highestScore = stored.GetFloat("HighestScore");
  stored.SetFloat("CurrentHighestScore", highestScore);
}

void DataSaved::OnFirstFrame() {
  // Rounded down, so a stored 523.7 is shown as 523.
  newHighScore = std::floor(highestScore);
  if (highestScoreText) highestScoreText->text = WholeNumberText(newHighScore) + "m";
}

}  // namespace catpack
