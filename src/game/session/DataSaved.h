#pragma once
#include "platform/core/Component.h"

namespace cp {
class Fields;
class Text;
}  // namespace cp

namespace catpack {

// The best score on the home screen. On each visit it also resets the base that the next run's score must
// beat to the stored best.
class DataSaved : public cp::Component {
 public:
  cp::Text* highestScoreText = nullptr;
  float highestScore = 0;
  float newHighScore = 0;

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace catpack
