/*
 * Reads event scripts, plays them against a game in fixed time steps, and prints object trees as
 * JSON. ParseReplay cuts the text into lines of words and refuses unknown commands, wrong word
 * counts and bad numbers of acting commands, so a script with such a mistake never starts.
 * ReplayRunner::Run then passes the lines in order to Execute, which sends input, steps the game
 * or hands a check to Expect. Mistakes and failed checks travel as ReplayError: ParseReplay lets
 * it out to its caller, while Run turns it into a returned message. Checks share the game's trace
 * and use it up as they go, so their order in a script matters.
 */
#include "runtime/tools/replay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "runtime/core/camera.h"
#include "runtime/core/clock.h"
#include "runtime/core/content_words.h"
#include "runtime/core/pointer_input.h"
#include "runtime/simulation/scene_simulation.h"

namespace toyroom::runtime {

namespace {

using scene::Object;

// Both limits are allowed counts. A drag of 5 words has no time and one of 7 ends in "over
// SECONDS"; 6 words pass this table and are refused by Execute.
struct CommandShape {
  std::string_view name;
  std::size_t minWords;  // the command included
  std::size_t maxWords;
};

// Every command with the words it takes.
constexpr std::array<CommandShape, 15> kCommands{{
    {"scene", 2, 2},
    {"press", 2, 2},
    {"tap", 3, 3},
    {"drag", 5, 7},
    {"down", 3, 4},
    {"move", 3, 4},
    {"up", 3, 4},
    {"wait", 2, 2},
    {"online", 1, 1},
    {"offline", 1, 1},
    {"background", 1, 1},
    {"foreground", 1, 1},
    {"expect", 3, 8},
    {"dump", 1, 2},
    {"screenshot", 2, 2},
}};

// The message carries no place; ParseReplay and Run put the file and line in front. Since it never
// returns, a function such as FindPressable can end with it.
[[noreturn]] void Fail(const std::string& message) {
  throw ReplayError{message};
}

// A blank or comment line gives no words. A # starts a comment only where a word would begin, so
// a#b is one word. On an open quote the words before it are returned and the flag is set, which
// the caller must test first.
std::vector<std::string> SplitWords(std::string_view text, bool& unterminated) {
  std::vector<std::string> words;
  std::size_t i = 0;
  unterminated = false;
  while (i < text.size()) {
    // The carriage return counts as a blank, so scripts with Windows line ends read the same.
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
      ++i;
      continue;
    }
    if (text[i] == '#') break;
    std::string word;
    if (text[i] == '"') {
      // Inside quotes a backslash takes the next character as it is: \" is a quote, \\ a
      // backslash, so a trace line that quotes a name can be expected word for word.
      bool closed = false;
      for (++i; i < text.size(); ++i) {
        if (text[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        // A backslash at the very end has nothing to take and is kept itself; the quote is then
        // reported as open.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        word += text[i];
      }
      if (!closed) {
        unterminated = true;
        return words;
      }
    } else {
      // Inside an unquoted word, quotes and backslashes are ordinary characters.
      while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') {
        word += text[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

// Every number a script gives is bounded, so no line asks for more frames, fingers or
// distance than a test can mean, and no value is beyond what a float holds.
struct NumberRange {
  // Both bounds are themselves allowed values.
  double min;
  double max;
  bool whole;
};

// Points on the screen, with room for drags far past its edges.
constexpr NumberRange kCoordinate{-10000, 10000, false};
// As long as a wait may be, drags included.
constexpr NumberRange kSeconds{0, 3600, false};
// The mouse is 0, each touching finger has its own number.
constexpr NumberRange kFinger{0, 10, true};
// Anything else: expected positions, scales, counts and tolerances.
constexpr NumberRange kAnyNumber{-1e6, 1e6, false};

// One row for each number a command takes. The same rows serve the check in ParseReplay and the
// reading in Execute, so the two cannot disagree on a limit.
struct NumberWord {
  std::string_view command;
  std::size_t at;  // the command is word 0
  std::string_view what;
  NumberRange range;
};

// The numbers of the commands that act, checked before anything runs.
constexpr std::array<NumberWord, 15> kNumberWords{{
    {"tap", 1, "x", kCoordinate},
    {"tap", 2, "y", kCoordinate},
    {"drag", 3, "x", kCoordinate},
    {"drag", 4, "y", kCoordinate},
    {"drag", 6, "the seconds", kSeconds},
    {"down", 1, "x", kCoordinate},
    {"down", 2, "y", kCoordinate},
    {"down", 3, "the finger", kFinger},
    {"move", 1, "x", kCoordinate},
    {"move", 2, "y", kCoordinate},
    {"move", 3, "the finger", kFinger},
    {"up", 1, "x", kCoordinate},
    {"up", 2, "y", kCoordinate},
    {"up", 3, "the finger", kFinger},
    {"wait", 1, "the seconds", kSeconds},
}};

// Far more than any story or reproduction needs; a script is read whole before it runs.
constexpr std::size_t kMaxScriptBytes = 4U << 20U;

// to_string writes six decimals, so 3600 arrives as "3600.000000", loses its zeros up to the point
// and then the point. The point keeps the zeros of the whole part from being cut.
std::string FormatBound(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The whole word must be a number: "12px" is refused because reading stops before its end.
// from_chars also accepts "inf" and "nan", so the finite test is needed, all the more since nan
// would pass both range comparisons.
double Number(const std::string& word, std::string_view what, NumberRange range = kAnyNumber) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    Fail("expected a number for " + std::string(what) + ", found \"" + word + "\"");
  }
  // A finger of 2.5 differs from its floor of 2 and is refused although it lies between 0 and 10.
  if (value < range.min || value > range.max || (range.whole && value != std::floor(value))) {
    Fail(std::string(what) + " must be " + (range.whole ? "a whole number " : "") +
         FormatBound(range.min) + " to " + FormatBound(range.max) + ", found \"" + word + "\"");
  }
  return value;
}

// Word `at` of an acting command's line as the number it must be.
double WordNumber(const std::vector<std::string>& words, std::size_t at) {
  for (const NumberWord& number : kNumberWords) {
    if (number.command == words[0] && number.at == at) {
      return Number(words[at], number.what, number.range);
    }
  }
  return Number(words[at], "a number");
}

}  // namespace

// Writes a word so that SplitWords reads the same word back: say "hi" becomes "say \"hi\"". The
// word must not hold a line break, because ParseReplay cuts the text into lines before it looks at
// quotes.
std::string QuoteWord(const std::string& word) {
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Empty and comment lines are left out of the result but still counted, so each kept number
// matches the line in the file. The first mistake ends the parse.
std::vector<ReplayLine> ParseReplay(std::string_view text, const std::string& file) {
  if (text.size() > kMaxScriptBytes) {
    // Counts the line breaks before the limit, so the message names the line in which the limit is
    // reached.
    const auto line = std::count(text.begin(), text.begin() + kMaxScriptBytes, '\n') + 1;
    Fail(file + ":" + std::to_string(line) + ": the script goes on past " +
         std::to_string(kMaxScriptBytes) + " bytes");
  }
  std::vector<ReplayLine> lines;
  std::int32_t number = 0;
  std::size_t start = 0;
  // With no further line break, find returns npos and min turns it into the text's size, so the
  // last line needs no ending. The next start is then past the size and the loop stops. Empty text
  // still makes one harmless pass.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++number;
    bool unterminated = false;
    std::vector<std::string> words = SplitWords(text.substr(start, end - start), unterminated);
    const std::string at = file + ":" + std::to_string(number) + ": ";
    if (unterminated) Fail(at + "a quote is not closed");
    if (!words.empty()) {
      const auto shape = std::find_if(kCommands.begin(), kCommands.end(),
                                      [&](const CommandShape& c) { return c.name == words[0]; });
      if (shape == kCommands.end()) Fail(at + "unknown command \"" + words[0] + "\"");
      if (words.size() < shape->minWords || words.size() > shape->maxWords) {
        // The counts told to the user leave out the command itself: a tap with one number reads
        // "takes 2 words, found 1", and a drag "takes 4 to 6 words".
        Fail(at + "\"" + words[0] + "\" takes " + std::to_string(shape->minWords - 1) +
             (shape->maxWords > shape->minWords ? " to " + std::to_string(shape->maxWords - 1)
                                                : "") +
             (shape->maxWords == 2 ? " word" : " words") + ", found " +
             std::to_string(words.size() - 1));
      }
      for (const NumberWord& word : kNumberWords) {
        // An optional word that was left out, such as the finger, has nothing to check.
        if (word.command != words[0] || word.at >= words.size()) continue;
        try {
          // Only the check matters here, so the value is dropped; a failure is thrown again with
          // the file and line in front.
          WordNumber(words, word.at);
        } catch (const ReplayError& error) {
          Fail(at + error.message);
        }
      }
      lines.push_back({number, std::move(words)});
    }
    start = end + 1;
  }
  return lines;
}

ReplayRunner::ReplayRunner(Game& game, RecordingAds& ads, RecordingDevice& device,
                           std::ostream& out)
    : game_(game), ads_(ads), device_(device), out_(out) {}

// Stops at the first line that fails and returns its message; what earlier lines did to the game
// stays done. Only ReplayError is caught, so any other exception passes through to the caller.
std::optional<std::string> ReplayRunner::Run(const std::vector<ReplayLine>& lines,
                                             const std::string& file) {
  file_ = file;
  // Only the lines a check of the script looks for are kept, and each check forgets what lies
  // before it, so that a script of thousands of scene loads runs in flat memory.
  std::set<std::string, std::less<>> looked;
  for (const ReplayLine& line : lines) {
    const auto& w = line.words;
    // The word count is tested first because w[2] and w[3] may not exist.
    if (w.size() == 3 && w[0] == "expect" && w[1] == "trace") looked.insert(w[2]);
    if (w.size() == 4 && w[0] == "expect" && w[1] == "no" && w[2] == "trace") looked.insert(w[3]);
  }
  // This has to happen before the first line plays: a trace line that was not kept when it was
  // written cannot be found by a later check.
  game_.trace().KeepOnly(std::move(looked));
  for (const ReplayLine& line : lines) {
    try {
      Execute(line);
    } catch (const ReplayError& error) {
      return file + ":" + std::to_string(line.number) + ": " + error.message;
    }
  }
  return std::nullopt;
}

// Rounds to the nearest whole number of frames but steps at least one, so even a time far shorter
// than a frame moves the game on.
void ReplayRunner::Frames(double seconds) {
  const auto frames = std::max<long>(1, std::lround(seconds / kFrameSeconds));
  for (long i = 0; i < frames; ++i)
    game_.Step(kFrameSeconds);
}

// A leading slash means a full path, anything else a bare name. Whether the object is shown is not
// asked, since a script may expect it to be hidden.
Object& ReplayRunner::Find(const std::string& nameOrPath) const {
  if (!game_.hasScene()) Fail("no scene yet: start with \"scene NAME\"");
  Object* object = nameOrPath.starts_with('/') ? game_.scene().FindPath(nameOrPath)
                                               : game_.scene().FindNamed(nameOrPath);
  if (object == nullptr)
    Fail("no object \"" + nameOrPath + "\" in \"" + game_.scene().name() + "\"");
  return *object;
}

// Searches from the last drawn object to the first, so of several controls with one name the
// topmost that is shown and enabled is taken. Hidden or disabled namesakes are passed over.
Object& ReplayRunner::FindPressable(const std::string& nameOrPath) const {
  if (!game_.hasScene()) Fail("no scene yet: start with \"scene NAME\"");
  const std::vector<Object*> order = game_.scene().DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Object& object = **it;
    const bool named =
        nameOrPath.starts_with('/') ? object.Path() == nameOrPath : object.name() == nameOrPath;
    if (named && object.activeInHierarchy() && object.findButton() != nullptr &&
        object.findButton()->enabled()) {
      return object;
    }
  }
  Fail("no shown, enabled control \"" + nameOrPath + "\" to press");
}

// ParseReplay has checked the word counts, so words up to a command's minimum are read without a
// test; only optional ones need a look at the size.
void ReplayRunner::Execute(const ReplayLine& line) {
  const auto& w = line.words;
  const std::string& command = w[0];
  // A finger left out is 0, the mouse. The cast loses nothing because the range allows only whole
  // numbers.
  auto finger = [&](std::size_t at) {
    return w.size() > at ? static_cast<std::int32_t>(WordNumber(w, at)) : 0;
  };
  if (command == "scene") {
    if (!game_.Start(w[1])) Fail("no scene named \"" + w[1] + "\"");
  } else if (command == "press") {
    // The click goes straight to the control, so a press works even where a tap at the same place
    // would meet something lying over it.
    game_.Click(FindPressable(w[1]));
    Frames(kFrameSeconds);
  } else if (command == "tap") {
    const auto x = static_cast<float>(WordNumber(w, 1));
    const auto y = static_cast<float>(WordNumber(w, 2));
    // Down and up come with no frame between them, unlike a down line followed by an up line,
    // which hold the finger for a frame.
    game_.PointerDown(0, x, y);
    game_.PointerUp(0, x, y);
    Frames(kFrameSeconds);
  } else if (command == "drag") {
    // ParseReplay does not know the filler words "to" and "over", so a wrong one is found only
    // when this line is reached.
    if (w[2] != "to") Fail("expected \"drag OBJECT to X Y [over SECONDS]\"");
    const Object& object = Find(w[1]);
    const auto x = static_cast<float>(WordNumber(w, 3));
    const auto y = static_cast<float>(WordNumber(w, 4));
    double over = 0.25;
    if (w.size() > 5) {
      if (w.size() != 7 || w[5] != "over") Fail("expected \"over SECONDS\" after the point");
      over = WordNumber(w, 6);
    }
    // The start is copied before the finger goes down, so the path stays straight while the object
    // moves. The press is sent to this point and not to the object, so the game decides what it
    // takes there.
    const scene::Vec3 from = Camera::WorldToScreen(object.position());
    const long moves = std::max<long>(1, std::lround(over / kFrameSeconds));
    game_.PointerDown(0, from.x, from.y);
    // t ends at 1, so the last move reaches the target. With 4 moves from x 100 to x 300 the
    // finger passes 150, 200, 250 and 300. A drag over 0 seconds still makes one move.
    for (long i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      game_.PointerMove(0, from.x + (x - from.x) * t, from.y + (y - from.y) * t);
      game_.Step(kFrameSeconds);
    }
    game_.PointerUp(0, x, y);
    Frames(kFrameSeconds);
  } else if (command == "down" || command == "move" || command == "up") {
    const auto x = static_cast<float>(WordNumber(w, 1));
    const auto y = static_cast<float>(WordNumber(w, 2));
    if (command == "down") game_.PointerDown(finger(3), x, y);
    if (command == "move") game_.PointerMove(finger(3), x, y);
    if (command == "up") game_.PointerUp(finger(3), x, y);
    // Each of these lines costs one frame, so the number of move lines sets how fast a gesture is.
    Frames(kFrameSeconds);
  } else if (command == "wait") {
    const double seconds = WordNumber(w, 1);
    // Frames would step once even for 0, so a wait of 0 is kept from it.
    if (seconds > 0) Frames(seconds);
  } else if (command == "online" || command == "offline") {
    device_.SetReachability(command == "online" ? scene::Reachability::kViaLocalArea
                                                : scene::Reachability::kNotReachable);
  } else if (command == "background") {
    game_.trace().Record("app background");
  } else if (command == "foreground") {
    ads_.ReturnToForeground();
  } else if (command == "expect") {
    Expect(line);
  } else if (command == "dump") {
    out_ << DumpObject(w.size() > 1 ? Find(w[1]) : game_.scene().root()) << "\n";
  } else if (command == "screenshot") {
    if (!screenshot_) Fail("screenshots need the front end");
    if (!screenshot_(game_, w[1])) Fail("could not write the screenshot \"" + w[1] + "\"");
  }
}

// Returning means the check held; a failure is thrown. The words trace, no, banner, scene and flag
// are tested before any object is looked up, so an object with one of these names must be given by
// its path. Three words are certain here, further ones are not.
void ReplayRunner::Expect(const ReplayLine& line) {
  const auto& w = line.words;
  if (w[1] == "trace") {
    const std::string text = w[2];
    const std::size_t at = game_.trace().Find(text);
    if (at == std::string::npos)
      Fail("expected the trace line \"" + text + "\" since the last check");
    // Drops the found line and those before it, so checks must follow the order of events: with A
    // then B in the trace, expecting B first uses up A as well.
    game_.trace().Forget(at + 1);
    return;
  }
  if (w[1] == "no") {
    if (w[2] != "trace" || w.size() != 4) Fail("expected \"expect no trace TEXT\"");
    if (game_.trace().Find(w[3]) != std::string::npos) {
      Fail("found the trace line \"" + w[3] + "\" since the last check");
    }
    // A passed check closes the stretch it looked at; later checks see only what is traced from
    // here on.
    game_.trace().Forget(game_.trace().lines().size());
    return;
  }
  if (w[1] == "banner") {
    if (w[2] != "shown" && w[2] != "hidden") Fail("expected shown or hidden for the banner");
    if (ads_.bannerVisible() != (w[2] == "shown")) {
      Fail(std::string("the banner is ") + (ads_.bannerVisible() ? "shown" : "hidden"));
    }
    return;
  }
  if (w[1] == "scene") {
    if (game_.scene().name() != w[2]) {
      Fail("expected scene \"" + w[2] + "\", found \"" + game_.scene().name() + "\"");
    }
    return;
  }
  if (w[1] == "flag") {
    const bool want = w[2] == "set";
    if (ads_.interstitialShowing() != want) Fail("expected the interstitial flag " + w[2]);
    return;
  }
  const Object& object = Find(w[1]);
  const std::string& what = w[2];
  const std::string name = "\"" + w[1] + "\"";
  // The count includes "expect" itself, so 4 must be asked for before w[3] is read.
  auto needWords = [&](std::size_t count) {
    if (w.size() < count) Fail("\"expect OBJECT " + what + "\" needs more words");
  };
  // Reads an optional "within N" at the given word. In "expect toy world 1 2 0 within 0.5" it
  // stands at word 6 and its number at 7, which fills the 8 words the command may have.
  auto tolerance = [&](std::size_t at, double fallback) {
    if (w.size() > at + 1 && w[at] == "within") return Number(w[at + 1], "the tolerance");
    return fallback;
  };
  auto onOff = [&](bool actual, const char* part) {
    needWords(4);
    const bool want = w[3] == "on";
    if (w[3] != "on" && w[3] != "off") Fail(std::string("expected on or off for the ") + part);
    if (actual != want) Fail(name + " " + part + " is " + (actual ? "on" : "off"));
  };
  if (what == "shown" || what == "hidden") {
    const bool shown = object.activeInHierarchy();
    if (shown != (what == "shown")) Fail(name + " is " + (shown ? "shown" : "hidden"));
  } else if (what == "parent") {
    needWords(4);
    const Object& parent = Find(w[3]);
    // Only the direct parent counts, and it is compared as an object, so another one with the same
    // name does not pass.
    if (object.parent() != &parent) Fail(name + " is under \"" + object.parent()->Path() + "\"");
  } else if (what == "local" || what == "world") {
    needWords(6);
    const scene::Vec3 want{static_cast<float>(Number(w[3], "x")),
                           static_cast<float>(Number(w[4], "y")),
                           static_cast<float>(Number(w[5], "z"))};
    const scene::Vec3 found = what == "local" ? object.localPosition() : object.position();
    const double within = tolerance(6, 0.01);
    // Each axis is compared by itself: 0.2 off in both x and y passes within 0.25, although the
    // distance is about 0.28.
    if (std::abs(found.x - want.x) > within || std::abs(found.y - want.y) > within ||
        std::abs(found.z - want.z) > within) {
      Fail(name + " " + what + " position is " + FormatVec(found));
    }
  } else if (what == "rotation") {
    needWords(4);
    const double want = Number(w[3], "the rotation");
    // Angles are compared as plain numbers with no wrapping, so -90 does not match 270.
    if (std::abs(object.localRotation() - want) > tolerance(4, 0.01)) {
      Fail(name + " rotation is " + FormatFloat(object.localRotation()));
    }
  } else if (what == "scale") {
    needWords(4);
    const double want = Number(w[3], "the scale");
    // Only the x scale is compared; the message shows the whole vector.
    if (std::abs(object.localScale().x - want) > tolerance(4, 0.0001)) {
      Fail(name + " scale is " + FormatVec(object.localScale()));
    }
  } else if (what == "over") {
    needWords(4);
    const Object& under = Find(w[3]);
    const std::vector<Object*> order = game_.scene().DrawOrder();
    // A place later in the drawing order lies on top. Both places come from the same list, which
    // is what makes them comparable.
    const auto at = [&](const Object& each) {
      return std::find(order.begin(), order.end(), &each);
    };
    if (at(object) < at(under)) Fail(name + " is drawn under \"" + w[3] + "\"");
  } else if (what == "children") {
    needWords(4);
    const double want = Number(w[3], "the child count");
    if (object.childCount() != want)
      Fail(name + " has " + std::to_string(object.childCount()) + " children");
  } else if (what == "collider") {
    // A missing part fails by itself, even when "off" is expected, so a check cannot pass merely
    // because the part is not there.
    if (object.findCollider() == nullptr) Fail(name + " has no collider");
    onOff(object.findCollider()->enabled(), "collider");
  } else if (what == "button") {
    if (object.findButton() == nullptr) Fail(name + " has no button");
    onOff(object.findButton()->enabled(), "button");
  } else if (what == "animator") {
    if (object.findAnimator() == nullptr) Fail(name + " has no animator");
    onOff(object.findAnimator()->enabled(), "animator");
  } else if (what == "state") {
    needWords(4);
    if (object.findAnimator() == nullptr) Fail(name + " has no animator");
    if (object.findAnimator()->state() != w[3]) {
      Fail(name + " plays \"" + object.findAnimator()->state() + "\"");
    }
  } else if (what == "alpha") {
    needWords(4);
    if (object.findImage() == nullptr) Fail(name + " has no image");
    const double want = Number(w[3], "the alpha");
    if (std::abs(object.findImage()->color().a - want) > tolerance(4, 0.002)) {
      Fail(name + " alpha is " + FormatFloat(object.findImage()->color().a));
    }
  } else if (what == "body") {
    needWords(4);
    // The body's type is cast to an index into this list, so its order must match the values of
    // that type.
    static constexpr std::array<std::string_view, 3> kTypes{"dynamic", "kinematic", "static"};
    // The word is tested before the body, so a misspelt type is reported as such and not as a
    // mismatch.
    if (std::find(kTypes.begin(), kTypes.end(), w[3]) == kTypes.end()) {
      Fail("expected dynamic, kinematic or static for the body");
    }
    if (object.findBody() == nullptr) Fail(name + " has no body");
    const std::string_view type = kTypes[static_cast<std::size_t>(object.findBody()->type())];
    if (type != w[3]) Fail(name + " body is " + std::string(type));
  } else if (what == "velocity") {
    needWords(5);
    const double wantX = Number(w[3], "x");
    const double wantY = Number(w[4], "y");
    // The speed is read from the physics world, not from the scene object. A game without a
    // simulation fails the same way as an object without a body.
    SceneSimulation* simulation = SimulationOf(game_);
    const auto body = simulation == nullptr ? std::nullopt : simulation->physics().Inspect(object);
    if (!body) Fail(name + " has no body in the physics world");
    const double within = tolerance(5, 0.01);
    if (std::abs(body->velocityX - wantX) > within || std::abs(body->velocityY - wantY) > within) {
      Fail(name + " velocity is " + FormatFloat(body->velocityX) + " " +
           FormatFloat(body->velocityY));
    }
  } else if (what == "sound" || what == "particles") {
    needWords(4);
    // These two words ask about the loop setting and not about whether the sound plays now;
    // particles have no such setting and fall through to the playing test.
    if (what == "sound" && (w[3] == "once" || w[3] == "looping")) {
      const scene::Sound* sound = object.findSound();
      if (sound == nullptr) Fail(name + " has no sound");
      if (sound->loop != (w[3] == "looping"))
        Fail(name + " sound " + (sound->loop ? "loops" : "plays once"));
      return;
    }
    if (w[3] != "playing" && w[3] != "stopped") Fail("expected playing or stopped for the " + what);
    bool playing = false;
    if (what == "sound") {
      if (object.findSound() == nullptr) Fail(name + " has no sound");
      playing = object.findSound()->playing();
    } else {
      if (object.findParticles() == nullptr) Fail(name + " has no particle effect");
      playing = object.findParticles()->emitting();
    }
    if (playing != (w[3] == "playing"))
      Fail(name + " " + what + " is " + (playing ? "playing" : "stopped"));
  } else if (what == "field") {
    needWords(5);
    const auto dot = w[3].find('.');
    if (dot == std::string::npos) Fail("expected TYPE.FIELD, found \"" + w[3] + "\"");
    const std::string type = w[3].substr(0, dot);
    const std::string field = w[3].substr(dot + 1);
    // The first script of the named type decides; a second one of the same type is not looked at.
    for (const auto& script : object.scripts()) {
      if (script->type().name() != type) continue;
      const scene::FieldInfo* info = script->type().FindField(field);
      if (info == nullptr) Fail(type + " has no field \"" + field + "\"");
      const scene::FieldValue value = info->get(*script);
      std::string found;
      // The value is turned into text and compared with one word: a number as digits, an object as
      // its path or null, a list as its size. A list must therefore be expected in quotes, as in
      // "2 entries". A new kind of field value needs a branch here and in DumpTree, because
      // std::get throws on a kind it does not hold.
      if (const auto* number = std::get_if<std::int32_t>(&value)) {
        found = std::to_string(*number);
      } else if (const auto* target = std::get_if<Object*>(&value)) {
        found = *target == nullptr ? "null" : (*target)->Path();
      } else {
        found = std::to_string(std::get<std::vector<Object*>>(value).size()) + " entries";
      }
      if (found != w[4]) Fail(name + " " + w[3] + " is " + found);
      return;
    }
    Fail(name + " has no " + type + " script");
  } else {
    Fail("unknown expectation \"" + what + "\"");
  }
}

namespace {

// Goes down the tree by recursion. References in script fields are written as paths and not
// followed, so objects that point at each other cannot make it loop. Parts an object lacks leave
// no key.
nlohmann::json DumpTree(const Object& object) {
  using nlohmann::json;
  auto vec = [](scene::Vec3 v) { return json::array({v.x, v.y, v.z}); };
  // "active" is the object's own switch, while "shown" also depends on its ancestors. Position,
  // rotation and scale are local; "world" is the position alone.
  json node{{"name", object.name()},
            {"path", object.Path()},
            {"tag", object.tag()},
            {"active", object.activeSelf()},
            {"shown", object.activeInHierarchy()},
            {"position", vec(object.localPosition())},
            {"rotation", object.localRotation()},
            {"scale", vec(object.localScale())},
            {"world", vec(object.position())}};
  if (const auto* image = object.findImage()) {
    const scene::Color c = image->color();
    node["image"] = {{"enabled", image->enabled()},
                     {"color", {c.r, c.g, c.b, c.a}},
                     {"size", {image->width, image->height}},
                     {"src", image->source}};
  }
  if (const auto* button = object.findButton()) node["button"] = {{"enabled", button->enabled()}};
  if (const auto* collider = object.findCollider()) {
    node["collider"] = {{"enabled", collider->enabled()}};
  }
  if (const auto* body = object.findBody()) {
    node["body"] = {{"type", NameOf(kBodyTypeWords, body->type())},
                    {"gravityScale", body->gravityScale()},
                    {"constraints", body->constraints()}};
  }
  if (const auto* animator = object.findAnimator()) {
    node["animator"] = {{"enabled", animator->enabled()}, {"state", animator->state()}};
  }
  if (const auto* sound = object.findSound()) node["sound"] = {{"playing", sound->playing()}};
  if (const auto* particles = object.findParticles()) {
    node["particles"] = {{"emitting", particles->emitting()}};
  }
  for (const auto& script : object.scripts()) {
    // Starts as an empty object, so a script without fields prints {} and not null.
    json fields = json::object();
    for (const scene::FieldInfo& field : script->type().fields()) {
      const scene::FieldValue value = field.get(*script);
      if (const auto* number = std::get_if<std::int32_t>(&value)) {
        fields[field.name] = *number;
      } else if (const auto* target = std::get_if<Object*>(&value)) {
        // Both arms are made json because the two sides of the conditional need one type.
        fields[field.name] = *target == nullptr ? json(nullptr) : json((*target)->Path());
      } else {
        // Starts as an array, so an empty list prints [] and not null; empty entries stay in it as
        // null and keep the others at their index.
        json list = json::array();
        for (const Object* entry : std::get<std::vector<Object*>>(value)) {
          list.push_back(entry == nullptr ? json(nullptr) : json(entry->Path()));
        }
        fields[field.name] = list;
      }
    }
    // push_back turns the missing key into an array on first use, so an object without scripts has
    // no "scripts" key; "children" works the same way.
    node["scripts"].push_back({{"type", script->type().name()}, {"fields", fields}});
  }
  for (const Object* child : object.children())
    node["children"].push_back(DumpTree(*child));
  return node;
}

}  // namespace

// Indents by two spaces. The library throws when a string is not valid UTF-8, so names and paths
// must be.
std::string DumpObject(const Object& object) {
  return DumpTree(object).dump(2);
}

}  // namespace toyroom::runtime
