#pragma once
#include "platform/core/Component.h"

namespace cp {
class Fields;
class Object;
class Text;
}  // namespace cp

namespace catpack {

class GameSettings;

// The game-over panel's score: the run's distance, the best, and the new-best mark, which is shown when the
// run set a new best. `isNewBest` is the moment to celebrate: it turns true on the first frame the panel is
// up after such a run.
class GameOverScore : public cp::Component {
 public:
  cp::Text* distanceValue = nullptr;
  cp::Text* bestValue = nullptr;
  cp::Object* newBestMark = nullptr;
  bool isNewBest = false;
  GameSettings* gameSettings = nullptr;  // looked up at creation: "GameSettings"

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace catpack
