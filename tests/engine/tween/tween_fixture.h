#pragma once
// A fresh runtime per test and one float to tween, stepped in frames whose length is exact
// in binary, so times add up exactly.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace TweenTesting {

inline constexpr float Frame = 0.125f;

/// Names each row of a table by its `name` field.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

class TweenFixture : public ::testing::Test {
 protected:
  /// `value` to `end` over `duration` seconds, linear unless told otherwise.
  Engine::Tween TweenValue(float end, float duration, Engine::Ease ease = Engine::Ease::Linear) {
    return Engine::Tween::To([this] { return value; },
                             [this](float v) {
                               value = v;
                               ++writes;
                             },
                             end, duration)
        .SetEase(ease);
  }
  void Run(float seconds) { runtime.RunSeconds(seconds, Frame); }

  Engine::Runtime runtime;
  float value = 0.0f;
  int writes = 0;
};

}  // namespace TweenTesting
