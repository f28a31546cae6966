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

#include "module_frame.hpp"

#if defined(_WIN32)
#define KALVO_EXPORT __declspec(dllexport)
#else
#define KALVO_EXPORT __attribute__((visibility("default")))
#endif

// The module's only export: the interpreter calls init<name>() on import.
#define KALVO_LESSON_ENTRY(name, source) \
    extern "C" KALVO_EXPORT void init##name(void) { ::kalvo::uebungsset::initialise_module(source); }
