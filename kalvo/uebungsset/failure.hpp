// How a failing step reaches the frame's failure path.
#pragma once

#include <Python.h>

#include "compiled_lesson.hpp"

#include <limits>

namespace kalvo::uebungsset {

// Source lines that a host sees in traceback entries.
enum SourceLine : int {
    kFrameLine = 1,      // the frame itself and __test__
    kSymbolsLine = 2,    // import of `symbols`
    kCardLine = 3,       // import of `card`
    kRecordLine = 4,     // date stamps, the record and its binding
};

// Implementation lines must name one failing place across the module: a
// record value reports its line in the hand file, the shared code reports
// its own line offset by the file it stands in, and a place that serves
// more than one source line adds the source line's ten thousands.
inline constexpr long kFileSpan = 100000;
inline constexpr long kFileLines = 10000;   // lines of a frame file at most
enum ImplementationFile : long {
    kHandFile = 0,
    kFrameFile = 1 * kFileSpan,
    kImportFile = 2 * kFileSpan,
    kConstantsFile = 3 * kFileSpan,
};
static_assert(std::numeric_limits<decltype(Step::line)>::max() < kFrameFile - kHandFile,
              "a hand file's lines stay below the frame's");
static_assert(kFileLines * (kRecordLine + 1) <= kFileSpan, "a shared place stays within its file's span");

// Where a failure is reported: the source line and the implementation line.
struct Place {
    int source_line;
    long implementation_line;
};

template <long line>
constexpr long frame_file_line() {
    static_assert(line > 0 && line < kFileLines, "a frame file stays under 10000 lines");
    return line;
}

// A place in a frame file that serves one source line: KALVO_AT(source
// line, file). The source line is a template argument, so it is fixed when
// the code is built; a place reached for more than one is a shared place.
template <SourceLine source_line, ImplementationFile file, long line>
constexpr Place frame_place() {
    return {source_line, file + frame_file_line<line>()};
}
#define KALVO_AT(source_line, file) ::kalvo::uebungsset::frame_place<source_line, file, __LINE__>()

// A place in code that serves more than one source line (the two host
// imports): the source line is part of the implementation line, so that
// one implementation line never names two places.
template <ImplementationFile file, long line>
constexpr Place shared_place(SourceLine source_line) {
    return {source_line, file + frame_file_line<line>() + kFileLines * source_line};
}

// A record value's place: its line in the hand file.
constexpr Place hand_place(std::uint16_t line) { return {kRecordLine, kHandFile + line}; }

// Thrown by a failing step; the interpreter's exception is already set
// (or, for a broken host, missing: the frame then sets one).
struct Failure {
    int source_line;
    long implementation_line;
};

[[noreturn]] inline void fail(Place place) { throw Failure{place.source_line, place.implementation_line}; }

// A new reference or a failure.
inline PyObject* checked(PyObject* object, Place place) {
    if (!object) fail(place);
    return object;
}

// A status of 0 or more, or a failure.
inline void checked_status(int status, Place place) {
    if (status < 0) fail(place);
}

}  // namespace kalvo::uebungsset
