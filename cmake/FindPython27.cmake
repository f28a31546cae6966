# Finds the Python 2.7 interpreter, headers and runtime library.
#
# Point at another installation with -DPYTHON27_ROOT=/prefix/of/python2.7
# (the directory holding bin/python2.7, include/python2.7 and lib/).
set(_py27_hints)
if(PYTHON27_ROOT)
  list(APPEND _py27_hints ${PYTHON27_ROOT})
endif()
if(DEFINED ENV{PYTHON27_ROOT})
  list(APPEND _py27_hints $ENV{PYTHON27_ROOT})
endif()
if(DEFINED ENV{PYENV_ROOT})
  list(APPEND _py27_hints $ENV{PYENV_ROOT}/versions/2.7.18)
endif()
list(APPEND _py27_hints $ENV{HOME}/.pyenv/versions/2.7.18 /usr/local /usr)

find_program(PYTHON27_EXECUTABLE NAMES python2.7 HINTS ${_py27_hints} PATH_SUFFIXES bin NO_DEFAULT_PATH)
find_path(PYTHON27_INCLUDE_DIR Python.h HINTS ${_py27_hints} PATH_SUFFIXES include/python2.7 NO_DEFAULT_PATH)
find_library(PYTHON27_LIBRARY NAMES python2.7 HINTS ${_py27_hints} PATH_SUFFIXES lib lib/x86_64-linux-gnu libs
  NO_DEFAULT_PATH)

if(NOT PYTHON27_EXECUTABLE OR NOT PYTHON27_INCLUDE_DIR OR NOT PYTHON27_LIBRARY)
  message(FATAL_ERROR
    "Python 2.7 (interpreter, headers and libpython2.7) not found.\n"
    "  interpreter: ${PYTHON27_EXECUTABLE}\n  headers: ${PYTHON27_INCLUDE_DIR}\n  library: ${PYTHON27_LIBRARY}\n"
    "Point the build at one with -DPYTHON27_ROOT=/prefix/of/python2.7 "
    "(or the environment variable PYTHON27_ROOT), then configure again in a fresh build directory.")
endif()

if(WIN32)
  set(PYTHON27_MODULE_SUFFIX ".pyd")
else()
  set(PYTHON27_MODULE_SUFFIX ".so")
endif()
message(STATUS "Python 2.7: ${PYTHON27_EXECUTABLE} (${PYTHON27_LIBRARY})")

# Adds `target`, a Python 2.7 extension module built from the given sources
# into `output_dir`.
function(add_python27_module target output_dir)
  add_library(${target} MODULE ${ARGN})
  target_include_directories(${target} SYSTEM PRIVATE ${PYTHON27_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE ${PYTHON27_LIBRARY})
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX "${PYTHON27_MODULE_SUFFIX}"
    LIBRARY_OUTPUT_DIRECTORY ${output_dir})
endfunction()
