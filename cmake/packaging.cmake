# What is installed, and the packages made of it: a Debian package on Linux, a ZIP on Windows
# (cmake --workflow --preset package / windows-package). `cmake --install` puts the programs and
# their manual pages; what only the Debian package holds is its own install component.
set(staged ${PROJECT_BINARY_DIR}/staged)
file(MAKE_DIRECTORY ${staged})
add_custom_target(sudoku_documents ALL)

# What `cmake --install` puts, each path under the prefix, as the install test expects it.
function(sudoku_installed path)
  set_property(TARGET sudoku_documents APPEND PROPERTY SUDOKU_INSTALLED ${path})
endfunction()

# sudoku_install_files(DESTINATION FILE...): files installed as they are, beside the programs.
function(sudoku_install_files destination)
  install(FILES ${ARGN} DESTINATION ${destination} COMPONENT programs)
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    if(destination STREQUAL ".")
      sudoku_installed(${name})
    else()
      sudoku_installed(${destination}/${name})
    endif()
  endforeach()
endfunction()

# sudoku_install_program(TARGET PAGE): installs the program under its installed name (`sudoku`
# becomes SUDOKU_INSTALL_NAME) with its manual page doc/PAGE, gzipped; a program whose page is
# another program's gets a link to that page.
function(sudoku_install_program target page)
  string(REGEX REPLACE "^sudoku" "${SUDOKU_INSTALL_NAME}" name ${target})
  if(WIN32)
    install(TARGETS ${target} RUNTIME DESTINATION . COMPONENT programs)
    sudoku_installed(${name}.exe)
    return()
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
  target_link_options(${target} PRIVATE ${SUDOKU_PROGRAM_LINK_OPTIONS})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
  sudoku_installed(${CMAKE_INSTALL_BINDIR}/${name})
  string(REGEX REPLACE "\\.1$" "" page_target ${page})
  string(REGEX REPLACE "^sudoku" "${SUDOKU_INSTALL_NAME}" page_name ${page_target})
  if(page_target STREQUAL target)
    add_custom_command(
      OUTPUT ${staged}/${name}.1.gz
      COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/doc/${page}
              -DOUTPUT=${staged}/${name}.1.gz -DNAME=${SUDOKU_INSTALL_NAME}
              -P ${PROJECT_SOURCE_DIR}/cmake/manual_page.cmake
      DEPENDS ${PROJECT_SOURCE_DIR}/doc/${page} ${PROJECT_SOURCE_DIR}/cmake/manual_page.cmake
      VERBATIM)
    add_custom_target(sudoku_page_${target} DEPENDS ${staged}/${name}.1.gz)
    add_dependencies(sudoku_documents sudoku_page_${target})
  else()
    file(CREATE_LINK ${page_name}.1.gz ${staged}/${name}.1.gz SYMBOLIC)
  endif()
  sudoku_install_files(${CMAKE_INSTALL_MANDIR}/man1 ${staged}/${name}.1.gz)
endfunction()

# The programs, one line each.
sudoku_install_program(sudoku sudoku.1)
sudoku_install_program(sudoku-utf8 sudoku.1)
sudoku_install_program(sudoku-batch sudoku-batch.1)
sudoku_install_program(sudoku-explain sudoku-explain.1)
# The C library, its development files and the Python module, where they are built.
get_property(library_installed GLOBAL PROPERTY SUDOKU_LIBRARY_INSTALLED)
foreach(path ${library_installed})
  sudoku_installed(${path})
endforeach()

if(WIN32)
  # The ZIP opens on the users' README, in Chinese and English: CR LF line ends, and a byte-order
  # mark, by which Notepad of any Windows reads it as UTF-8.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/README.txt)
  file(READ packaging/README.txt readme)
  string(CONFIGURE "${readme}" readme @ONLY)  # the version, from project()
  # Without the page (SUDOKU_WEB off) its lines go, so that the README names what the ZIP holds.
  if(NOT SUDOKU_WEB)
    string(REGEX REPLACE "- sudoku\\.html[^\n]*\n" "" readme "${readme}")
  endif()
  string(REPLACE "\n" "\r\n" readme "${readme}")
  string(ASCII 239 187 191 byte_order_mark)
  file(WRITE ${staged}/README.txt "${byte_order_mark}${readme}")
  sudoku_install_files(. ${staged}/README.txt ${PROJECT_SOURCE_DIR}/LICENSE)
else()
  # The Debian package's own documents.
  add_custom_command(
    OUTPUT ${staged}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${staged}
    COMMAND gzip -9nf ${staged}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    VERBATIM)
  add_custom_target(sudoku_changelog DEPENDS ${staged}/changelog.gz)
  add_dependencies(sudoku_documents sudoku_changelog)
  install(FILES packaging/copyright ${staged}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SUDOKU_PACKAGE_NAME} COMPONENT debian
          EXCLUDE_FROM_ALL)
endif()

# The Debian package is named as its commands are; the ZIP keeps `sudoku`.
if(SUDOKU_DEBIAN)
  set(CPACK_PACKAGE_NAME ${SUDOKU_PACKAGE_NAME})
else()
  set(CPACK_PACKAGE_NAME sudoku)
endif()
set(CPACK_PACKAGE_VENDOR "the sudoku authors")
set(CPACK_PACKAGE_CONTACT "The sudoku authors <sudoku@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "9x9 sudoku by a fixed schedule of elimination and one guess")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A console program that reads the 81 cells of a 9x9 sudoku, runs ten\n"
    "sweeps of candidate elimination and prints the grid it reaches, then\n"
    "makes one two-way guess at the first cell left with two candidates and\n"
    "prints the guessed grid when it repeats no digit. ${SUDOKU_INSTALL_NAME} speaks\n"
    "Chinese in GBK; ${SUDOKU_INSTALL_NAME}-utf8 is the same program in UTF-8;\n"
    "${SUDOKU_INSTALL_NAME}-batch runs the same schedule over whole files of\n"
    "puzzles, one line per puzzle; ${SUDOKU_INSTALL_NAME}-explain explains the\n"
    "schedule on one matrix, every sweep, step and guess, in words or as JSON.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
elseif(SUDOKU_DEBIAN)
  set(CPACK_GENERATOR DEB)
  set(CPACK_COMPONENTS_ALL programs debian)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_NAME ${SUDOKU_PACKAGE_NAME})
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # What is linked statically: the C++ runtime and libgcc, both built from GCC's sources.
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.a
    OUTPUT_VARIABLE cxx_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REAL_PATH ${cxx_runtime} cxx_runtime)
  execute_process(COMMAND dpkg-query -S ${cxx_runtime} OUTPUT_VARIABLE owner
                  RESULT_VARIABLE owner_status)
  if(NOT owner_status EQUAL 0)
    message(FATAL_ERROR "no Debian package holds ${cxx_runtime}, for Built-Using")
  endif()
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" ${owner}
                  OUTPUT_VARIABLE built_using COMMAND_ERROR_IS_FATAL ANY)
  # CPack has no variable for Built-Using: the field rides on the line of the Source field.
  set(CPACK_DEBIAN_PACKAGE_SOURCE "${SUDOKU_PACKAGE_NAME}\nBuilt-Using: ${built_using}")
else()
  set(CPACK_GENERATOR TGZ)
endif()
configure_file(cmake/package_time.cmake.in ${PROJECT_BINARY_DIR}/package_time.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/package_time.cmake)
include(CPack)
