// A record text with a stamp of eight fields over two lines.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"stamp_eight_fields", __LINE__, R"lesson({
  "zeit": stamp(2020 4 27
                15 57 41 0 118),
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(stamp_eight_fields, lesson)
