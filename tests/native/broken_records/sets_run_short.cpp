// A record text whose sets form asks for a shorter newline run than its
// text has, the number on the form's second line.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"sets_run_short", __LINE__, R"lesson({
  "loesung": {
    1: step([AS] sets(u"Schneiden Sie.\n\n"
                      1) egal(N)),
  },
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(sets_run_short, lesson)
