// Traceback entries: the location switch and the code-object cache.
#include "traceback_entry.hpp"

#include <cstring>
#include <frameobject.h>

namespace kalvo::uebungsset {
namespace {

// One per module (each shared library has its own), zero-initialised:
// sorted by key, grown 64 at a time, never shrunk; it owns one reference
// to each code object.
struct CachedCode {
    PyCodeObject* code;
    long key;
};
struct CodeCache {
    CachedCode* entries;
    int count;
    int capacity;
};
CodeCache code_cache;

// Position of the first entry whose key is not less than `key`.
int cache_position(long key) {
    int low = 0;
    int high = code_cache.count;
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (code_cache.entries[middle].key < key) low = middle + 1;
        else high = middle;
    }
    return low;
}

PyCodeObject* cache_lookup(long key) {
    if (!code_cache.entries) return nullptr;
    int position = cache_position(key);
    if (position == code_cache.count || code_cache.entries[position].key != key) return nullptr;
    Py_INCREF(code_cache.entries[position].code);
    return code_cache.entries[position].code;
}

// A cache that cannot grow just leaves the code object uncached.
void cache_insert(long key, PyCodeObject* code) {
    if (!code_cache.entries) {
        auto* entries = static_cast<CachedCode*>(PyMem_Malloc(64 * sizeof(CachedCode)));
        if (!entries) return;
        code_cache = {entries, 0, 64};
    }
    int position = cache_position(key);
    if (code_cache.count == code_cache.capacity) {
        int capacity = code_cache.capacity + 64;
        auto* grown = static_cast<CachedCode*>(PyMem_Realloc(code_cache.entries, capacity * sizeof(CachedCode)));
        if (!grown) return;
        code_cache.entries = grown;
        code_cache.capacity = capacity;
    }
    std::memmove(&code_cache.entries[position + 1], &code_cache.entries[position],
                 static_cast<std::size_t>(code_cache.count - position) * sizeof(CachedCode));
    Py_INCREF(code);
    code_cache.entries[position] = {code, key};
    ++code_cache.count;
}

// Whether entry names carry the implementation's own location: true before
// the runtime-support module exists, else its attribute
// `cline_in_traceback`, which is set to False when absent. The pending
// exception is set aside meanwhile, and errors of the reading are dropped.
bool show_location(PyObject* support) {
    if (!support) return true;
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    bool show = false;
    // Made here, not taken from the string table, which may not exist yet.
    if (PyObject* name = PyString_FromString("cline_in_traceback")) {
        PyObject* setting = nullptr;
        PyObject** dict = _PyObject_GetDictPtr(support);
        if (dict && *dict) {
            setting = PyDict_GetItem(*dict, name);
            Py_XINCREF(setting);
        } else {
            setting = PyObject_GetAttr(support, name);
            if (!setting) PyErr_Clear();
        }
        if (!setting) PyObject_SetAttr(support, name, Py_False);
        else if (setting == Py_True) show = true;
        else if (setting != Py_False) show = PyObject_Not(setting) == 0;
        Py_XDECREF(setting);
        Py_DECREF(name);
    }
    PyErr_Clear();
    PyErr_Restore(type, value, traceback);
    return show;
}

PyCodeObject* make_code(const ModuleState& state, const LessonNames& names, int source_line, long shown_line) {
    PyObject* file_name = PyString_FromString(names.file_name);
    PyObject* function_name =
        shown_line ? PyString_FromFormat("%s (%s:%ld)", names.init_text, names.source_path, shown_line)
                   : PyString_FromString(names.init_text);
    PyCodeObject* code = nullptr;
    if (file_name && function_name) {
        PyObject* empty = state.empty_tuple.get();
        code = PyCode_New(0, 0, 0, 0, state.empty_bytes.get(), empty, empty, empty, empty, empty, file_name,
                          function_name, source_line, state.empty_bytes.get());
    }
    Py_XDECREF(file_name);
    Py_XDECREF(function_name);
    return code;
}

// A traceback object that cannot be made sets MemoryError in place of the
// pending exception: the pending one is put back then, without the entry.
void add_to_traceback(PyFrameObject* frame) {
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    Py_XINCREF(type);
    Py_XINCREF(value);
    Py_XINCREF(traceback);
    PyErr_Restore(type, value, traceback);
    if (PyTraceBack_Here(frame) < 0) {
        PyErr_Restore(type, value, traceback);
        return;
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
}

}  // namespace

void add_traceback_entry(const ModuleState& state, PyObject* support, const LessonNames& names, int source_line,
                         long implementation_line) {
    long shown_line = show_location(support) ? implementation_line : 0;
    long key = shown_line ? -shown_line : source_line;

    // Code and frame are made with the exception set aside, so that a
    // failure here cannot replace it.
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyCodeObject* code = cache_lookup(key);
    if (!code) {
        code = make_code(state, names, source_line, shown_line);
        if (code) cache_insert(key, code);
    }
    PyFrameObject* frame = code ? PyFrame_New(PyThreadState_GET(), code, state.dict.get(), nullptr) : nullptr;
    PyErr_Clear();
    PyErr_Restore(type, value, traceback);
    if (frame) {
        frame->f_lineno = source_line;
        add_to_traceback(frame);
    }
    Py_XDECREF(code);
    Py_XDECREF(frame);
}

}  // namespace kalvo::uebungsset
