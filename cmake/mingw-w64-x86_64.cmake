# Cross-building for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64): POSIX
# threads, and the runtime linked statically, so that the programs need no DLL beside them. The
# tests run under wine (Debian's wine64), which Debian keeps off PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(SUDOKU_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(SUDOKU_SETARCH setarch NO_CMAKE_FIND_ROOT_PATH)
if(SUDOKU_WINE AND EXISTS "${SUDOKU_WINE}")
  # Without its own chatter on the programs' standard error, and without address-space
  # randomisation, with which wine now and then fails to start a program at all ("failed to map
  # the shared user data"), about once in 600 starts here.
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all)
  if(SUDOKU_SETARCH)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR ${SUDOKU_SETARCH} -R)
  endif()
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR ${SUDOKU_WINE})
endif()
