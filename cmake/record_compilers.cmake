# The record compilers: each hand file built into a compiler of its own,
# which writes that module's data when it runs on the build machine.

add_library(record_compiler OBJECT
  ${CMAKE_SOURCE_DIR}/tools/record_compiler/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/record_compiler/module_source.cpp
  ${CMAKE_SOURCE_DIR}/tools/record_compiler/record_constants.cpp
  ${CMAKE_SOURCE_DIR}/tools/record_compiler/record_notation.cpp
  ${CMAKE_SOURCE_DIR}/tools/record_compiler/utf8.cpp
  ${CMAKE_SOURCE_DIR}/tools/record_compiler/tape.cpp)
target_include_directories(record_compiler PUBLIC ${CMAKE_SOURCE_DIR}/tools/record_compiler
  ${CMAKE_SOURCE_DIR}/kalvo/uebungsset)
kalvo_compile_settings(record_compiler)

set(KALVO_RECORD_COMPILER_DIR ${CMAKE_BINARY_DIR}/record_compilers)

# `target`_record_compiler, built from `hand_file`; EXCLUDE_FROM_ALL after
# the hand file keeps it out of the default build.
function(add_record_compiler target hand_file)
  set(compiler ${target}_record_compiler)
  add_executable(${compiler} ${ARGN} ${hand_file} $<TARGET_OBJECTS:record_compiler>)
  target_include_directories(${compiler} PRIVATE ${CMAKE_SOURCE_DIR}/kalvo/uebungsset
    ${CMAKE_SOURCE_DIR}/tools/record_compiler)
  kalvo_compile_settings(${compiler})
  kalvo_output_directory(${compiler} RUNTIME ${KALVO_RECORD_COMPILER_DIR})
  if(MINGW)
    # Runs where the compiler's runtime DLLs are not installed.
    target_link_options(${compiler} PRIVATE -static)
  endif()
endfunction()
