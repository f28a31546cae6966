// The record as a tape of building steps: the walk order of the record,
// depth first, keys before values, every value finished before its
// container takes it.
#pragma once

#include "compiled_lesson.hpp"
#include "record_constants.hpp"
#include "record_notation.hpp"

#include <cstddef>
#include <vector>

namespace kalvo::uebungsset {

struct Tape {
    std::vector<Step> steps;
    std::size_t depth = 0;   // values the walk holds at once at most: the walk space it needs
};

// The notation's bounds (record_notation.hpp) keep every field of a step
// within its width.
Tape write_tape(const Node& record, const RecordConstants& constants);

}  // namespace kalvo::uebungsset
