// What a lesson hand file gives: its identity and its record text.
//
//   #include "lesson_module.hpp"
//   namespace {
//   constexpr kalvo::uebungsset::LessonSource lesson{"hand1", __LINE__, R"lesson({
//     "minibridgejanein": "nein",
//     ...
//   })lesson"};
//   }
//   KALVO_LESSON_ENTRY(hand1, lesson)
//
// The hand file is built into the hand's record compiler, which parses the
// text (tools/record_compiler/record_notation.hpp describes the notation)
// and writes the module's data; a mistake in the text fails the build,
// naming the hand file and the line where the mistaken value stands.
//
// `__LINE__` must stand on the line where the text begins, so that every
// value of the record knows its line in the hand file. A text longer than
// 16000 bytes is written as adjacent raw literals, each piece ending with a
// line break and the next beginning on the line of the junction, so that
// line counting stays true:
//     ...last line of piece one
//   )lesson" R"lesson(
//     first line of piece two...
// (one literal piece must stay below the 16380 bytes that the Windows
// compiler accepts).
#pragma once

namespace kalvo::uebungsset {

// A lesson module's identity and record, as its hand file writes them.
struct LessonSource {
    const char* short_name;   // "hand1": module name, record name
    unsigned first_line;      // line of the hand file on which `text` begins
    const char* text;         // the record in the record notation
};

struct LessonToCompile {
    const char* entry_name;   // the name the entry point is made for
    const char* hand_file;
    const LessonSource& source;
};

// Defined by the hand file through KALVO_LESSON_ENTRY.
const LessonToCompile& lesson_to_compile();

}  // namespace kalvo::uebungsset

// Names the lesson that the module `name` (entry point init<name>) carries.
#define KALVO_LESSON_ENTRY(name, source)                                          \
    const ::kalvo::uebungsset::LessonToCompile& ::kalvo::uebungsset::lesson_to_compile() { \
        static const LessonToCompile to_compile{#name, __FILE__, source};          \
        return to_compile;                                                        \
    }
