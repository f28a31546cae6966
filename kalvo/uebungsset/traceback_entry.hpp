// The traceback entry that names a lesson module's failed initialisation.
#pragma once

#include "compiled_lesson.hpp"
#include "module_state.hpp"

namespace kalvo::uebungsset {

// Adds one entry to the pending exception's traceback; `support` is the
// runtime-support module, or null when it has not been obtained. Never
// changes which exception is pending; what it cannot make it leaves out.
void add_traceback_entry(const ModuleState& state, PyObject* support, const LessonNames& names, int source_line,
                         long implementation_line);

}  // namespace kalvo::uebungsset
