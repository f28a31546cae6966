// Builds a lesson's record by walking its tape once, in the order the
// host sees: depth first, keys before values, every value finished before
// its container takes it.
#pragma once

#include "compiled_lesson.hpp"
#include "module_state.hpp"
#include "py_ref.hpp"

namespace kalvo::uebungsset {

// A value the walk holds until its container takes it. A module's slots
// are its own static storage, as many as its record's walk needs; only
// one initialisation of a module runs at a time (module_frame.cpp), so
// only one walk uses them.
struct WalkSlot {
    PyObject* held;
};

// The finished record; a failing step throws Failure (source line 4, the
// step's line in the hand file) with the exception set, and every value
// the walk held is released.
Ref walk_record(const ModuleState& state, const CompiledLesson& lesson);

}  // namespace kalvo::uebungsset
