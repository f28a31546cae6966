// Import and star import of the host modules.
#include "host_import.hpp"

#include "failure.hpp"
#include "frame_config.hpp"

#include <cstring>

// A failure's location here: both imports run this code, so the source
// line is part of the implementation line.
#define AT_IMPORT(source_line) shared_place<kImportFile, __LINE__>(source_line)

namespace kalvo::uebungsset {
namespace {

// __import__(name, globals, {}, from_list, -1), with __import__ fetched
// anew from the built-in module each time.
Ref import_module(const ModuleState& state, PyObject* import_name, PyObject* module_name, PyObject* from_list,
                  SourceLine source_line) {
    // Looking the function up on the built-in module, not calling the C import API directly, means
    // a replaced __import__ is honoured.
    Ref import = Ref::steal(
        checked(PyObject_GetAttr(state.builtins.get(), import_name), AT_IMPORT(source_line)));
    Ref locals = Ref::steal(checked(PyDict_New(), AT_IMPORT(source_line)));
    Ref level = Ref::steal(checked(PyInt_FromLong(-1), AT_IMPORT(source_line)));
    // The module's own dictionary goes in as globals, from which __import__ learns the surrounding
    // package; level -1 then tries a relative import before an absolute one.
    Ref arguments = Ref::steal(checked(
        PyTuple_Pack(5, module_name, state.dict.get(), locals.get(), from_list, level.get()), AT_IMPORT(source_line)));
    // The result is not checked here, so that the references below are dropped before fail throws.
    // The argument tuple still holds locals and level until the function returns.
    Ref imported = Ref::steal(PyObject_Call(import.get(), arguments.get(), nullptr));
    import.reset();
    locals.reset();
    level.reset();
    if (!imported) fail(AT_IMPORT(source_line));
    return imported;
}

// Compares whole names, case included; a name that merely begins with a reserved one passes.
bool reserved_type_name(const char* name) {
    for (const char* reserved : kReservedTypeNames)
        if (std::strcmp(name, reserved) == 0) return true;
    return false;
}

// All of the host module's values are fetched before the first is set, so
// a failure while reading them sets nothing on the module.
void copy_names(const ModuleState& state, PyObject* host, SourceLine source_line) {
    // Keyed by name, so a name listed twice in __all__ is fetched twice but set on the module
    // once.
    Ref values = Ref::steal(checked(PyDict_New(), AT_IMPORT(source_line)));
    bool public_only = false;
    Ref names = Ref::steal(PyObject_GetAttrString(host, "__all__"));
    if (!names) {
        // Only a missing __all__ leads to the __dict__ fallback; any other error raised while
        // reading it ends the import unchanged.
        if (!PyErr_ExceptionMatches(PyExc_AttributeError)) fail(AT_IMPORT(source_line));
        PyErr_Clear();
        Ref host_dict = Ref::steal(PyObject_GetAttrString(host, "__dict__"));
        if (!host_dict) {
            // Absence of both attributes is reported as an ImportError, while other errors keep
            // their own type.
            if (PyErr_ExceptionMatches(PyExc_AttributeError))
                PyErr_SetString(PyExc_ImportError, "from-import-* object has no __dict__ and no __all__");
            fail(AT_IMPORT(source_line));
        }
        // For an ordinary module dictionary keys() returns a separate list, so attribute lookups
        // below cannot disturb the iteration.
        names = Ref::steal(checked(PyObject_CallMethod(host_dict.get(), const_cast<char*>("keys"), nullptr),
                                   AT_IMPORT(source_line)));
        public_only = true;
    }
    // The length is never asked for: IndexError marks the end, so an empty sequence stops at index
    // 0 and any other error is passed on.
    for (Py_ssize_t i = 0;; ++i) {
        Ref name = Ref::steal(PySequence_GetItem(names.get(), i));
        if (!name) {
            if (!PyErr_ExceptionMatches(PyExc_IndexError)) fail(AT_IMPORT(source_line));
            PyErr_Clear();
            break;
        }
        // The underscore filter applies only to the fallback: "_x" is skipped when it comes from
        // __dict__ but copied when __all__ lists it. An empty name is not skipped, since its first
        // character is the terminating zero.
        if (public_only && PyString_Check(name.get()) && PyString_AS_STRING(name.get())[0] == '_') continue;
        Ref value = Ref::steal(checked(PyObject_GetAttr(host, name.get()), AT_IMPORT(source_line)));
        checked_status(PyDict_SetItem(values.get(), name.get(), value.get()), AT_IMPORT(source_line));
    }
    PyObject* module = state.module.get();
    Py_ssize_t position = 0;
    PyObject* name = nullptr;
    PyObject* value = nullptr;
    // PyDict_Next lends name and value without new references; values keeps them alive and must
    // not be changed during the loop. A failure here leaves the names set in earlier rounds on the
    // module.
    while (PyDict_Next(values.get(), &position, &name, &value)) {
        const char* text = PyString_AsString(name);
        if (!text) fail(AT_IMPORT(source_line));
        // A clash with a reserved type name stops the whole import with a TypeError instead of
        // skipping that name.
        if (reserved_type_name(text)) {
            PyErr_Format(PyExc_TypeError, "Cannot overwrite C type %s", text);
            fail(AT_IMPORT(source_line));
        }
        checked_status(PyObject_SetAttr(module, name, value), AT_IMPORT(source_line));
    }
}

}  // namespace

void star_import(const ModuleState& state, PyObject* import_name, PyObject* module_name, PyObject* star,
                 SourceLine source_line) {
    // A non-empty from-list makes __import__ return the module named last in a dotted path: for
    // "a.b" it gives a.b, where an empty list would give a.
    Ref from_list = Ref::steal(checked(PyList_New(1), AT_IMPORT(source_line)));
    // PyList_SET_ITEM takes over a reference and star is only borrowed, so without this increment
    // freeing the list would release the caller's reference.
    Py_INCREF(star);
    PyList_SET_ITEM(from_list.get(), 0, star);
    Ref host = import_module(state, import_name, module_name, from_list.get(), source_line);
    from_list.reset();
    copy_names(state, host.get(), source_line);
}

}  // namespace kalvo::uebungsset
