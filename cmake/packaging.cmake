# What the packages hold beside the programs, and the packages themselves: a Debian package on
# Linux, a ZIP on Windows (cmake --workflow --preset package / windows-package).
if(WIN32)
  # Everything at the top of the ZIP.
  install(FILES README.md LICENSE DESTINATION .)
else()
  # Manual pages and the package's documents gzipped, as Debian wants them; sudoku-utf8 shares
  # the page of sudoku.
  set(staged ${PROJECT_BINARY_DIR}/staged)
  set(gzipped ${staged}/sudoku.1.gz ${staged}/sudoku-batch.1.gz ${staged}/sudoku-explain.1.gz
      ${staged}/changelog.gz)
  add_custom_command(
    OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/doc/sudoku.1
            ${PROJECT_SOURCE_DIR}/doc/sudoku-batch.1 ${PROJECT_SOURCE_DIR}/doc/sudoku-explain.1
            ${PROJECT_SOURCE_DIR}/packaging/changelog ${staged}
    COMMAND gzip -9nf ${staged}/sudoku.1 ${staged}/sudoku-batch.1 ${staged}/sudoku-explain.1
            ${staged}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/sudoku.1 ${PROJECT_SOURCE_DIR}/doc/sudoku-batch.1
            ${PROJECT_SOURCE_DIR}/doc/sudoku-explain.1 ${PROJECT_SOURCE_DIR}/packaging/changelog
    VERBATIM)
  add_custom_target(sudoku_documents ALL DEPENDS ${gzipped})
  file(MAKE_DIRECTORY ${staged})
  file(CREATE_LINK sudoku.1.gz ${staged}/sudoku-utf8.1.gz SYMBOLIC)
  install(FILES ${staged}/sudoku.1.gz ${staged}/sudoku-utf8.1.gz ${staged}/sudoku-batch.1.gz
                ${staged}/sudoku-explain.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/copyright ${staged}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/sudoku)
  install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          RENAME sudoku)
endif()

set(CPACK_PACKAGE_NAME sudoku)
set(CPACK_PACKAGE_VENDOR "the sudoku authors")
set(CPACK_PACKAGE_CONTACT "The sudoku authors <sudoku@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "9x9 sudoku by a fixed schedule of elimination and one guess")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A console program that reads the 81 cells of a 9x9 sudoku, runs ten\n"
    "sweeps of candidate elimination and prints the grid it reaches, then\n"
    "makes one two-way guess at the first cell left with two candidates and\n"
    "prints the guessed grid when it repeats no digit. sudoku speaks Chinese\n"
    "in GBK; sudoku-utf8 is the same program in UTF-8; sudoku-batch runs\n"
    "the same schedule over whole files of puzzles, one line per puzzle.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
endif()
include(CPack)
