// Making a lesson's constants into its storage, once per initialisation,
// before the record is walked.
#pragma once

#include "compiled_lesson.hpp"

namespace kalvo::uebungsset {

// The string table, each string hashed once, then the integers and the
// singletons (source line 1).
void make_strings_and_ints(const CompiledLesson& lesson);

// The date stamps, from the integers (source line 4).
void make_stamps(const CompiledLesson& lesson);

}  // namespace kalvo::uebungsset
