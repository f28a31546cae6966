// A record text whose egal form names one seat twice, which would be one
// key twice in the dict it stands for.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"egal_seat_twice", __LINE__, R"lesson({
  "hinweise": egal(N E
                   S N),
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(egal_seat_twice, lesson)
