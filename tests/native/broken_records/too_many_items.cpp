// A record text with a list of 65536 items, one more than a list holds.
#include "generated_text.hpp"
#include "lesson_module.hpp"

namespace {

const std::string text = "{\n  \"items\": [" + repeated("0 ", 65536) + "],\n}";
const kalvo::uebungsset::LessonSource lesson{"too_many_items", __LINE__, text.c_str()};

}  // namespace

KALVO_LESSON_ENTRY(too_many_items, lesson)
