// The interpreter's object layout as the modules are compiled against it:
// the configuration header must describe this compiler's types, and a
// module for 32-bit Windows must see python27.dll's own layout.
#include <Python.h>

#include <cstddef>

static_assert(SIZEOF_VOID_P == sizeof(void*), "the Python configuration is for another pointer size");
static_assert(SIZEOF_LONG == sizeof(long), "the Python configuration is for another size of long");
static_assert(SIZEOF_SIZE_T == sizeof(std::size_t), "the Python configuration is for another size_t");
static_assert(sizeof(Py_ssize_t) == sizeof(std::size_t), "Py_ssize_t is not the size of size_t");
static_assert(Py_UNICODE_SIZE == sizeof(Py_UNICODE), "the Python configuration is for another Py_UNICODE");

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(void*) == 4 && sizeof(long) == 4 && sizeof(Py_ssize_t) == 4,
              "python27.dll for 32-bit Windows has pointers, long and Py_ssize_t of 4 bytes");
static_assert(sizeof(Py_UNICODE) == 2 && sizeof(wchar_t) == 2,
              "python27.dll for 32-bit Windows is a narrow build: Py_UNICODE is a 2-byte wchar_t");
static_assert(sizeof(PY_LONG_LONG) == 8, "python27.dll's long long has 8 bytes");
#if defined(Py_DEBUG) || defined(Py_TRACE_REFS)
#error "the modules are built for python27.dll: no debug or reference-tracing object layout"
#endif
#endif
