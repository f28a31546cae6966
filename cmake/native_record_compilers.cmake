# A cross build runs the record compilers on the build machine: a native
# build of the compilers alone, configured and brought up to date by this
# build as a step of its own. What they write is what a native build of
# the modules writes.
include(ExternalProject)

# The native build needs a C++20 compiler for the build machine besides the
# cross compiler; found here, so that a missing one fails the configure
# step rather than the build. KALVO_NATIVE_CXX names it, by default the CXX
# environment variable of the first configure step, as CMake takes CXX.
set(KALVO_NATIVE_CXX "${KALVO_GIVEN_CXX}" CACHE STRING
  "C++20 compiler for the build machine, which builds the record compilers (a path, or a name on the PATH)")
if(KALVO_NATIVE_CXX)
  set(_native_cxx_names ${KALVO_NATIVE_CXX})
  set(_native_cxx_lacking "the one named by CXX or KALVO_NATIVE_CXX, ${KALVO_NATIVE_CXX}, was not found")
else()
  set(_native_cxx_names c++ g++ clang++)
  set(_native_cxx_lacking "none of c++, g++ and clang++ is on the PATH")
endif()
# Searched on the PATH at every configure step, so that a name given anew
# is taken.
unset(_native_cxx CACHE)
find_program(_native_cxx NAMES ${_native_cxx_names} NO_CMAKE_SYSTEM_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT _native_cxx)
  message(FATAL_ERROR "A cross build builds its record compilers for the build machine, which needs a C++20 "
    "compiler for the build machine too: ${_native_cxx_lacking}. Name one with the environment variable CXX on the "
    "first configure step or with -DKALVO_NATIVE_CXX=/path/to/c++ (Debian's package g++ installs one), then "
    "configure again.")
endif()
message(STATUS "C++ compiler for the build machine: ${_native_cxx}")

set(KALVO_RECORD_COMPILER_DIR ${CMAKE_BINARY_DIR}/native/record_compilers)
if(CMAKE_HOST_WIN32)
  set(KALVO_HOST_EXECUTABLE_SUFFIX .exe)
else()
  set(KALVO_HOST_EXECUTABLE_SUFFIX "")
endif()
# The path of `target`'s record compiler in the native build.
function(kalvo_native_record_compiler target out)
  set(${out} ${KALVO_RECORD_COMPILER_DIR}/${target}_record_compiler${KALVO_HOST_EXECUTABLE_SUFFIX} PARENT_SCOPE)
endfunction()

set(_native_compilers)
foreach(hand ${KALVO_HANDS})
  kalvo_native_record_compiler(${hand} compiler)
  list(APPEND _native_compilers ${compiler})
endforeach()

ExternalProject_Add(native_record_compilers
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/native
  CMAKE_ARGS -DKALVO_RECORD_COMPILERS_ONLY=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${_native_cxx}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${_native_compilers})
