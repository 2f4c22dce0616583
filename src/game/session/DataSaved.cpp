#include "game/session/DataSaved.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace catpack {
namespace {

// A whole number of any size without decimals, e.g. "1523".
std::string WholeNumber(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", double(value));
  return text;
}

}  // namespace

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
  newHighScore = std::floor(highestScore);
  if (highestScoreText) highestScoreText->text = WholeNumber(newHighScore) + "m";
}

}  // namespace catpack
