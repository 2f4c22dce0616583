#include "game/WholeNumberText.h"

#include <cmath>
#include <cstdio>

namespace catpack {

std::string WholeNumberText(float value) {
  char text[64];  // the largest float has 39 digits
  std::snprintf(text, sizeof text, "%.0f", std::floor(double(value)));
  return text;
}

}  // namespace catpack
