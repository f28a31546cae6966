# Python 2.7 for a cross build to 32-bit Windows without a Windows Python:
# the build machine's 2.7 headers (the same files on every platform) with
# the project's 32-bit Windows configuration beside them, and an import
# library for python27.dll made by the toolchain's dlltool from the names
# the modules' objects import.

# Python.h includes "pyconfig.h" from its own folder first, so the headers
# are linked into a folder of the build's, beside the project's
# configuration, in place of the installation's own.
set(_py27_win32_dir ${CMAKE_BINARY_DIR}/python27-win32)
file(REMOVE_RECURSE ${_py27_win32_dir}/include)
file(MAKE_DIRECTORY ${_py27_win32_dir}/include)
file(GLOB _py27_headers RELATIVE ${PYTHON27_INCLUDE_DIR} ${PYTHON27_INCLUDE_DIR}/*.h)
list(REMOVE_ITEM _py27_headers pyconfig.h)
foreach(header ${_py27_headers})
  file(CREATE_LINK ${PYTHON27_INCLUDE_DIR}/${header} ${_py27_win32_dir}/include/${header} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CMAKE_CURRENT_LIST_DIR}/pyconfig.h ${_py27_win32_dir}/include/pyconfig.h SYMBOLIC)
set(PYTHON27_INCLUDE_DIR ${_py27_win32_dir}/include)
# GCC names a system header by its real path where that is shorter, and
# would then take "pyconfig.h" from beside the installation's Python.h:
# the links' own paths are kept.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(PYTHON27_COMPILE_OPTIONS -fno-canonical-system-headers)
endif()
set(PYTHON27_LIBRARY ${_py27_win32_dir}/libpython27.a)

if(NOT CMAKE_DLLTOOL)
  get_filename_component(_py27_bin ${CMAKE_CXX_COMPILER} DIRECTORY)
  find_program(CMAKE_DLLTOOL NAMES ${KALVO_MINGW_TRIPLET}-dlltool dlltool HINTS ${_py27_bin})
endif()
if(NOT CMAKE_DLLTOOL)
  message(FATAL_ERROR "dlltool of the cross toolchain not found (Debian: binutils-mingw-w64-i686).")
endif()

# The import library of python27.dll for the Python names that the objects
# of `objects_target` import, made once they are compiled.
function(kalvo_python27_import_library objects_target)
  set(def ${_py27_win32_dir}/python27.def)
  add_custom_command(OUTPUT ${PYTHON27_LIBRARY}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DHEADERS=${PYTHON27_INCLUDE_DIR} -DDEF=${def}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_python27_def.cmake $<TARGET_OBJECTS:${objects_target}>
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname python27.dll --output-lib ${PYTHON27_LIBRARY}
    DEPENDS $<TARGET_OBJECTS:${objects_target}> ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_python27_def.cmake
    COMMENT "Making the import library of python27.dll"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  add_custom_target(python27_import_library DEPENDS ${PYTHON27_LIBRARY})
  add_dependencies(python27_import_library ${objects_target})
endfunction()
