// A record text with a step of five cards, its commentary on the next line.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"step_five_cards", __LINE__, R"lesson({
  "loesung": {
    1: step([AS KS QS JS TS]
            lone egal(N)),
  },
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(step_five_cards, lesson)
