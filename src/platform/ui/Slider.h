#pragma once
#include "platform/core/Component.h"

namespace cp {

class Fields;
class Image;

// A value between minValue and maxValue, shown by the fill amount of `fillImage` (if any). Values given
// beyond the range are held at its ends.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  Image* fillImage = nullptr;

  static void Describe(Fields& fields);
  void OnCreate() override;

  float Value() const { return value; }
  void SetValue(float newValue);
  void SetMinValue(float newMin);
  void SetMaxValue(float newMax);
  // Where the value lies in the range, 0 to 1.
  float NormalizedValue() const;

 private:
  void Refresh();
};

}  // namespace cp
