// A record text that gives one key twice in a dict.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"dict_key_twice", __LINE__, R"lesson({
  "nord": [AS KS],
  "nord": [QS],
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(dict_key_twice, lesson)
