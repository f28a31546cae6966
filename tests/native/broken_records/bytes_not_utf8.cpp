// A record text with a byte string whose bytes beyond ASCII are not UTF-8.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"bytes_not_utf8", __LINE__, R"lesson({
  "titel": "CafÃ© au lait",
  "text": "Café au lait",
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(bytes_not_utf8, lesson)
