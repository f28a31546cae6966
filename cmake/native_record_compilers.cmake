# A cross build runs the record compilers on the build machine: a native
# build of the compilers alone, configured and brought up to date by this
# build as a step of its own. What they write is what a native build of
# the modules writes.
include(ExternalProject)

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
  CMAKE_ARGS -DKALVO_RECORD_COMPILERS_ONLY=ON -DCMAKE_BUILD_TYPE=Release
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${_native_compilers})
