/*
 * Plays an effect with a sound for one button, and runs a four-look marker from a table for the
 * others. OnBtnCLick finds the row of the pressed name, sets the active state of the looks from it
 * and plays the same sound. No field remembers the current look: the marker's state is just which
 * object is active.
 */
#include "props/particles.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "scene/rows.h"

namespace toyroom {

namespace {

using Look = scene::Ref<scene::Object> Particles::*;

// The looks in the order every row sets them.
constexpr auto kLooks =
    std::to_array<Look>({&Particles::empty, &Particles::tick, &Particles::cross, &Particles::zero});

struct MarkerRow {
  std::string_view pressed;
  Look shown;
};

constexpr auto kMarkerRows = std::to_array<MarkerRow>({
    {"empty", &Particles::tick},
    {"tick", &Particles::cross},
    {"cross", &Particles::zero},
    {"zero", &Particles::empty},
});
// Each look follows exactly one other in the cycle.
static_assert(kMarkerRows.size() == kLooks.size());
// Distinct pressed names mean that a press matches at most one row, so the sound plays once.
static_assert(scene::DistinctCount(kMarkerRows, &MarkerRow::pressed) == kLooks.size());
static_assert(scene::DistinctCount(kMarkerRows, &MarkerRow::shown) == kLooks.size());

}  // namespace

const scene::ScriptType& Particles::Type() {
  using scene::Field;
  using scene::Handler;
  using scene::PressHandler;
  // The tested names come from the same table OnBtnCLick reads, so a row added there is declared
  // here too.
  static const scene::ScriptType type = scene::ScriptType::Of<Particles>(
      "Particles", false,
      {
          Field("particle", &Particles::particle),
          Field("sound", &Particles::sound),
          Field("empty", &Particles::empty),
          Field("tick", &Particles::tick),
          Field("cross", &Particles::cross),
          Field("zero", &Particles::zero),
      },
      {
          Handler("OnBtnPlant", &Particles::OnBtnPlant),
          PressHandler("OnBtnCLick", &Particles::OnBtnCLick),
      },
      scene::TestedNames(scene::NameTest::kPressed, kMarkerRows, &MarkerRow::pressed));
  return type;
}

void Particles::OnBtnPlant() {
  particle->Play();
  sound->Play();
}

void Particles::OnBtnCLick() {
  for (const MarkerRow& row : kMarkerRows) {
    if (!PressedIs(row.pressed)) continue;
    // All four looks are set, not just the old and the new one, so the result does not depend on
    // what was active before.
    for (Look look : kLooks)
      (this->*look)->SetActive(look == row.shown);
    sound->Play();
  }
}

}  // namespace toyroom
