#pragma once
#include <cstdint>

#include "platform/json/JsonFields.h"

namespace catpack {

// Interstitial pacing values from remote configuration; all 0 until read.
struct InterstitialConfig {
  int32_t is_first_show_game = 0;
  int32_t is_show_after_game = 0;
  int32_t time_interval = 0;

  static void Describe(cp::JsonFields<InterstitialConfig>& fields) {
    fields.Add("is_first_show_game", &InterstitialConfig::is_first_show_game)
        .Add("is_show_after_game", &InterstitialConfig::is_show_after_game)
        .Add("time_interval", &InterstitialConfig::time_interval);
  }
};

}  // namespace catpack
