# Cross build of the lesson modules for 32-bit Windows with Debian's
# MinGW-w64 compiler (package g++-mingw-w64-i686):
#
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake
#   cmake --build build-win32 -j8
#
# KALVO_MINGW_TRIPLET names another MinGW-w64 toolchain's prefix.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

if(NOT KALVO_MINGW_TRIPLET)
  set(KALVO_MINGW_TRIPLET i686-w64-mingw32)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KALVO_MINGW_TRIPLET)

find_program(KALVO_MINGW_CXX NAMES ${KALVO_MINGW_TRIPLET}-g++)
if(NOT KALVO_MINGW_CXX)
  message(FATAL_ERROR "The cross compiler ${KALVO_MINGW_TRIPLET}-g++ was not found: install Debian's package "
    "g++-mingw-w64-i686 (apt-get install g++-mingw-w64-i686), then configure again in a fresh build directory.")
endif()
set(CMAKE_CXX_COMPILER ${KALVO_MINGW_CXX})

# Libraries and headers of the target come from the toolchain's own root;
# programs run here.
set(CMAKE_FIND_ROOT_PATH /usr/${KALVO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
