#pragma once
#include "platform/core/Component.h"

namespace cp {
class Fields;
}

namespace catpack {

// The home screen: starts runs, keeps the interstitial timer running while the player is here, and reports
// each arrival on the home screen once.
class HomeScene : public cp::Component {
 public:
  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // The play button.
  void PlayButton();
};

}  // namespace catpack
