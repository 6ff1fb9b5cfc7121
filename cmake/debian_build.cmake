# The build of the Debian package (SUDOKU_DEBIAN, the package preset). Debian already has an
# unrelated `sudoku`, so the commands, their manual pages and the package take names of their
# own. The programs link glibc dynamically, as the archive expects, and only the C++ runtime
# statically, which a run would otherwise spend most of its time loading; they are hardened as
# Debian's build flags would, and built the same from any folder.
set(SUDOKU_PACKAGE_NAME sudoku-schedule)
if(SUDOKU_DEBIAN)
  set(SUDOKU_INSTALL_NAME ${SUDOKU_PACKAGE_NAME})
  set(SUDOKU_STATIC OFF)
  target_compile_options(sudoku_build_flags INTERFACE -ffunction-sections -fdata-sections
                         -fstack-protector-strong -fstack-clash-protection -fcf-protection
                         -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
  target_compile_definitions(sudoku_build_flags INTERFACE _FORTIFY_SOURCE=3)
  set(SUDOKU_PROGRAM_LINK_OPTIONS -static-libstdc++ -static-libgcc -Wl,--gc-sections -Wl,-z,relro
                                  -Wl,-z,now)
else()
  set(SUDOKU_INSTALL_NAME sudoku)
  set(SUDOKU_PROGRAM_LINK_OPTIONS)
endif()
