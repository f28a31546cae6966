// A record text with 65536 distinct integers, more constants than a record
// has with its strings and True, False and None.
#include "generated_text.hpp"
#include "lesson_module.hpp"

namespace {

const std::string text = "{\n  \"low\": [" + counted(0, 32768) + "],\n  \"high\": [" + counted(32768, 65536) + "],\n}";
const kalvo::uebungsset::LessonSource lesson{"too_many_constants", __LINE__, text.c_str()};

}  // namespace

KALVO_LESSON_ENTRY(too_many_constants, lesson)
