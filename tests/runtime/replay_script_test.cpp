/*
 * Feeds script text to the replay parser and compares the whole error message, so the wording, the
 * quoted value and the line number are all pinned; no script is run.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/tools/replay.h"

namespace toyroom {
namespace {

// Turns the parser's exception into a string the tests can compare. Only ReplayError is caught, so
// an exception of another type fails the test.
std::string ParseFault(const std::string& text) {
  try {
    runtime::ParseReplay(text, "story.replay");
  } catch (const runtime::ReplayError& error) {
    return error.message;
  }
  return "no fault";
}

TEST(ReplayScriptTest, NumbersBeyondWhatAScriptCanMeanAreRefusedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"scene title\ndrag /a to 1 2 over 1e9",
       "story.replay:2: the seconds must be 0 to 3600, found \"1e9\""},
      {"wait 3601", "story.replay:1: the seconds must be 0 to 3600, found \"3601\""},
      {"wait -1", "story.replay:1: the seconds must be 0 to 3600, found \"-1\""},
      {"\n\ndown 10 10 1e12",
       "story.replay:3: the finger must be a whole number 0 to 10, found \"1e12\""},
      {"up 10 10 1.5", "story.replay:1: the finger must be a whole number 0 to 10, found \"1.5\""},
      {"move 10 10 -1", "story.replay:1: the finger must be a whole number 0 to 10, found \"-1\""},
      {"tap 1e300 5", "story.replay:1: x must be -10000 to 10000, found \"1e300\""},
      {"drag a to 5 -20000", "story.replay:1: y must be -10000 to 10000, found \"-20000\""},
      {"tap nan 5", "story.replay:1: expected a number for x, found \"nan\""},
  };
  for (const auto& [script, fault] : cases)
    EXPECT_EQ(ParseFault(script), fault) << script;
  // The limits themselves are accepted: 3600 seconds, finger 10 and a wait of 0.
  EXPECT_EQ(ParseFault("drag a to -600 1100 over 3600\ndown 0 0 10\nwait 0"), "no fault");
}

TEST(ReplayScriptTest, AScriptPastTheSizeLimitIsRefusedAtTheLineThatCrossesIt) {
  std::string script;
  while (script.size() <= (4U << 20U))
    script += "wait 0.5\n";
  const std::string lines = std::to_string((4U << 20U) / 9 + 1);
  EXPECT_EQ(ParseFault(script),
            "story.replay:" + lines + ": the script goes on past 4194304 bytes");
}

}  // namespace
}  // namespace toyroom
