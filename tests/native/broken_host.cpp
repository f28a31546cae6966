// Hosts written in C: one that fails without saying why (its call and its
// item access return NULL with no exception set), and one that provokes the
// recursion guard.
#include <Python.h>

namespace {

PyObject* silent_call(PyObject*, PyObject*, PyObject*) { return nullptr; }

// A C-level card maker: on its first call it lowers the recursion limit to
// the depth of its caller, so that the caller's next guarded call trips.
long deepening_calls = 0;
PyObject* deepening_call(PyObject*, PyObject* arguments, PyObject*) {
    if (deepening_calls++ == 0) Py_SetRecursionLimit(PyThreadState_GET()->recursion_depth - 1);
    Py_INCREF(arguments);
    return arguments;
}
PyObject* deepening_count(PyObject*, PyObject*) { return PyInt_FromLong(deepening_calls); }
PyMethodDef functions[] = {{"deepening_calls", deepening_count, METH_NOARGS, nullptr}, {nullptr, nullptr, 0, nullptr}};
PyObject* silent_item(PyObject*, Py_ssize_t) { return nullptr; }

PySequenceMethods silent_sequence = {};
PyTypeObject silent_type = {PyVarObject_HEAD_INIT(nullptr, 0) "broken_host.Silent"};
PyTypeObject deepening_type = {PyVarObject_HEAD_INIT(nullptr, 0) "broken_host.Deepening"};

}  // namespace

PyMODINIT_FUNC initbroken_host(void) {
    silent_sequence.sq_item = silent_item;
    silent_type.tp_basicsize = sizeof(PyObject);
    silent_type.tp_flags = Py_TPFLAGS_DEFAULT;
    silent_type.tp_call = silent_call;
    silent_type.tp_as_sequence = &silent_sequence;
    silent_type.tp_new = PyType_GenericNew;
    deepening_type.tp_basicsize = sizeof(PyObject);
    deepening_type.tp_flags = Py_TPFLAGS_DEFAULT;
    deepening_type.tp_call = deepening_call;
    deepening_type.tp_new = PyType_GenericNew;
    if (PyType_Ready(&silent_type) < 0 || PyType_Ready(&deepening_type) < 0) return;
    PyObject* module = Py_InitModule("broken_host", functions);
    if (!module) return;
    Py_INCREF(&silent_type);
    PyModule_AddObject(module, "Silent", reinterpret_cast<PyObject*>(&silent_type));
    Py_INCREF(&deepening_type);
    PyModule_AddObject(module, "Deepening", reinterpret_cast<PyObject*>(&deepening_type));
}
