// What a lesson module keeps between its initialisation and the end of
// the process: one set per shared library. The constants are kept in the
// lesson's own storage (CompiledLesson::constants).
#pragma once

#include "py_ref.hpp"

namespace kalvo::uebungsset {

struct ModuleState {
    Kept module;
    Kept dict;
    Kept builtins;
    Kept support;          // the shared runtime-support module
    Kept empty_tuple;      // parts of traceback code objects
    Kept empty_bytes;
};

}  // namespace kalvo::uebungsset
