#pragma once
#include "platform/core/Component.h"

namespace cp {
class Fields;
class Object;
}  // namespace cp

namespace catpack {

class TutorialScript;

// On the tutorial's canvas: shows `prompt` ("tap to continue") while the frozen course waits for the
// player's continue press, with a gentle pulse of its size in real time (the game's clock stands still
// then). Only shows, never acts: the press itself belongs to the tutorial script.
class ContinuePrompt : public cp::Component {
 public:
  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFrame() override;

  cp::Object* prompt = nullptr;

 private:
  const TutorialScript* script = nullptr;
};

}  // namespace catpack
