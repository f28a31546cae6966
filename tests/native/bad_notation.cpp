// A lesson module whose record text gives one key twice: its build must
// fail, naming this file and the line.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"bad_notation", __LINE__, R"lesson({
  "nord": [AS KS],
  "nord": [QS],
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(bad_notation, lesson)
