// The count of lesson calls, the armed call numbers, the failure mode and
// the log, with the functions a test drives them by (through ctypes).
#include "fault_calls.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace fault_calls {
namespace {

// Touched only under the interpreter's lock: lesson modules call libpython
// only while they hold it, and so does the test that drives this.
long calls = 0;
std::vector<long> armed;
bool silent = false;
std::vector<std::string> log_lines;
std::string log_text;

std::string hint_text(const Hint& hint) {
    char buffer[64];
    switch (hint.kind) {
        case Hint::Kind::none: return {};
        case Hint::Kind::number: std::snprintf(buffer, sizeof buffer, "%ld", hint.number); return buffer;
        case Hint::Kind::text: return hint.text ? hint.text : "NULL";
        case Hint::Kind::object:
            if (!hint.object) return "NULL";
            if (PyString_Check(hint.object)) return PyString_AS_STRING(hint.object);
            return std::string("<") + Py_TYPE(hint.object)->tp_name + ">";
    }
    return {};
}

}  // namespace

bool failing(const void* caller, const char* function, Hint hint) {
    if (!from_lesson(caller)) return false;
    ++calls;
    std::string line = function;
    if (hint.kind != Hint::Kind::none) line += " " + hint_text(hint);
    log_lines.push_back(std::move(line));
    for (long k : armed)
        if (k == calls) return true;
    return false;
}

void report_failure(const char* function) {
    if (!silent) PyErr_Format(PyExc_MemoryError, "fault %ld in %s", calls, function);
}

}  // namespace fault_calls

using namespace fault_calls;

extern "C" {

// Starts a new count: nothing armed, the MemoryError mode, an empty log.
__attribute__((visibility("default"))) void fault_reset(void) {
    calls = 0;
    armed.clear();
    silent = false;
    log_lines.clear();
}

// Call number `k` of this count fails; several may be armed.
__attribute__((visibility("default"))) void fault_arm(long k) { armed.push_back(k); }

// Nonzero: failing calls set no exception.
__attribute__((visibility("default"))) void fault_silent(int on) { silent = on != 0; }

__attribute__((visibility("default"))) long fault_count(void) { return calls; }

// The counted calls, one line each: the function, then its hint.
__attribute__((visibility("default"))) const char* fault_log(void) {
    log_text.clear();
    for (const std::string& line : log_lines) log_text += line + "\n";
    return log_text.c_str();
}

}  // extern "C"
