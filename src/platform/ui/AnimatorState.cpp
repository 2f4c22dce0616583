/*
 * Registers a state's content fields, with the easing names taken from the Easing module instead
 * of a second list kept here.
 */
#include "platform/ui/AnimatorState.h"

#include "platform/content/Fields.h"

namespace cp {
namespace {

std::vector<std::pair<std::string, Ease>> EaseNames() {
  std::vector<std::pair<std::string, Ease>> names;
  // Relies on the enum values running without gaps from Linear to InOutBounce; an easing outside
  // that span gets no name.
  for (int i = int(Ease::Linear); i <= int(Ease::InOutBounce); ++i)
    names.emplace_back(std::string(Easing::Name(Ease(i))), Ease(i));
  return names;
}

}  // namespace

void AnimatorState::Describe(Fields& fields) {
  fields.Add("name", &AnimatorState::name);
  fields.Add("trigger", &AnimatorState::trigger);
  fields.Add("move", &AnimatorState::move);
  fields.Add("position", &AnimatorState::position);
  fields.Add("duration", &AnimatorState::duration);
  fields.Enum("ease", &AnimatorState::ease, EaseNames());
}

}  // namespace cp
