#include "game/tutorial/ContinuePrompt.h"

#include <cmath>
#include <numbers>

#include "game/tutorial/TutorialScript.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"

namespace catpack {
namespace {

constexpr double kPulseSeconds = 1.4;
constexpr float kPulseAmount = 0.06f;

}  // namespace

void ContinuePrompt::Describe(cp::Fields& fields) {
  fields.Add("prompt", &ContinuePrompt::prompt);
}

void ContinuePrompt::OnCreate() {
  // The script sits on the tutorial level part, which also carries this canvas and goes with it.
  for (const cp::Object* up = GetObject().Parent(); up && !script; up = up->Parent())
    script = up->Get<TutorialScript>();
}

void ContinuePrompt::OnFrame() {
  if (!prompt) return;
  const bool waiting = script && script->CanContinue();
  prompt->SetActive(waiting);
  if (!waiting) return;
  const double phase = GetWorld().clock.realTime / kPulseSeconds * 2 * std::numbers::pi;
  const float scale = 1 + kPulseAmount * float(std::sin(phase));
  prompt->SetLocalScale({scale, scale, 1});
}

}  // namespace catpack
