// The libpython functions a lesson module calls that can fail: each counts
// a call from a lesson module and, when it is the armed one, fails it as the
// function itself fails (no object, or -1) with the exception that
// report_failure leaves, else forwards to libpython.
//
// Passed through, not interposed, because they cannot fail in a way a caller
// must handle: the PyErr_* functions that set, fetch, test or clear the
// exception state; PyDict_Next (its 0 only ends the iteration);
// PyDict_GetItem (its NULL means absent, never an error); _PyObject_GetDictPtr
// (NULL means no instance dict); PyOS_snprintf and Py_GetVersion.
#include "fault_calls.hpp"

#include <code.h>
#include <cstdarg>
#include <frameobject.h>

namespace {

using fault_calls::next_definition;

// libpython's definition of the function being interposed.
#define REAL(function) \
    static const auto real = next_definition<decltype(&function)>(FAULT_NAME(function))

template <class Result>
Result failed(const char* function, Result result) {
    fault_calls::report_failure(function);
    return result;
}

// A function of fixed arguments that fails by returning `failure`.
#define INTERPOSE(result, function, failure, hint, parameters, arguments)                           \
    extern "C" result function parameters {                                                          \
        REAL(function);                                                                              \
        if (FAULT_HERE(function, hint)) return failed<result>(FAULT_NAME(function), failure);        \
        return real arguments;                                                                       \
    }

}  // namespace

using fault_calls::Hint;

// The frame and the constants.
INTERPOSE(PyObject*, Py_InitModule4, nullptr, Hint::of(name),
          (const char* name, PyMethodDef* methods, const char* doc, PyObject* self, int api),
          (name, methods, doc, self, api))
INTERPOSE(PyObject*, PyModule_GetDict, nullptr, Hint(), (PyObject * module), (module))
INTERPOSE(PyObject*, PyImport_AddModule, nullptr, Hint::of(name), (const char* name), (name))
INTERPOSE(int, PyErr_WarnEx, -1, Hint::of(text), (PyObject * category, const char* text, Py_ssize_t level),
          (category, text, level))
INTERPOSE(PyObject*, PyString_FromString, nullptr, Hint::of(text), (const char* text), (text))
INTERPOSE(PyObject*, PyString_FromStringAndSize, nullptr, Hint::of(static_cast<long>(size)),
          (const char* text, Py_ssize_t size), (text, size))
INTERPOSE(PyObject*, PyString_InternFromString, nullptr, Hint::of(text), (const char* text), (text))
INTERPOSE(PyObject*, PyUnicode_DecodeUTF8, nullptr, Hint::of(static_cast<long>(size)),
          (const char* text, Py_ssize_t size, const char* errors), (text, size, errors))
INTERPOSE(char*, PyString_AsString, nullptr, Hint::of(text), (PyObject * text), (text))
INTERPOSE(long, PyObject_Hash, -1, Hint(), (PyObject * object), (object))
INTERPOSE(PyObject*, PyInt_FromLong, nullptr, Hint::of(value), (long value), (value))
INTERPOSE(PyObject*, PyInt_FromSsize_t, nullptr, Hint::of(static_cast<long>(value)), (Py_ssize_t value), (value))

// Containers.
INTERPOSE(PyObject*, PyTuple_New, nullptr, Hint::of(static_cast<long>(size)), (Py_ssize_t size), (size))
INTERPOSE(PyObject*, PyList_New, nullptr, Hint::of(static_cast<long>(size)), (Py_ssize_t size), (size))
INTERPOSE(PyObject*, PyDict_New, nullptr, Hint(), (void), ())
INTERPOSE(PyObject*, _PyDict_NewPresized, nullptr, Hint::of(static_cast<long>(size)), (Py_ssize_t size), (size))
INTERPOSE(int, PyDict_SetItem, -1, Hint::of(key), (PyObject * dict, PyObject* key, PyObject* value),
          (dict, key, value))

// Attributes, items and calls.
INTERPOSE(PyObject*, PyObject_GetAttr, nullptr, Hint::of(name), (PyObject * object, PyObject* name),
          (object, name))
INTERPOSE(PyObject*, PyObject_GetAttrString, nullptr, Hint::of(name), (PyObject * object, const char* name),
          (object, name))
INTERPOSE(int, PyObject_SetAttr, -1, Hint::of(name), (PyObject * object, PyObject* name, PyObject* value),
          (object, name, value))
INTERPOSE(int, PyObject_SetAttrString, -1, Hint::of(name),
          (PyObject * object, const char* name, PyObject* value), (object, name, value))
INTERPOSE(PyObject*, PySequence_GetItem, nullptr, Hint::of(static_cast<long>(index)),
          (PyObject * sequence, Py_ssize_t index), (sequence, index))
INTERPOSE(PyObject*, PyObject_GetItem, nullptr, Hint::of(key), (PyObject * object, PyObject* key), (object, key))
INTERPOSE(PyObject*, PyObject_Call, nullptr, Hint(), (PyObject * callable, PyObject* arguments, PyObject* keywords),
          (callable, arguments, keywords))
INTERPOSE(int, PyObject_Not, -1, Hint(), (PyObject * object), (object))

// Traceback entries.
INTERPOSE(PyCodeObject*, PyCode_New, nullptr, Hint::of(static_cast<long>(first_line)),
          (int arguments, int locals, int stack, int flags, PyObject* code, PyObject* constants, PyObject* names,
           PyObject* local_names, PyObject* free_names, PyObject* cell_names, PyObject* file_name,
           PyObject* function_name, int first_line, PyObject* line_table),
          (arguments, locals, stack, flags, code, constants, names, local_names, free_names, cell_names, file_name,
           function_name, first_line, line_table))
INTERPOSE(PyFrameObject*, PyFrame_New, nullptr, Hint(),
          (PyThreadState * thread, PyCodeObject* code, PyObject* globals, PyObject* locals),
          (thread, code, globals, locals))
INTERPOSE(int, PyTraceBack_Here, -1, Hint(), (PyFrameObject * frame), (frame))

// Failing the recursion check lowers the depth again, as the real one does.
extern "C" int _Py_CheckRecursiveCall(const char* where) {
    REAL(_Py_CheckRecursiveCall);
    if (FAULT_HERE(_Py_CheckRecursiveCall, Hint::of(where))) {
        --PyThreadState_GET()->recursion_depth;
        return failed(FAULT_NAME(_Py_CheckRecursiveCall), -1);
    }
    return real(where);
}

// The allocator sets no exception when it fails, whatever the mode.
extern "C" void* PyMem_Malloc(size_t size) {
    REAL(PyMem_Malloc);
    if (FAULT_HERE(PyMem_Malloc, Hint::of(static_cast<long>(size)))) return nullptr;
    return real(size);
}

extern "C" void* PyMem_Realloc(void* memory, size_t size) {
    REAL(PyMem_Realloc);
    if (FAULT_HERE(PyMem_Realloc, Hint::of(static_cast<long>(size)))) return nullptr;
    return real(memory, size);
}

// Variadic functions: forwarded through libpython's va_list form, or built
// as libpython builds them.
extern "C" PyObject* PyString_FromFormat(const char* format, ...) {
    if (FAULT_HERE(PyString_FromFormat, Hint::of(format))) return failed<PyObject*>(FAULT_NAME(PyString_FromFormat), nullptr);
    va_list arguments;
    va_start(arguments, format);
    PyObject* made = PyString_FromFormatV(format, arguments);
    va_end(arguments);
    return made;
}

// libpython's own PyTuple_Pack is this loop over PyTuple_New.
extern "C" PyObject* PyTuple_Pack(Py_ssize_t size, ...) {
    static const auto new_tuple = next_definition<decltype(&PyTuple_New)>(FAULT_NAME(PyTuple_New));
    if (FAULT_HERE(PyTuple_Pack, Hint::of(static_cast<long>(size)))) return failed<PyObject*>(FAULT_NAME(PyTuple_Pack), nullptr);
    PyObject* tuple = new_tuple(size);
    if (!tuple) return nullptr;
    va_list items;
    va_start(items, size);
    for (Py_ssize_t i = 0; i < size; ++i) {
        PyObject* item = va_arg(items, PyObject*);
        Py_INCREF(item);
        PyTuple_SET_ITEM(tuple, i, item);
    }
    va_end(items);
    return tuple;
}

// No va_list form of it exists, so it is built as libpython builds it.
extern "C" PyObject* PyObject_CallMethod(PyObject* object, char* method, char* format, ...) {
    if (FAULT_HERE(PyObject_CallMethod, Hint::of(method)))
        return failed<PyObject*>(FAULT_NAME(PyObject_CallMethod), nullptr);
    if (!object || !method) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_SystemError, "null argument to internal routine");
        return nullptr;
    }
    PyObject* function = PyObject_GetAttrString(object, method);
    if (!function) return nullptr;
    PyObject* result = nullptr;
    if (!PyCallable_Check(function)) {
        PyErr_Format(PyExc_TypeError, "attribute of type '%.200s' is not callable", Py_TYPE(function)->tp_name);
    } else {
        PyObject* arguments;
        if (format && *format) {
            va_list values;
            va_start(values, format);
            arguments = Py_VaBuildValue(format, values);
            va_end(values);
        } else {
            arguments = PyTuple_New(0);
        }
        if (arguments && !PyTuple_Check(arguments)) {
            PyObject* single = PyTuple_New(1);
            if (single) PyTuple_SET_ITEM(single, 0, arguments);
            else Py_DECREF(arguments);
            arguments = single;
        }
        if (arguments) {
            result = PyObject_Call(function, arguments, nullptr);
            Py_DECREF(arguments);
        }
    }
    Py_DECREF(function);
    return result;
}

namespace {

const char kInterposed[] =
    FAULT_NAME(Py_InitModule4) " PyModule_GetDict PyImport_AddModule PyErr_WarnEx PyString_FromString "
    "PyString_FromStringAndSize PyString_InternFromString " FAULT_NAME(PyUnicode_DecodeUTF8) " PyString_AsString "
    "PyObject_Hash PyInt_FromLong PyInt_FromSsize_t PyTuple_New PyList_New PyDict_New _PyDict_NewPresized "
    "PyDict_SetItem PyObject_GetAttr PyObject_GetAttrString PyObject_SetAttr PyObject_SetAttrString "
    "PySequence_GetItem PyObject_GetItem PyObject_Call PyObject_Not PyCode_New PyFrame_New PyTraceBack_Here "
    "_Py_CheckRecursiveCall PyMem_Malloc PyMem_Realloc PyString_FromFormat PyTuple_Pack PyObject_CallMethod "
    "_Znwm _Znam";

const char kPassed[] =
    "PyErr_Clear PyErr_ExceptionMatches PyErr_Fetch PyErr_Format PyErr_NoMemory PyErr_Occurred PyErr_Restore "
    "PyErr_SetString PyDict_Next PyDict_GetItem _PyObject_GetDictPtr PyOS_snprintf Py_GetVersion";

}  // namespace

// What the interposer fails and what it lets pass, blank-separated: a test
// checks every libpython function a lesson module imports against both.
extern "C" __attribute__((visibility("default"))) const char* fault_interposed(void) { return kInterposed; }
extern "C" __attribute__((visibility("default"))) const char* fault_passed(void) { return kPassed; }
