// A small lesson module whose record shows the build order: seats before
// their values, rank before suit before Card, a tuple's leader before its
// dict, and the presizing boundary between eight and nine entries.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"walk_order", __LINE__, R"lesson({
  "cards": [QS 2C],
  "seat keys": {S: 3H, N: V2},
  "pair": (W {E: AD, N: 4S}),
  "nested": [[TD] {W: "egal"}],
  "eight": {1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0},
  "nine": {1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0},
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(walk_order, lesson)
