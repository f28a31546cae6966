// A record text with a unicode text that is not UTF-8 (a Latin-1 \xE9).
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"unicode_not_utf8", __LINE__, R"lesson({
  "titel": u"CafÃ© au lait",
  "text": u"Café au lait",
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(unicode_not_utf8, lesson)
