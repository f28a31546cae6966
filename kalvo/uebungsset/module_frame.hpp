// The initialisation frame that every lesson module runs in its entry point.
#pragma once

#include "compiled_lesson.hpp"

namespace kalvo::uebungsset {

// Runs the whole initialisation; on return the interpreter's exception
// state tells success (none set) from failure.
void initialise_module(const CompiledLesson& lesson) noexcept;

}  // namespace kalvo::uebungsset
