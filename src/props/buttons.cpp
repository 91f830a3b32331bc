#include "props/buttons.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "scene/counter.h"
#include "scene/rows.h"

namespace toyroom {

// One thing a row does. The row's animator is `Animate`'s unless the row names `close`'s; the
// row's state is its own, or the pressed name when it has none.
enum class ButtonStep : std::uint8_t {
  kNone,
  kSoundPlay,
  kSoundStop,
  kAnimatorOn,
  kAnimatorOff,
  kCloseAnimatorOn,
  kCloseAnimatorOff,
  kPlayOn,   // the row's animator plays the row's state
  kPlayOff,  // the row's animator plays the row's off state
  kShowAnimate,
  kShowBtn1,
  kHideBtn1,
  kShowBtn2,
  kHideBtn2,
  kStraightenClose,
  kShowClose,
  kHideClose,
  kShowOpen,
  kHideOpen,
  kShowDark,
  kHideDark,
  kParticlesPlay,
  kParticlesStop,
  kParticles1Play,
  kParticles1Stop,
  kShowOneOfThree,  // the row's shown index among the first three items
  // The kinds that run over many presses, each a step of its own.
  kRevealWithAnimator,
  kReveal,
  kToySwap,
  kFlavour,
  kPopcorn,
};

namespace {

// What a row does. Single-press kinds first, then the two-press toggles on `count`, then the
// kinds that run over many presses.
enum class Act : std::uint8_t {
  kPlayState,
  kAnimatorOn,
  kAnimatorOff,
  kCloseAnimatorOn,
  kShowAnimate,
  kSwitchOn,
  kSwitchOff,
  kSwitchOffStraighten,
  kSwapToOpen,
  kSwapToClose,
  kSwapToOpenWithDark,
  kSwapToCloseWithoutDark,
  kThreeWay,
  kParticleBurst,

  kAnimatorToggle,
  kParticleToggle,
  kAnimatorParticleToggle,
  kStateTogglePlayed,
  kStateToggleStopped,
  kSilentAnimatorToggle,
  kWaterToggle,
  kDoubleParticleToggle,
  kOpenCloseToggle,

  kRevealWithAnimator,
  kReveal,
  kToySwap,
  kFlavour,
  kPopcorn,
};
constexpr std::size_t kActs = static_cast<std::size_t>(Act::kPopcorn) + 1;

using Steps = std::array<ButtonStep, 5>;

// A kind's steps in order; a two-press kind does `first` on the press that finds the shared
// `count` at 0 and `second` on the press that brings it to 2.
struct Kind {
  Act act;
  bool twoPress;
  Steps first;
  Steps second = {};
};

using S = ButtonStep;

constexpr auto kKinds = std::to_array<Kind>({
    {Act::kPlayState, false, {S::kPlayOn, S::kSoundPlay}},
    {Act::kAnimatorOn, false, {S::kAnimatorOn, S::kSoundPlay}},
    {Act::kAnimatorOff, false, {S::kAnimatorOff, S::kSoundPlay}},
    {Act::kCloseAnimatorOn, false, {S::kCloseAnimatorOn}},
    {Act::kShowAnimate, false, {S::kShowAnimate, S::kSoundPlay}},
    {Act::kSwitchOn, false, {S::kCloseAnimatorOn, S::kHideBtn1, S::kShowBtn2, S::kSoundPlay}},
    {Act::kSwitchOff, false, {S::kCloseAnimatorOff, S::kHideBtn2, S::kShowBtn1, S::kSoundStop}},
    {Act::kSwitchOffStraighten,
     false,
     {S::kCloseAnimatorOff, S::kHideBtn2, S::kShowBtn1, S::kStraightenClose, S::kSoundStop}},
    {Act::kSwapToOpen, false, {S::kHideClose, S::kShowOpen, S::kSoundPlay}},
    {Act::kSwapToClose, false, {S::kShowClose, S::kHideOpen, S::kSoundPlay}},
    {Act::kSwapToOpenWithDark, false, {S::kHideClose, S::kShowOpen, S::kShowDark, S::kSoundPlay}},
    {Act::kSwapToCloseWithoutDark,
     false,
     {S::kShowClose, S::kHideOpen, S::kHideDark, S::kSoundPlay}},
    {Act::kThreeWay, false, {S::kShowOneOfThree}},
    {Act::kParticleBurst, false, {S::kParticlesPlay, S::kSoundPlay}},

    {Act::kAnimatorToggle, true, {S::kAnimatorOn, S::kSoundPlay}, {S::kAnimatorOff, S::kSoundStop}},
    {Act::kParticleToggle,
     true,
     {S::kParticlesPlay, S::kSoundPlay},
     {S::kParticlesStop, S::kSoundStop}},
    {Act::kAnimatorParticleToggle,
     true,
     {S::kAnimatorOn, S::kParticlesPlay, S::kSoundPlay},
     {S::kAnimatorOff, S::kParticlesStop, S::kSoundStop}},
    {Act::kStateTogglePlayed, true, {S::kPlayOn, S::kSoundPlay}, {S::kPlayOff, S::kSoundPlay}},
    {Act::kStateToggleStopped, true, {S::kPlayOn, S::kSoundPlay}, {S::kPlayOff, S::kSoundStop}},
    {Act::kSilentAnimatorToggle, true, {S::kAnimatorOn}, {S::kAnimatorOff, S::kSoundStop}},
    {Act::kWaterToggle,
     true,
     {S::kPlayOn, S::kParticlesPlay, S::kParticles1Play, S::kSoundPlay},
     {S::kPlayOff, S::kParticlesStop, S::kParticles1Stop, S::kSoundStop}},
    {Act::kDoubleParticleToggle,
     true,
     {S::kParticlesPlay, S::kParticles1Play, S::kSoundPlay},
     {S::kParticlesStop, S::kParticles1Stop, S::kSoundStop}},
    {Act::kOpenCloseToggle,
     true,
     {S::kHideClose, S::kShowOpen, S::kSoundPlay},
     {S::kShowClose, S::kHideOpen, S::kSoundPlay}},

    {Act::kRevealWithAnimator, false, {S::kRevealWithAnimator}},
    {Act::kReveal, false, {S::kReveal}},
    {Act::kToySwap, false, {S::kToySwap}},
    {Act::kFlavour, false, {S::kFlavour}},
    {Act::kPopcorn, false, {S::kPopcorn}},
});
static_assert(kKinds.size() == kActs, "one kind an Act");
static_assert(
    [] {
      for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<std::size_t>(kKinds[i].act) != i) return false;
      }
      return true;
    }(),
    "kinds in Act order, so an Act indexes its kind");

// Whose animator an animator toggle drives.
enum class Of : std::uint8_t { kAnimate, kClose };

// A row's arguments: the state (or the on and off states) to play, the shown index of a
// three-way or flavour row, or the object of an animator toggle.
struct Args {
  constexpr Args() = default;
  constexpr Args(const char* state) : on(state) {}  // NOLINT: rows read like the table
  constexpr Args(const char* onState, const char* offState) : on(onState), off(offState) {}
  constexpr Args(std::int32_t index) : shown(index) {}  // NOLINT
  constexpr Args(Of target) : of(target) {}             // NOLINT

  std::string_view on;  // empty on a play state row: the state is the pressed name
  std::string_view off;
  std::int32_t shown = 0;
  Of of = Of::kAnimate;
};

}  // namespace

struct ButtonRow {
  std::string_view pressed;
  Act act;
  Args args = {};
};

namespace {

using enum Act;
using enum Of;

// The rows in the order the handler tests them. Names are compared exactly: "2--frame " keeps
// its trailing space although the state it plays has none, and the two names that stand twice
// ("4--frame", "2up") act twice.
constexpr auto kRows = std::to_array<ButtonRow>({
    {"button1", kSwitchOn},
    {"button2", kSwitchOffStraighten},
    {"button3", kSwitchOn},
    {"button4", kSwitchOff},
    {"horse down", kAnimatorToggle, kClose},
    {"button5", kSwitchOn},
    {"button6", kSwitchOff},
    {"close", kSwapToOpen},
    {"open", kSwapToClose},
    {"on", kSwapToOpenWithDark},
    {"off", kSwapToCloseWithoutDark},
    {"clock", kPlayState},
    {"CLOCK1", kPlayState},
    {"volcano", kAnimatorOn},
    {"volcano 2", kAnimatorOn},
    {"btn1", kAnimatorOn},
    {"btn2", kAnimatorOff},
    {"start", kAnimatorOn},
    {"stop", kAnimatorOff},
    {"Frame", kAnimatorToggle, kAnimate},
    {"FRAME", kPlayState},
    {"spider", kPlayState},
    {"oil-jug-in", kPlayState},
    {"Frame2", kPlayState},
    {"Frame3", kPlayState},
    {"frame-back", kPlayState},
    {"frame", kPlayState},
    {"orang", kPlayState},
    {"5--frame", kPlayState},
    {"frame-up", kPlayState},
    {"4--frame", kPlayState},
    {"4--frame", kPlayState},
    {"3--frame", kPlayState},
    {"2--frame ", kPlayState, "2--frame"},
    {"1--frame", kPlayState},
    {"frame-0", kPlayState},
    {"frame-3", kPlayState},
    {"frame-2", kPlayState},
    {"frame-up1", kCloseAnimatorOn},
    {"bag", kCloseAnimatorOn},
    {"frame-1", kPlayState},
    {"1-frame", kPlayState},
    {"frame-42", kPlayState},
    {"frame-12", kPlayState},
    {"frame-muic-2", kPlayState, "frame-music-2"},
    {"ladder-down", kPlayState},
    {"up-sound", kPlayState},
    {"clapper", kPlayState},
    {"2", kPlayState},
    {"menu", kPlayState},
    {"pizza-1", kPlayState},
    {"frame-music", kPlayState},
    {"tooliet", kPlayState},
    {"item-", kPlayState},
    {"2up", kPlayState},
    {"car", kPlayState},
    {"name", kPlayState},
    {"thing", kPlayState},
    {"box0", kPlayState},
    {"down", kPlayState},
    {"printer", kShowAnimate},
    {"glass1", kShowAnimate},
    {"glass2", kShowAnimate},
    {"glass3", kShowAnimate},
    {"tiket-box", kShowAnimate},
    {"curtain1", kThreeWay, 1},
    {"curtain2", kThreeWay, 2},
    {"curtain3", kThreeWay, 0},
    {"picture-1", kThreeWay, 1},
    {"picture-2", kThreeWay, 2},
    {"picture-3", kThreeWay, 0},
    {"emergency", kAnimatorToggle, kAnimate},
    {"plant", kParticleBurst},
    {"train-btn", kStateTogglePlayed, {"train-btn-", "train-"}},
    {"2up", kSilentAnimatorToggle},
    {"franch-horn", kParticleToggle},
    {"water", kWaterToggle, {"front-part", "water-front"}},
    {"water1", kDoubleParticleToggle},
    {"front", kStateTogglePlayed, {"water-front", "front-part"}},
    {"sepray", kParticleToggle},
    {"speker2", kParticleToggle},
    {"AC", kParticleToggle},
    {"Pizaa", kRevealWithAnimator},
    {"tissue", kReveal},
    {"radio", kAnimatorParticleToggle},
    {"headphone", kAnimatorParticleToggle},
    {"headphone1", kAnimatorParticleToggle},
    {"saxphone1", kAnimatorParticleToggle},
    {"for-part", kParticleToggle},
    {"bassen1", kParticleToggle},
    {"gun", kParticleBurst},
    {"cooler-down", kParticleToggle},
    {"saxphone12", kParticleToggle},
    {"1-flvr", kParticleToggle},
    {"2-flvr", kParticleToggle},
    {"3-flvr", kParticleToggle},
    {"4-flvr", kParticleToggle},
    {"Trophy", kParticleToggle},
    {"cooler1", kParticleToggle},
    {"apple", kParticleToggle},
    {"grapes", kParticleToggle},
    {"mango", kParticleToggle},
    {"shape-2", kParticleToggle},
    {"speaker-co1", kParticleToggle},
    {"speaker-co3", kParticleToggle},
    {"Radio1", kParticleToggle},
    {"speaker-co2", kParticleToggle},
    {"music-item", kParticleToggle},
    {"speaker-coo", kParticleToggle},
    {"fire-btn", kParticleToggle},
    {"for -parti", kParticleToggle},
    {"speker1", kParticleToggle},
    {"piano", kParticleToggle},
    {"drums", kParticleToggle},
    {"guitr", kParticleToggle},
    {"emergency1", kAnimatorToggle, kAnimate},
    {"speaker1", kAnimatorToggle, kAnimate},
    {"radio1", kAnimatorToggle, kAnimate},
    {"on-off", kOpenCloseToggle},
    {"dustbin", kStateToggleStopped, {"dustbin", "dustbin 2"}},
    {"tick-button", kToySwap},
    {"flavour1", kFlavour, 0},
    {"flavour2", kFlavour, 1},
    {"flavour3", kFlavour, 2},
    {"flavour4", kFlavour, 3},
    {"popcrnmachine", kPopcorn},
});
// The controls of every place, one name each; "4--frame" and "2up" stand twice.
static_assert(scene::DistinctCount(kRows, &ButtonRow::pressed) == 124);
static_assert(kRows.size() == 124 + 2);

// One delayed handler a portion; a press starts the portion its count has reached.
constexpr auto kPopcornHandlers =
    std::to_array<std::string_view>({"Popcorn1true", "Popcorn2true", "Popcorn3true", "Popcorn4true",
                                     "Popcorn5true", "Popcorn6true", "Popcorn7true"});
constexpr auto kPortions = static_cast<std::int32_t>(kPopcornHandlers.size());
static_assert(kPortions == 7, "one handler registered below a portion");
// The toy swap's two delayed steps; one spelling for the call and the handler it names.
constexpr std::string_view kToyGetFalse = "toygetfalse";
constexpr std::string_view kToyGetTrue = "toygettrue";

// The animator of a row: `Animate`'s unless the row names `close`.
scene::Animator& AnimatorOf(Buttons& b, Of of = kAnimate) {
  return (of == kClose ? b.close : b.Animate)->animator();
}

// Shows `shown` and hides the others of the first `n` items, in index order.
void ShowOneOf(Buttons& b, std::size_t n, std::int32_t shown) {
  for (std::size_t i = 0; i < n; ++i) {
    b.items[i].SetActive(static_cast<std::int32_t>(i) == shown);
  }
}

void RevealOne(Buttons& b, std::int32_t k) {
  b.items[static_cast<std::size_t>(k - 1)].SetActive(true);
  b.sound1->Play();
}

// "Pizaa" and "tissue": each press shows the next of ten objects and never resets `count`, so
// from the eleventh press on nothing more is revealed.
void RevealWithAnimator(Buttons& b) {
  scene::Counter(b.count).Bump();
  AnimatorOf(b).SetEnabled(true);
  for (std::int32_t k = 1; k <= 10; ++k) {
    if (b.count == k) RevealOne(b, k);
  }
}

void Reveal(Buttons& b) {
  if (scene::Counter(b.count).Bump() == 0) RevealOne(b, 1);
  for (std::int32_t k = 2; k <= 10; ++k) {
    if (b.count == k) RevealOne(b, k);
  }
}

// A flavour counts only while the machine holds exactly one cup.
void Flavour(Buttons& b, std::int32_t shown) {
  if (b.close->childCount() != 1) return;
  ShowOneOf(b, 4, shown);
  b.musical->Play();
  b.sound1->Play();
}

}  // namespace

const scene::ScriptType& Buttons::Type() {
  using scene::Field;
  using scene::Handler;
  using scene::PressHandler;
  // Arrays have no minimum: each instance serves only some rows, and a short array stops just
  // the press that reaches past its end.
  static const scene::ScriptType type = scene::ScriptType::Of<Buttons>(
      "Buttons", false,
      {
          Field("close", &Buttons::close),
          Field("open", &Buttons::open),
          Field("Animate", &Buttons::Animate),
          Field("swing", &Buttons::swing),
          Field("boat", &Buttons::boat),
          Field("popcorn", &Buttons::popcorn),
          Field("btn1", &Buttons::btn1),
          Field("btn2", &Buttons::btn2),
          Field("dark", &Buttons::dark),
          Field("items", &Buttons::items, 0),
          Field("toy1", &Buttons::toy1, 0),
          Field("toy2", &Buttons::toy2, 0),
          Field("sound1", &Buttons::sound1),
          Field("musical", &Buttons::musical),
          Field("musical1", &Buttons::musical1),
          Field("count", &Buttons::count),
      },
      {
          PressHandler("OnBtnClick", &Buttons::OnBtnClick),
          Handler(std::string(kPopcornHandlers[0]), &Buttons::PopcornReady, 1),
          Handler(std::string(kPopcornHandlers[1]), &Buttons::PopcornReady, 2),
          Handler(std::string(kPopcornHandlers[2]), &Buttons::PopcornReady, 3),
          Handler(std::string(kPopcornHandlers[3]), &Buttons::PopcornReady, 4),
          Handler(std::string(kPopcornHandlers[4]), &Buttons::PopcornReady, 5),
          Handler(std::string(kPopcornHandlers[5]), &Buttons::PopcornReady, 6),
          Handler(std::string(kPopcornHandlers[6]), &Buttons::PopcornReady, 7),
          Handler(std::string(kToyGetFalse), &Buttons::toygetfalse),
          Handler(std::string(kToyGetTrue), &Buttons::toygettrue),
      },
      scene::TestedNames(scene::NameTest::kPressed, kRows, &ButtonRow::pressed));
  return type;
}

void Buttons::OnBtnClick() {
  for (const ButtonRow* row : RowsOf(Pressed()))
    Perform(*row);
}

const std::vector<const ButtonRow*>& Buttons::RowsOf(const scene::Object& pressed) {
  for (const Selected& known : selected_) {
    if (known.name == pressed.name()) return known.rows;
  }
  Selected found{pressed.name(), {}};
  for (const ButtonRow& row : kRows) {
    if (row.pressed == found.name) found.rows.push_back(&row);
  }
  selected_.push_back(std::move(found));
  return selected_.back().rows;
}

void Buttons::Perform(const ButtonRow& row) {
  const Kind& kind = kKinds[static_cast<std::size_t>(row.act)];
  auto run = [&](const Steps& steps) {
    for (const ButtonStep step : steps) {
      if (step != S::kNone) Do(step, row);
    }
  };
  if (kind.twoPress) {
    scene::Counter(count).Toggle([&] { run(kind.first); }, [&] { run(kind.second); });
  } else {
    run(kind.first);
  }
}

void Buttons::Do(ButtonStep step, const ButtonRow& row) {
  const Args& a = row.args;
  switch (step) {
    case S::kNone:
      break;
    case S::kSoundPlay:
      sound1->Play();
      break;
    case S::kSoundStop:
      sound1->Stop();
      break;
    case S::kAnimatorOn:
      AnimatorOf(*this, a.of).SetEnabled(true);
      break;
    case S::kAnimatorOff:
      AnimatorOf(*this, a.of).SetEnabled(false);
      break;
    case S::kCloseAnimatorOn:
      close->animator().SetEnabled(true);
      break;
    case S::kCloseAnimatorOff:
      close->animator().SetEnabled(false);
      break;
    case S::kPlayOn:
      AnimatorOf(*this, a.of).Play(a.on.empty() ? row.pressed : a.on);
      break;
    case S::kPlayOff:
      AnimatorOf(*this, a.of).Play(a.off);
      break;
    case S::kShowAnimate:
      Animate->SetActive(true);
      break;
    case S::kShowBtn1:
    case S::kHideBtn1:
      btn1->SetActive(step == S::kShowBtn1);
      break;
    case S::kShowBtn2:
    case S::kHideBtn2:
      btn2->SetActive(step == S::kShowBtn2);
      break;
    case S::kStraightenClose:
      close->SetLocalRotation(0.0F);
      break;
    case S::kShowClose:
    case S::kHideClose:
      close->SetActive(step == S::kShowClose);
      break;
    case S::kShowOpen:
    case S::kHideOpen:
      open->SetActive(step == S::kShowOpen);
      break;
    case S::kShowDark:
    case S::kHideDark:
      dark->SetActive(step == S::kShowDark);
      break;
    case S::kParticlesPlay:
      musical->Play();
      break;
    case S::kParticlesStop:
      musical->Stop();
      break;
    case S::kParticles1Play:
      musical1->Play();
      break;
    case S::kParticles1Stop:
      musical1->Stop();
      break;
    case S::kShowOneOfThree:
      ShowOneOf(*this, 3, a.shown);
      break;
    case S::kRevealWithAnimator:
      RevealWithAnimator(*this);
      break;
    case S::kReveal:
      Reveal(*this);
      break;
    case S::kToySwap:
      ToySwap();
      break;
    case S::kFlavour:
      Flavour(*this, a.shown);
      break;
    case S::kPopcorn:
      PopcornPress();
      break;
  }
}

void Buttons::PopcornPress() {
  const std::int32_t before = scene::Counter(count).Bump();
  // The steps leave `count` alone, so one press runs at most one of them.
  for (std::int32_t k = 1; k <= kPortions; ++k) {
    const bool due = k == 1 ? before == 0 : count == k;
    if (!due) continue;
    popcorn->SetActive(true);
    object().button().SetEnabled(false);
    close->SetActive(true);
    open->SetActive(false);
    Invoke(kPopcornHandlers[static_cast<std::size_t>(k - 1)], 3.0);
  }
}

void Buttons::PopcornReady(std::int32_t portion) {
  // The machine is usable again before its portion is shown, so a missing portion leaves it
  // working.
  popcorn->SetActive(false);
  object().button().SetEnabled(true);
  close->SetActive(false);
  open->SetActive(true);
  items[static_cast<std::size_t>(portion - 1)].SetActive(true);
}

void Buttons::ToySwap() {
  AnimatorOf(*this).Play("up2");
  Invoke(kToyGetFalse, 1.0);
  Invoke(kToyGetTrue, 4.0);
}

void Buttons::toygetfalse() {
  const std::int32_t before = scene::Counter(count).Bump();
  if (before == 0) toy1[0].SetActive(false);
  for (std::int32_t k = 2; k <= 5; ++k) {
    if (count == k) toy1[static_cast<std::size_t>(k - 1)].SetActive(false);
  }
}

void Buttons::toygettrue() {
  for (std::int32_t k = 1; k <= 5; ++k) {
    if (count == k) toy2[static_cast<std::size_t>(k - 1)].SetActive(true);
  }
}

}  // namespace toyroom
