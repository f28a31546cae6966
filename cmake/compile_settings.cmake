# The project's compile settings, one function for every target of its own.

# Only the entry points leave a module; every warning of the project's own
# code counts (the Python headers are system headers).
function(kalvo_compile_settings target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
  if(MSVC)
    target_compile_options(${target} PRIVATE /utf-8 /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(KALVO_SANITIZE)
      target_compile_options(${target} PRIVATE -fsanitize=undefined -fno-sanitize-recover=all)
      target_link_options(${target} PRIVATE -fsanitize=undefined)
    endif()
  endif()
endfunction()

# A target's output lands in `dir` itself in every configuration: a
# generator expression keeps multi-configuration generators from adding a
# folder per configuration.
function(kalvo_output_directory target kind dir)
  set_target_properties(${target} PROPERTIES ${kind}_OUTPUT_DIRECTORY $<1:${dir}>)
endfunction()
