# Finds one Python 2.7 installation and takes its interpreter, headers and
# runtime library from that installation alone.
#
# -DPYTHON27_ROOT=/prefix (or the environment variable PYTHON27_ROOT)
# names the installation; a root that lacks something is refused, naming
# what it lacks. Without one, the first complete installation of pyenv's
# 2.7.18 ($PYENV_ROOT or ~/.pyenv), /usr/local and /usr is taken.
#
# Two layouts are known:
#   Unix     bin/python2.7, include/python2.7/Python.h, lib/libpython2.7.so
#            (or in lib64 or lib/<architecture>)
#   Windows  python.exe, include/Python.h, include/pyconfig.h, libs/python27.lib
# A cross build for Windows runs no interpreter: it takes a Windows root,
# or the headers of the build machine's 2.7 with the project's own 32-bit
# Windows configuration (cmake/win32/python27.cmake).
#
# Sets PYTHON27_EXECUTABLE (not in a cross build), PYTHON27_INCLUDE_DIR,
# PYTHON27_COMPILE_OPTIONS, PYTHON27_LIBRARY and PYTHON27_MODULE_SUFFIX,
# and defines add_python27_module().

set(_py27_given)
if(PYTHON27_ROOT)
  set(_py27_given ${PYTHON27_ROOT})
elseif(DEFINED ENV{PYTHON27_ROOT})
  set(_py27_given $ENV{PYTHON27_ROOT})
endif()
set(_py27_candidates ${_py27_given})
if(NOT _py27_given)
  if(DEFINED ENV{PYENV_ROOT})
    list(APPEND _py27_candidates $ENV{PYENV_ROOT}/versions/2.7.18)
  endif()
  list(APPEND _py27_candidates $ENV{HOME}/.pyenv/versions/2.7.18 /usr/local /usr)
endif()

set(_py27_how_to_point
  "Point the build at a Python 2.7 with -DPYTHON27_ROOT=/prefix/of/python2.7 (or the environment variable "
  "PYTHON27_ROOT), then configure again in a fresh build directory.")

# Where a Unix root keeps libpython2.7: Fedora, RHEL and openSUSE put a
# 64-bit build's libraries in lib64 (and 32-bit ones in lib), Debian in
# lib/<architecture>, pyenv and a source build in lib.
set(_py27_library_dirs lib)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  list(PREPEND _py27_library_dirs lib64)
endif()
if(CMAKE_LIBRARY_ARCHITECTURE)
  list(APPEND _py27_library_dirs lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()

# Checks `root` in `layout`; sets _py27_include, _py27_library and
# _py27_interpreter for a usable root, else _py27_missing to what it lacks.
function(_py27_check root layout)
  set(missing)
  set(interpreter)
  set(library)
  if(layout STREQUAL "windows")
    set(include ${root}/include)
    foreach(file include/Python.h include/pyconfig.h libs/python27.lib)
      if(NOT EXISTS ${root}/${file})
        list(APPEND missing ${root}/${file})
      endif()
    endforeach()
    set(library ${root}/libs/python27.lib)
    if(NOT CMAKE_CROSSCOMPILING)
      set(interpreter ${root}/python.exe)
      if(NOT EXISTS ${interpreter})
        list(APPEND missing ${interpreter})
      endif()
    endif()
  else()
    set(include ${root}/include/python2.7)
    if(NOT EXISTS ${include}/Python.h)
      list(APPEND missing ${include}/Python.h)
    endif()
    if(layout STREQUAL "unix")
      set(interpreter ${root}/bin/python2.7)
      if(NOT EXISTS ${interpreter})
        list(APPEND missing ${interpreter})
      endif()
      set(looked)
      foreach(dir ${_py27_library_dirs})
        foreach(name libpython2.7.so libpython2.7.dylib)
          if(NOT library AND EXISTS ${root}/${dir}/${name})
            set(library ${root}/${dir}/${name})
          endif()
        endforeach()
        list(APPEND looked ${root}/${dir}/libpython2.7.so)
      endforeach()
      if(NOT library)
        if(EXISTS ${root}/lib/libpython2.7.a)
          list(APPEND missing "a shared libpython2.7: ${root}/lib holds only the static libpython2.7.a. Rebuild this "
            "Python with --enable-shared, with pyenv: env PYTHON_CONFIGURE_OPTS=--enable-shared pyenv install --force "
            "2.7.18")
        else()
          list(JOIN looked " or " looked)
          list(APPEND missing "${looked}")
        endif()
      endif()
    endif()
  endif()
  set(_py27_missing "${missing}" PARENT_SCOPE)
  set(_py27_include ${include} PARENT_SCOPE)
  set(_py27_library ${library} PARENT_SCOPE)
  set(_py27_interpreter ${interpreter} PARENT_SCOPE)
endfunction()

# The layout a root is read in: a Windows target takes a Windows
# installation; a cross build for Windows also takes a Unix one's headers.
function(_py27_layout root out)
  if(NOT WIN32)
    set(${out} unix PARENT_SCOPE)
  elseif(NOT CMAKE_CROSSCOMPILING OR EXISTS ${root}/include/Python.h)
    set(${out} windows PARENT_SCOPE)
  else()
    set(${out} headers PARENT_SCOPE)
  endif()
endfunction()

set(_py27_found)
set(_py27_refusals)
foreach(root ${_py27_candidates})
  _py27_layout(${root} layout)
  _py27_check(${root} ${layout})
  if(NOT _py27_missing)
    set(_py27_found ${root})
    set(_py27_found_layout ${layout})
    break()
  endif()
  string(REPLACE ";" "\n    " lacks "${_py27_missing}")
  string(APPEND _py27_refusals "  ${root} lacks\n    ${lacks}\n")
endforeach()

if(NOT _py27_found)
  if(_py27_given)
    message(FATAL_ERROR "The Python 2.7 at PYTHON27_ROOT cannot be used:\n${_py27_refusals}" ${_py27_how_to_point})
  endif()
  message(FATAL_ERROR "No usable Python 2.7 (interpreter, headers and a shared libpython2.7) found:\n"
    "${_py27_refusals}" ${_py27_how_to_point})
endif()

set(PYTHON27_EXECUTABLE ${_py27_interpreter})
set(PYTHON27_INCLUDE_DIR ${_py27_include})
set(PYTHON27_LIBRARY ${_py27_library})
if(_py27_found_layout STREQUAL "headers")
  include(${CMAKE_CURRENT_LIST_DIR}/win32/python27.cmake)
endif()

if(WIN32)
  set(PYTHON27_MODULE_SUFFIX ".pyd")
else()
  set(PYTHON27_MODULE_SUFFIX ".so")
endif()
if(PYTHON27_EXECUTABLE)
  message(STATUS "Python 2.7: ${PYTHON27_EXECUTABLE} (${PYTHON27_LIBRARY})")
else()
  message(STATUS "Python 2.7 for the target: ${PYTHON27_INCLUDE_DIR} (${PYTHON27_LIBRARY})")
endif()

# Adds `target`, a Python 2.7 extension module built from the given sources
# into `output_dir`.
function(add_python27_module target output_dir)
  add_library(${target} MODULE ${ARGN})
  target_include_directories(${target} SYSTEM PRIVATE ${PYTHON27_INCLUDE_DIR})
  target_compile_options(${target} PRIVATE ${PYTHON27_COMPILE_OPTIONS})
  target_link_libraries(${target} PRIVATE ${PYTHON27_LIBRARY})
  if(TARGET python27_import_library)
    add_dependencies(${target} python27_import_library)
  endif()
  if(MINGW)
    # No runtime DLL of the compiler's own: its libraries are linked in.
    target_link_options(${target} PRIVATE -static)
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX "${PYTHON27_MODULE_SUFFIX}")
  kalvo_output_directory(${target} LIBRARY ${output_dir})
endfunction()
