// A record text with a value on line 65536 of its hand file.
#include "generated_text.hpp"
#include "lesson_module.hpp"

namespace {

const std::string text = "{" + repeated("\n", 65536 - (__LINE__ + 1)) + "  \"late\": 0,\n}";
const kalvo::uebungsset::LessonSource lesson{"beyond_last_line", __LINE__, text.c_str()};

}  // namespace

KALVO_LESSON_ENTRY(beyond_last_line, lesson)
