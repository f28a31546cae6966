// Preloaded ahead of libpython: counts the calls that lesson modules make to
// libpython (and to operator new) and fails the ones the test armed.
#pragma once

#include <Python.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace fault_calls {

// A little of a call's arguments for the log: a size, a text, or the text of
// a byte-string object (anything else logs its type's name).
struct Hint {
    enum class Kind { none, number, text, object } kind = Kind::none;
    long number = 0;
    const char* text = nullptr;
    PyObject* object = nullptr;

    static Hint of(long n) { return {Kind::number, n, nullptr, nullptr}; }
    static Hint of(const char* t) { return {Kind::text, 0, t, nullptr}; }
    static Hint of(PyObject* o) { return {Kind::object, 0, nullptr, o}; }
};

// Whether `caller` lies in a lesson module's shared library (one whose file
// name is hand<digits>.so, or step_lines.so). Cheap for addresses seen before.
bool from_lesson(const void* caller);

// Counts and logs a call made from a lesson module; true when it is armed
// to fail. Calls from anywhere else are neither counted nor failed.
bool failing(const void* caller, const char* function, Hint hint);

// Leaves what the failing call reports: MemoryError "fault K in F", or, in
// the silent mode, nothing at all.
void report_failure(const char* function);

// The definition that the interposer stands in front of (libpython's, the
// C++ runtime's); there is no going on without it.
template <class Function>
Function next_definition(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        std::fprintf(stderr, "fault_calls: no %s after the interposer\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

}  // namespace fault_calls

// The exported name of a function, after Python.h's renaming macros
// (Py_InitModule4 -> Py_InitModule4_64, PyUnicode_* -> PyUnicodeUCS4_*).
#define FAULT_NAME(function) FAULT_NAME_TEXT(function)
#define FAULT_NAME_TEXT(function) #function

// In an interposed function's own body: is this call the one to fail?
#define FAULT_HERE(function, hint) \
    ::fault_calls::failing(__builtin_return_address(0), FAULT_NAME(function), hint)
