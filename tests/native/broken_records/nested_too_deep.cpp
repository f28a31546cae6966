// A record text whose values nest 501 levels deep, lists and dicts by
// turns, each level on a line of its own.
#include "generated_text.hpp"
#include "lesson_module.hpp"

namespace {

std::string nested(int levels) {
    std::string text = "{\"d\":";
    for (int level = 2; level <= levels; ++level) text += level % 2 ? "\n{\"d\":" : "\n[";
    text += " 0";
    for (int level = levels; level >= 2; --level) text += level % 2 ? "}" : "]";
    return text + "}";
}

const std::string text = nested(501);
const kalvo::uebungsset::LessonSource lesson{"nested_too_deep", __LINE__, text.c_str()};

}  // namespace

KALVO_LESSON_ENTRY(nested_too_deep, lesson)
