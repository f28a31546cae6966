# The five modules once more, built with AddressSanitizer and the
# undefined-behaviour sanitizer into sanitized/kalvo/uebungsset/ from the
# same lesson data: the import tests run on them too, with the sanitizer's
# runtime preloaded into the interpreter. An access past a static array,
# the walk space among them, shows only there; the modules themselves are
# built as they always are.
#
# Sets KALVO_SANITIZER_PRELOAD to the libraries to preload: the
# sanitizer's runtime, and the C++ runtime, whose exceptions it must find
# when the interpreter starts (the interpreter itself has no C++). Empty
# where the compiler has no such runtime: the sanitized imports are then
# not tested.

set(KALVO_SANITIZER_PRELOAD "")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  foreach(name libasan.so libstdc++.so)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
      OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(status EQUAL 0 AND IS_ABSOLUTE "${library}" AND EXISTS "${library}")
      # The file a module names as needed, not the link-time name.
      get_filename_component(library "${library}" REALPATH)
      list(APPEND KALVO_SANITIZER_PRELOAD ${library})
    endif()
  endforeach()
endif()
list(LENGTH KALVO_SANITIZER_PRELOAD found)
if(NOT found EQUAL 2)
  set(KALVO_SANITIZER_PRELOAD "")
  message(STATUS "No AddressSanitizer runtime for ${CMAKE_CXX_COMPILER}: the sanitized imports are not tested")
  return()
endif()

set(KALVO_SANITIZED_ROOT ${CMAKE_BINARY_DIR}/sanitized)
file(MAKE_DIRECTORY ${KALVO_SANITIZED_ROOT}/kalvo/uebungsset)
file(WRITE ${KALVO_SANITIZED_ROOT}/kalvo/__init__.py "")
file(WRITE ${KALVO_SANITIZED_ROOT}/kalvo/uebungsset/__init__.py "")

set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

add_library(lesson_frame_sanitized OBJECT ${KALVO_FRAME_SOURCES})
target_include_directories(lesson_frame_sanitized SYSTEM PUBLIC ${PYTHON27_INCLUDE_DIR})
target_include_directories(lesson_frame_sanitized PUBLIC kalvo/uebungsset)
kalvo_compile_settings(lesson_frame_sanitized)
target_compile_options(lesson_frame_sanitized PRIVATE ${sanitize})

foreach(hand ${KALVO_HANDS})
  set(target ${hand}_sanitized)
  add_python27_module(${target} ${KALVO_SANITIZED_ROOT}/kalvo/uebungsset ${CMAKE_BINARY_DIR}/lesson_data/${hand}_data.cpp
    $<TARGET_OBJECTS:lesson_frame_sanitized>)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${hand})
  # The data is written by the module's own build.
  add_dependencies(${target} ${hand})
  kalvo_lesson_module_settings(${target})
  target_compile_options(${target} PRIVATE ${sanitize})
  target_link_options(${target} PRIVATE ${sanitize})
endforeach()
