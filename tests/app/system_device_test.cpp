/*
 * Checks how SystemDevice handles links, gated actions, reachability and screen requests. A
 * request made with the gate on waits until the gate is answered and Update is called; only then
 * does the action run or get dropped. The fixture replaces the real link opener with one that
 * records URLs, so tests compare two records: what was opened, and what the trace says in which
 * order.
 */
#include "app/system_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/trace.h"

namespace toyroom::app {
namespace {

constexpr const char* kUrl = "https://store.example.com/details?id=com.example.toyroom";

class SystemDeviceTest : public ::testing::Test {
 protected:
  // Replaces any earlier device, so a test can call it again with other settings. The opener
  // belongs to the device and has to be set each time, while the trace and the opened list carry
  // on.
  void Make(DeviceSettings settings) {
    device = std::make_unique<SystemDevice>(settings, trace, 3);
    device->SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void SetUp() override { Make({}); }
  // Answers the gate as a user would, by pressing keys. A question of 42 is typed as 4 (42 / 10)
  // and then 2 (42 % 10); the number has to be below 100 for this to work.
  void PassGate() {
    ParentalGate& gate = device->gate();
    const std::int32_t asked = gate.question();
    for (const std::int32_t digit : {asked / 10, asked % 10}) {
      for (const ParentalGate::Key& key : ParentalGate::Keys()) {
        if (key.digit != digit) continue;
        gate.PointerDown(0, key.rect.centerX(), key.rect.centerY());
        // The finger is lifted before the next digit, so each digit is a press of its own.
        gate.PointerUp(0);
      }
    }
    // The keys alone run nothing: the device acts on the gate's result in Update.
    device->Update();
  }

  // Declared before the device that is given it, so it is destroyed after it.
  runtime::Trace trace;
  std::unique_ptr<SystemDevice> device;
  std::vector<std::string> opened;
};

TEST_F(SystemDeviceTest, ALinkWaitsBehindTheGateAndOpensOnceItIsPassed) {
  device->OpenUrl(kUrl);
  EXPECT_TRUE(device->gate().open());
  device->Update();
  EXPECT_TRUE(opened.empty());
  PassGate();
  EXPECT_EQ(opened, std::vector<std::string>{kUrl});
  // The request is recorded when it is made, so its line stands before the gate's.
  EXPECT_EQ(trace.Texts(),
            (std::vector<std::string>{std::string("device open ") + kUrl, "device gate passed"}));
}

TEST_F(SystemDeviceTest, ARefusedGateOpensNothingAndTheRequestIsStillRecorded) {
  device->OpenUrl(kUrl);
  // One press at this point, without a release, is enough to refuse the gate.
  device->gate().PointerDown(0, 10.0F, 10.0F);
  device->Update();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(trace.Texts(),
            (std::vector<std::string>{std::string("device open ") + kUrl, "device gate refused"}));
  // The dropped link does not come back with a later pass.
  device->gate().Open();
  PassGate();
  EXPECT_TRUE(opened.empty()) << "nothing was waiting";
}

TEST_F(SystemDeviceTest, WhatWaitsBehindTheGateRunsOnceItIsPassedAndTheLatestRequestWins) {
  int corners = 0;
  device->OpenUrl(kUrl);
  // The label becomes a trace line of its own. Both requests are recorded, although only the
  // second one runs and the gate is passed once.
  device->BehindGate("parents' corner", [&] { ++corners; });
  PassGate();
  EXPECT_EQ(corners, 1);
  EXPECT_TRUE(opened.empty()) << "the link asked first was replaced";
  EXPECT_EQ(trace.Texts(),
            (std::vector<std::string>{std::string("device open ") + kUrl, "device parents' corner",
                                      "device gate passed"}));
  // Past the gate already, a grown-up's link opens at once and is still recorded.
  device->OpenUrlAtOnce(kUrl);
  EXPECT_FALSE(device->gate().open());
  EXPECT_EQ(opened, std::vector<std::string>{kUrl});
  EXPECT_EQ(trace.Texts().back(), std::string("device open ") + kUrl);
}

TEST_F(SystemDeviceTest, WithTheGateOffALinkOpensAtOnce) {
  DeviceSettings settings;
  settings.parentalGate = false;
  Make(settings);
  device->OpenUrl(kUrl);
  EXPECT_FALSE(device->gate().open());
  EXPECT_EQ(opened, std::vector<std::string>{kUrl});
}

TEST_F(SystemDeviceTest, ReachabilityFollowsTheSettingOrTheSystem) {
  struct Case {
    NetworkMode mode;
    scene::Reachability system;
    scene::Reachability expected;
  };
  using R = scene::Reachability;
  // With kSystem the reader's answer comes through unchanged. The other two modes are paired with
  // a system answer that contradicts them, to show that the setting wins.
  const Case cases[] = {
      {NetworkMode::kSystem, R::kViaCarrierData, R::kViaCarrierData},
      {NetworkMode::kSystem, R::kNotReachable, R::kNotReachable},
      {NetworkMode::kOnline, R::kNotReachable, R::kViaLocalArea},
      {NetworkMode::kOffline, R::kViaLocalArea, R::kNotReachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    DeviceSettings settings;
    settings.network = c.mode;
    Make(settings);
    device->SetReachabilityReader([&c] { return c.system; });
    EXPECT_EQ(device->internetReachability(), c.expected);
  }
}

TEST_F(SystemDeviceTest, ScreenRequestsReachTheWindowAndTheTrace) {
  std::vector<std::string> asked;
  device->SetScreenSetter([&](std::int32_t width, std::int32_t height, bool full) {
    asked.push_back(std::to_string(width) + "x" + std::to_string(height) + (full ? " full" : ""));
  });
  device->SetResolution(1280, 720, true);
  EXPECT_EQ(asked, std::vector<std::string>{"1280x720 full"});
  // The trace has its own wording, "fullscreen"; the " full" above comes from this test's setter.
  EXPECT_EQ(trace.Texts(), std::vector<std::string>{"device resolution 1280x720 fullscreen"});
}

}  // namespace
}  // namespace toyroom::app
