// What a lesson module keeps between its initialisation and the end of
// the process: one set per shared library.
#pragma once

#include "py_ref.hpp"

#include <vector>

namespace kalvo::uebungsset {

struct ModuleState {
    Kept module;
    Kept dict;
    Kept builtins;
    Kept support;          // the shared runtime-support module
    Kept empty_tuple;      // parts of traceback code objects
    Kept empty_bytes;
    std::vector<Kept> strings;   // by string-table index
    std::vector<Kept> ints;      // ascending
    std::vector<Kept> stamps;    // in the order the boards are built
};

// Created on first use and never destroyed: its references must outlive
// every static destructor of the process.
ModuleState& module_state();

}  // namespace kalvo::uebungsset
