/*
 * Keeps the pack as an ordered list whose first entry leads. Each frame, cats that fell or lagged
 * behind move to the destroy list, everything waiting there is destroyed, and only then do the
 * followers repeat the lead's jump. This order keeps jump routines from being started on a cat
 * just lost, and lets them use delays already derived for the new order. Spawned cats join at the
 * back after a delay and get their delay, place and pace from the same chain.
 */
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <utility>

#include "game/SceneLookup.h"
#include "game/audio/SFXManager.h"
#include "game/player/PlayerController.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"

namespace catpack {

namespace {

// Every cat in cloneList carries a PlayerController: the lead is taken only with one, and AddCat refuses a
// template without.
PlayerController& Cat(cp::Object* object) {
  return *object->Get<PlayerController>();
}

// Shadow width by pack size.
float ShadowWidth(std::size_t count) {
  // Tested from the largest size down, so the first match wins: 4 cats give 1, 5 to 8 give 2, and
  // 9 or more give 3.
  if (count >= 9) return 3;
  if (count >= 5) return 2;
  return 1;
}

}  // namespace

void PlayerManager::Describe(cp::Fields& f) {
  f.Add("catTemplates", &PlayerManager::catTemplates);
  f.Add("cloneList", &PlayerManager::cloneList);
  f.Add("cloneListToDestroy", &PlayerManager::cloneListToDestroy);
  f.Add("shadow", &PlayerManager::shadow);
  f.Add("paramOfT", &PlayerManager::paramOfT);
  f.Add("delayTimeToSpawn", &PlayerManager::delayTimeToSpawn);
}

void PlayerManager::OnCreate() {
  cloneListToDestroy.reserve(kLostCatsRoom);
  if (auto* lead = FindComponentNamed<PlayerController>(GetObject(), "Player"))
    cloneList.push_back(&lead->GetObject());
  if (!shadow) cp::Log::Error(GetObject().name + "/PlayerManager.shadow: not set");
}

void PlayerManager::OnFrame() {
  DropLostCats();
  DestroyDeadCats();
  RepeatLeadJump();
  if (cloneList.size() >= 2)
    for (cp::Object* cat : cloneList) Cat(cat).isRevived = false;
}

void PlayerManager::DropLostCats() {
  // The index is not stepped back after a removal: the cat that moves into place i waits a frame.
  for (std::size_t i = 0; i < cloneList.size(); ++i) {
    // Repeated on each pass because removing index 0 puts another cat in front, which then needs
    // the lead's values. Both calls read the front cat, so they need a list that is not empty,
    // which the loop condition ensures.
    ResetLead();
    PlaceShadow();
    cp::Object* cat = cloneList[i];
    const cp::Vec3 position = cat->Position();
    if (position.y < kLostBelowY || position.x < kLostLeftOfX) {
      // The cat changes lists in one step, so DestroyDeadCats, which runs next, finds it waiting
      // and no longer in the pack.
      cloneListToDestroy.push_back(cat);
      cloneList.erase(cloneList.begin() + std::ptrdiff_t(i));
    }
  }
}

void PlayerManager::ResetLead() {
  PlayerController& lead = Cat(cloneList.front());
  lead.t = 0;
  lead.playerSpeed = kLeadSpeed;
  lead.xPos = kLeadX;
}

void PlayerManager::PlaceShadow() {
  if (!shadow) return;
  const std::size_t count = cloneList.size();
  // One or two cats have the shadow under the lead; from three on it sits under the middle one,
  // index 2 in a pack of 5.
  cp::Object* under = count < 3 ? cloneList.front() : cloneList[count / 2];
  shadow->SetPosition({under->Position().x, shadow->Position().y, 0});
  shadow->SetLocalScale({ShadowWidth(count), 1, 1});
}

void PlayerManager::DestroyDeadCats() {
  // Entries stay in the list; those before `destroyedCount` are gone already and no longer point anywhere.
  for (; destroyedCount < cloneListToDestroy.size(); ++destroyedCount)
    GetWorld().Destroy(*std::exchange(cloneListToDestroy[destroyedCount], nullptr));
  // Handled entries are not removed, so after the first loss this lets every frame with cats left
  // through, and the chain is derived anew each time.
  if (cloneListToDestroy.empty() || cloneList.empty()) return;
  // A follower that has just moved to the front still has its negative delay. The chain builds on
  // this value, so it has to be zero first.
  Cat(cloneList.front()).t = 0;
  DeriveChain();
}

void PlayerManager::RepeatLeadJump() {
  if (cloneList.empty() || !Cat(cloneList.front()).isJumping) return;
  for (std::size_t k = 1; k < cloneList.size(); ++k) {
    PlayerController& follower = Cat(cloneList[k]);
    if (!follower.isDead) follower.StartRoutine(follower.Jumping());
  }
}

void PlayerManager::DeriveChain() {
  // Each follower from the one in front, step by step in floats, as the formation has always been laid out.
  const float step = -0.1f / paramOfT;
  // With paramOfT 1 and the lead at t 0, x -8 and speed 3, the next two cats get -0.1, -8.75, 2.7
  // and -0.2, -9.5, 2.4. A paramOfT of 2 halves the delay step to -0.05.
  for (std::size_t k = 1; k < cloneList.size(); ++k) {
    const PlayerController& front = Cat(cloneList[k - 1]);
    PlayerController& follower = Cat(cloneList[k]);
    follower.t = front.t + step;
    follower.xPos = front.xPos - kPlaceSpacing;
    follower.playerSpeed = front.playerSpeed - kSpeedStep;
  }
}

const cp::Template* PlayerManager::ChooseTemplate() {
  if (catTemplates.empty()) {
    cp::Log::Error("PlayerManager: catTemplates is empty, no cat can be added");
    return nullptr;
  }
  // Every template but the last entry of the list, unless it is the only one.
  const int count = int(catTemplates.size());
  const int index = count > 1 ? GetWorld().random.Range(0, count - 1) : 0;
  return catTemplates[std::size_t(index)];
}

cp::Object* PlayerManager::AddCat(cp::Vec3 position) {
  const cp::Template* source = ChooseTemplate();
  if (!source) return nullptr;
  cp::Object& cat = GetWorld().Instantiate(*source, position);
  // Checked before the cat joins cloneList, because Cat() dereferences the controller without a
  // test.
  if (!cat.Get<PlayerController>()) {
    cp::Log::Error("PlayerManager: cat template \"" + source->Name() + "\" has no PlayerController");
    GetWorld().Destroy(cat);
    return nullptr;
  }
  cloneList.push_back(&cat);
  return &cat;
}

cp::Routine PlayerManager::SpawnCats(int count) {
  co_await cp::WaitGameSeconds(delayTimeToSpawn);
  if (SFXManager* sfx = SFXManager::sfxInstance) sfx->PlaySFX(sfx->catRescue, 0.5f);
  if (cloneList.empty()) co_return;
  // Read after the wait, since the last cat may have moved or changed by then. From x -9.5 the new
  // cats are placed at -10.25, then -11.
  cp::Vec3 behind = cloneList.back()->Position();
  for (int n = 0; n < count; ++n) {
    cp::Object* cat = AddCat({behind.x - kPlaceSpacing, behind.y, 0});
    if (!cat) break;
    behind = cat->Position();
  }
  DeriveChain();
}

cp::Routine PlayerManager::SpawnOneCat() {
  return SpawnCats(1);
}

cp::Routine PlayerManager::SpawnTwoCats() {
  return SpawnCats(2);
}

cp::Routine PlayerManager::SpawnThreeCats() {
  return SpawnCats(3);
}

void PlayerManager::ReviveCat() {
  if (!AddCat(kRevivePosition)) return;
  StartRoutine(IsRevied());
}

cp::Routine PlayerManager::IsRevied() {
  if (cloneList.empty()) co_return;
  // AddCat appends, so the front cat is the revived one when the pack was empty before.
  PlayerController& revived = Cat(cloneList.front());
  const cp::Ref<cp::Object> handle = revived.GetObject().Handle();
  revived.isRevived = true;
  co_await cp::WaitGameSeconds(kReviveImmunitySeconds);
  // The cat may have been destroyed during the wait, so the handle is tested before the pointer is
  // used. OnFrame clears the flag sooner once the pack has two cats.
  if (handle) revived.isRevived = false;
}

}  // namespace catpack
