/*
 * Keeps the value within its range and mirrors it to the fill image; the setters and OnCreate go
 * through Refresh, while writing the fields directly does not.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/content/Fields.h"
#include "platform/ui/Image.h"

namespace cp {

void Slider::Describe(Fields& fields) {
  fields.Add("minValue", &Slider::minValue);
  fields.Add("maxValue", &Slider::maxValue);
  fields.Add("value", &Slider::value);
  fields.Add("fillImage", &Slider::fillImage);
}

void Slider::OnCreate() {
  Refresh();
}

void Slider::SetValue(float newValue) {
  value = newValue;
  Refresh();
}

void Slider::SetMinValue(float newMin) {
  minValue = newMin;
  Refresh();
}

void Slider::SetMaxValue(float newMax) {
  maxValue = newMax;
  Refresh();
}

float Slider::NormalizedValue() const {
  if (maxValue <= minValue) return 0;
  return (value - minValue) / (maxValue - minValue);
}

void Slider::Refresh() {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. Lowering maxValue from 10 to 5 turns a value of 8 into 5 for good.
  value = std::clamp(value, minValue, std::max(minValue, maxValue));
  if (fillImage) fillImage->fillAmount = NormalizedValue();
}

}  // namespace cp
