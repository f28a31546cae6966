// Writes a lesson module's data as C++ source: the names, the constant
// tables and the tape, and the entry point that hands them to the frame.
#pragma once

#include "record_constants.hpp"
#include "tape.hpp"

#include <string>
#include <vector>

namespace kalvo::uebungsset {

struct ModuleIdentity {
    std::string short_name;   // "hand1"
    std::string hand_file;    // the source the data was made from
};

// The frame's own strings, in `FrameName` order.
std::vector<std::string> frame_strings(const std::string& short_name);

std::string module_source(const ModuleIdentity& identity, const RecordConstants& constants, const Tape& tape);

}  // namespace kalvo::uebungsset
