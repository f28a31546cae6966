// The record as a tape of building steps: the walk order of the record,
// depth first, keys before values, every value finished before its
// container takes it.
#pragma once

#include "compiled_lesson.hpp"
#include "record_constants.hpp"
#include "record_notation.hpp"

#include <vector>

namespace kalvo::uebungsset {

struct Tape {
    std::vector<Step> steps;
    unsigned depth = 0;   // values the walk holds at once at most
};

// A record that the module's data cannot hold (too many constants, too
// deep, lines beyond the step's field) is a NotationError at its line.
Tape write_tape(const Node& record, const RecordConstants& constants);

}  // namespace kalvo::uebungsset
