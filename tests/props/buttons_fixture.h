#pragma once

// A prop group for Buttons tests: every configured reference filled with an object under
// "/prop", and presses by control name that return what they changed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "props/buttons.h"
#include "support/test_world.h"
#include "support/wire.h"

namespace toyroom::testing {

class ButtonsTest : public ::testing::Test {
 protected:
  ButtonsTest() {
    prop = &world.Add("prop");
    prop->AddButton();
    close = &Part("close");
    close->AddAnimator();
    close->SetLocalRotation(30.0F);
    open = &Part("open");
    Animate = &Part("Animate");
    Animate->AddAnimator();
    popcorn = &Part("popcorn");
    btn1 = &Part("btn1");
    btn2 = &Part("btn2");
    dark = &Part("dark");
    for (int i = 0; i < 10; ++i)
      items.push_back(&Part("items" + std::to_string(i)));
    for (int i = 0; i < 5; ++i)
      toy1.push_back(&Part("toy1_" + std::to_string(i)));
    for (int i = 0; i < 5; ++i)
      toy2.push_back(&Part("toy2_" + std::to_string(i)));
    sound1 = &Part("sound1").AddSound();
    musical = &Part("musical").AddParticles();
    musical1 = &Part("musical1").AddParticles();
    buttons = &Wire(*prop);
    world.TakeTrace();
  }

  // A Buttons on `own` with every reference of the fixture.
  Buttons& Wire(scene::Object& own) {
    Buttons& b = world.Attach<Buttons>(own);
    testing::Wire(b, {{"close", close},
                      {"open", open},
                      {"Animate", Animate},
                      {"popcorn", popcorn},
                      {"btn1", btn1},
                      {"btn2", btn2},
                      {"dark", dark},
                      {"items", items},
                      {"toy1", toy1},
                      {"toy2", toy2},
                      {"sound1", sound1},
                      {"musical", musical},
                      {"musical1", musical1}});
    return b;
  }

  // Clicks a control of this name (at the scene root, so its path never clashes with the
  // prop's objects) and returns the trace of the press without its "press" line.
  std::vector<std::string> Press(const std::string& name) {
    return world.Press(name, *buttons, "OnBtnClick");
  }

  // The trace since the last look, without "press" lines.
  std::vector<std::string> Effects() { return world.TakeEffects(); }

  TestWorld world;
  scene::Object* prop = nullptr;
  scene::Object* close = nullptr;
  scene::Object* open = nullptr;
  scene::Object* Animate = nullptr;  // NOLINT(readability-identifier-naming)
  scene::Object* popcorn = nullptr;
  scene::Object* btn1 = nullptr;
  scene::Object* btn2 = nullptr;
  scene::Object* dark = nullptr;
  std::vector<scene::Object*> items;
  std::vector<scene::Object*> toy1;
  std::vector<scene::Object*> toy2;
  scene::Sound* sound1 = nullptr;
  scene::ParticleEffect* musical = nullptr;
  scene::ParticleEffect* musical1 = nullptr;
  Buttons* buttons = nullptr;

 private:
  scene::Object& Part(const std::string& name) { return world.Add(name, *prop); }
};

using Lines = std::vector<std::string>;

}  // namespace toyroom::testing
