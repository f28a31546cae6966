// How a failing step reaches the frame's failure path.
#pragma once

#include <Python.h>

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
// its own line offset by the file it stands in.
enum ImplementationFile : long {
    kHandFile = 0,
    kFrameFile = 100000,
    kImportFile = 200000,
    kConstantsFile = 300000,
};

// The implementation line of a place in code that serves more than one
// source line (the two host imports): the source line is part of it, so
// that one implementation line never names two places.
constexpr long shared_place(long implementation_line, int source_line) {
    return implementation_line + 10000L * source_line;
}

// Thrown by a failing step; the interpreter's exception is already set
// (or, for a broken host, missing: the frame then sets one).
struct Failure {
    int source_line;
    long implementation_line;
};

[[noreturn]] inline void fail(int source_line, long implementation_line) {
    throw Failure{source_line, implementation_line};
}

// A new reference or a failure.
inline PyObject* checked(PyObject* object, int source_line, long implementation_line) {
    if (!object) fail(source_line, implementation_line);
    return object;
}

// A status of 0 or more, or a failure.
inline void checked_status(int status, int source_line, long implementation_line) {
    if (status < 0) fail(source_line, implementation_line);
}

}  // namespace kalvo::uebungsset
