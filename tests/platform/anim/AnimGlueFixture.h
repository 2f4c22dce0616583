#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "support/ErrorLog.h"

namespace cp {

// A world wired as a frontend wires it, with the shipped assets and the error log captured.
class AnimGlueTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  AnimationSystem system;
  Tweens tweens;
  ContentLibrary content{CATPACK_SOURCE_DIR "/assets"};
  World world;  // after the system: the world's objects go first
  test::ErrorLog log;

  AnimGlueTest() {
    world.AddSystem(system);
    world.Provide(content);
    world.Provide(system);
    world.Provide<Tweens>(tweens);
  }

  // An object whose SkeletonAnimation is created with these values, as a scene load would.
  SkeletonAnimation& Player(const std::string& name, const std::string& skeleton, bool useRealTime = false,
                            const std::string& startAnimation = "") {
    Object& object = world.BuildObject(name);
    auto& animation = object.Add<SkeletonAnimation>();
    animation.skeleton = skeleton;
    animation.useRealTime = useRealTime;
    animation.startAnimation = startAnimation;
    world.Adopt(object);
    return animation;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
};

}  // namespace cp
