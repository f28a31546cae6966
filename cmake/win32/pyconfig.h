/* The configuration of CPython 2.7 as built for 32-bit Windows, for
   building modules against the platform-neutral headers of another 2.7
   installation when no Windows Python is at hand. It states what a module
   depends on: the sizes of the C types, a narrow unicode build with
   Py_UNICODE a 2-byte wchar_t, the core in python27.dll with its functions
   and data imported from it, and the release object layout (no debug or
   reference-tracing fields, whatever the module's own build type). */
#ifndef Py_CONFIG_H
#define Py_CONFIG_H

#define MS_WIN32
#define MS_WINDOWS
#define NT_THREADS
#define WITH_THREAD
#define WITH_DOC_STRINGS 1
#define WITH_PYMALLOC 1

/* The core is python27.dll: its functions and data are imported. */
#define Py_ENABLE_SHARED 1
#define HAVE_DECLSPEC_DLL

/* ILP32: int, long and pointers of 4 bytes; Py_ssize_t follows the pointer. */
#define SIZEOF_SHORT 2
#define SIZEOF_INT 4
#define SIZEOF_LONG 4
#define SIZEOF_LONG_LONG 8
#define SIZEOF_VOID_P 4
#define SIZEOF_SIZE_T 4
#define SIZEOF_FLOAT 4
#define SIZEOF_DOUBLE 8
#define SIZEOF_FPOS_T 8
#define SIZEOF_OFF_T 4
#define SIZEOF_TIME_T 8
#define SIZEOF_WCHAR_T 2
#define HAVE_LONG_LONG 1
#define PY_LONG_LONG long long
#define DOUBLE_IS_LITTLE_ENDIAN_IEEE754 1

/* A narrow build: Py_UNICODE is wchar_t, the unicode API is the UCS2 one. */
#define Py_USING_UNICODE
#define Py_UNICODE_SIZE 2
#define HAVE_USABLE_WCHAR_T
#define PY_UNICODE_TYPE wchar_t
#define HAVE_WCHAR_H 1

/* What the Windows C library offers to the headers. */
#define HAVE_ERRNO_H 1
#define HAVE_STDDEF_H 1
#define HAVE_SYS_STAT_H 1
#define HAVE_COPYSIGN 1
#define HAVE_HYPOT 1
#define HAVE_ROUND 1

#endif /* Py_CONFIG_H */
