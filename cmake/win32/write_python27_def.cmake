# Writes the module definition of python27.dll that the import library is
# made from: every Python name the given objects import, data marked as
# such (the headers declare data with PyAPI_DATA).
#   cmake -DNM=nm -DHEADERS=include-dir -DDEF=out.def -P write_python27_def.cmake OBJECT...
cmake_minimum_required(VERSION 3.20)

set(objects)
set(past_script FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(past_script)
    list(APPEND objects ${CMAKE_ARGV${i}})
  elseif(CMAKE_ARGV${i} MATCHES "write_python27_def\\.cmake$")
    set(past_script TRUE)
  endif()
endforeach()

# On 32-bit Windows a C name carries a leading underscore, and an imported
# one is reached through __imp_ and that name.
execute_process(COMMAND ${NM} --undefined-only --no-sort ${objects} OUTPUT_VARIABLE listing
  COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "__imp__[A-Za-z_][A-Za-z0-9_]*" imported "${listing}")
list(TRANSFORM imported REPLACE "^__imp__" "")
list(FILTER imported INCLUDE REGEX "^_?Py")
list(REMOVE_DUPLICATES imported)
list(SORT imported)

file(GLOB headers ${HEADERS}/*.h)
set(data)
foreach(header ${headers})
  file(STRINGS ${header} lines REGEX "PyAPI_DATA\\(")
  # One declaration may name several: PyAPI_DATA(T) a, b;
  foreach(line ${lines})
    if(line MATCHES "PyAPI_DATA\\([^)]*\\)([^;]*)")
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" names "${CMAKE_MATCH_1}")
      list(APPEND data ${names})
    endif()
  endforeach()
endforeach()

set(text "LIBRARY python27.dll\nEXPORTS\n")
foreach(name ${imported})
  if(name IN_LIST data)
    string(APPEND text "    ${name} DATA\n")
  else()
    string(APPEND text "    ${name}\n")
  endif()
endforeach()
file(WRITE ${DEF} "${text}")
