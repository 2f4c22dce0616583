/*
 * Runs a trigger-driven state machine that eases its object towards the current state's position.
 * SetTrigger just records a trigger and notifies the UI system; the state changes in Update, which
 * consumes recorded triggers and then moves the object. Triggers can be matched once the states
 * are collected, so OnCreate and SetTrigger both see to that first.
 */
#include "platform/ui/Animator.h"

#include <algorithm>

#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Easing.h"
#include "platform/ui/AnimatorState.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace cp {
namespace {

const std::string kNoState;

}  // namespace

void Animator::Describe(Fields& fields) {
  fields.Add("defaultState", &Animator::defaultState);
  fields.Enum("updateMode", &Animator::updateMode,
              {{"gameTime", UpdateMode::GameTime}, {"realTime", UpdateMode::RealTime}});
}

void Animator::OnCreate() {
  Collect();
  if (defaultState.empty()) return;
  if (const AnimatorState* start = FindState(defaultState))
    Enter(*start, true);
  else
    Log::Error(GetObject().name + "/Animator.defaultState: no state named \"" + defaultState + "\"");
}

// Runs once, for whichever caller comes first, so AnimatorState components added afterwards are
// not picked up.
void Animator::Collect() {
  if (collected) return;
  collected = true;
  rect = Get<RectTransform>();
  for (auto& component : GetObject().Components()) {
    auto* state = dynamic_cast<const AnimatorState*>(component.get());
    if (!state) continue;
    // A duplicate is logged yet still listed: lookup by name finds the first, while the later one
    // can be entered by a trigger of its own.
    if (FindState(state->name))
      Log::Error(GetObject().name + "/Animator: two states named \"" + state->name + "\"");
    states.push_back(state);
  }
}

Animator::~Animator() {
  Leave();
}

void Animator::OnActivated() {
  system = GetWorld().TryService<UiSystem>();
  if (system) system->Add(*this);
}

void Animator::OnDeactivated() {
  Leave();
}

void Animator::OnDestroyed() {
  Leave();
}

// Clearing the pointer makes a second call do nothing, as deactivation, destruction and the
// destructor all come here.
void Animator::Leave() {
  if (system) system->Remove(*this);
  system = nullptr;
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  for (const auto* state : states)
    if (state->name == name) return state;
  return nullptr;
}

bool Animator::HasTrigger(std::string_view trigger) const {
  return std::any_of(states.begin(), states.end(),
                     [&](const AnimatorState* s) { return s->trigger == trigger; });
}

void Animator::SetTrigger(std::string_view trigger) {
  Collect();  // the object may not have been active yet
  if (!HasTrigger(trigger)) {
    Log::Error(GetObject().name + "/Animator: no state has the trigger \"" + std::string(trigger) + "\"");
    return;
  }
  if (!IsTriggerSet(trigger)) setTriggers.emplace_back(trigger);
  if (auto* ui = GetWorld().TryService<UiSystem>()) ui->TriggerSet(*this, trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  std::erase(setTriggers, trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
  return std::find(setTriggers.begin(), setTriggers.end(), trigger) != setTriggers.end();
}

const std::string& Animator::CurrentState() const {
  return current ? current->name : kNoState;
}

bool Animator::IsMoving() const {
  return current && current->move && elapsed < current->duration;
}

void Animator::Update(float seconds) {
  // 1. Take the first set trigger that leads somewhere; triggers of the current state are used up.
  for (const AnimatorState* state : states) {
    if (state->trigger.empty() || !IsTriggerSet(state->trigger)) continue;
    // Cleared before the test for the current state, so such a trigger is used up without
    // restarting the motion. Triggers of states further down the list stay set for a later Update.
    ResetTrigger(state->trigger);
    if (state == current) continue;
    Enter(*state, false);
    break;
  }
  // 2. Ease towards the current state's position.
  if (!current || !current->move) return;
  elapsed += seconds;
  // With duration 0.5 and 0.1 s elapsed, progress is 0.2; a duration of 0 or below goes straight
  // to the end instead of dividing by zero.
  const float progress = current->duration > 0 ? std::min(1.0f, elapsed / current->duration) : 1.0f;
  const float eased = Easing::Evaluate(current->ease, progress);
  SetPlace(from + (current->position - from) * eased);
}

// The motion starts from wherever the object stands, so entering a state midway through another's
// motion causes no jump. An instant entry sets elapsed to the full duration, so IsMoving is false
// at once.
void Animator::Enter(const AnimatorState& state, bool instantly) {
  current = &state;
  from = Place();
  elapsed = instantly ? state.duration : 0;
  if (instantly && state.move) SetPlace(state.position);
}

Vec2 Animator::Place() const {
  return rect ? rect->anchoredPosition : GetObject().LocalPosition().XY();
}

void Animator::SetPlace(Vec2 place) {
  if (rect) {
    rect->anchoredPosition = place;
    return;
  }
  Object& object = GetObject();
  object.SetLocalPosition({place.x, place.y, object.LocalPosition().z});
}

}  // namespace cp
