// Importing a host module and copying its public names into the module.
#pragma once

#include "failure.hpp"
#include "module_state.hpp"

namespace kalvo::uebungsset {

// `from <name> import *` as the interpreter does it for an extension
// module: implicit-relative import, then every name of the host module's
// `__all__` (or its public `__dict__` names) set on the module. A failure
// throws Failure with `source_line`.
void star_import(const ModuleState& state, PyObject* import_name, PyObject* module_name, PyObject* star,
                 SourceLine source_line);

}  // namespace kalvo::uebungsset
