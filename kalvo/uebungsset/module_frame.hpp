// The initialisation frame that every lesson module runs in its entry point.
#pragma once

namespace kalvo::uebungsset {

// A lesson module's identity and record, as its hand file writes them.
struct LessonSource {
    const char* short_name;   // "hand1": module name, record name
    unsigned first_line;      // line of the hand file on which `text` begins
    const char* text;         // the record in the record notation
};

// Runs the whole initialisation; on return the interpreter's exception
// state tells success (none set) from failure.
void initialise_module(const LessonSource& lesson) noexcept;

}  // namespace kalvo::uebungsset
