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

# The Debian packages besides the programs' one, each a component of what is installed with its
# own documents: the shared library, its development files, and the Python module. Each is
# GROUP_NAME ... where its component is built.
set(sudoku_debian_packages)
if(TARGET sudoku_schedule_library)
  list(APPEND sudoku_debian_packages library lib${SUDOKU_PACKAGE_NAME}${SUDOKU_LIBRARY_SOVERSION}
       development lib${SUDOKU_PACKAGE_NAME}-dev)
endif()
if(TARGET sudoku_schedule_python)
  list(APPEND sudoku_debian_packages python python3-${SUDOKU_PACKAGE_NAME})
endif()
if(SUDOKU_DEBIAN)
  set(pairs ${sudoku_debian_packages})
  while(pairs)
    list(POP_FRONT pairs component package)
    install(FILES packaging/copyright ${staged}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component}_debian
            EXCLUDE_FROM_ALL)
  endwhile()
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
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # One package for each group of components: the programs' own, and each of the others above
  # with its documents. Each package's description opens with its own summary line.
  include(CPackComponent)
  set(CPACK_COMPONENTS_ALL programs debian)
  cpack_add_component(programs GROUP programs)
  cpack_add_component(debian GROUP programs)
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME ${SUDOKU_PACKAGE_NAME})
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
      "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
  set(pairs ${sudoku_debian_packages})
  while(pairs)
    list(POP_FRONT pairs component package)
    list(APPEND CPACK_COMPONENTS_ALL ${component} ${component}_debian)
    cpack_add_component(${component} GROUP ${component})
    cpack_add_component(${component}_debian GROUP ${component})
    string(TOUPPER ${component} group)
    set(CPACK_DEBIAN_${group}_PACKAGE_NAME ${package})
    set(CPACK_DEBIAN_${group}_PACKAGE_SOURCE ${SUDOKU_PACKAGE_NAME})
  endwhile()
  string(CONCAT schedule_words
      "the fixed schedule of ${SUDOKU_INSTALL_NAME}(1), ten sweeps of candidate\n"
      "elimination and then one two-way guess, on puzzles in memory and on every\n"
      "core, with the same engine and exactly the same grids as\n"
      "${SUDOKU_INSTALL_NAME}-batch(1).")
  set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
  # The shared library's package gets its shlibs file, and activates ldconfig by a trigger in
  # place of the maintainer scripts that CPack writes (debian_triggers.cmake).
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian_triggers.cmake)
  set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
      "C library of the fixed sudoku schedule\nThe shared library libsudoku-schedule runs\n${schedule_words}")
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
      "lib${SUDOKU_PACKAGE_NAME}${SUDOKU_LIBRARY_SOVERSION} (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
      "C library of the fixed sudoku schedule - development files\n"
      "The header sudoku_schedule.h, the manual page sudoku_schedule(3), and the\n"
      "pkg-config and CMake packages of libsudoku-schedule, which runs\n${schedule_words}")
  string(REPLACE ";" "" CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "${CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION}")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The module is built for one version of Python 3, as its file name says.
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+).*" "\\1" python_major "${SUDOKU_PYTHON_VERSION}")
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+).*" "\\2" python_minor "${SUDOKU_PYTHON_VERSION}")
  math(EXPR python_next "${python_minor} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${python_major}.${python_minor}~), python3 (<< ${python_major}.${python_next}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
      "Python 3 module of the fixed sudoku schedule\nThe Python module sudoku_schedule runs\n${schedule_words}\n"
      "Its run() takes a list of puzzle strings, and run_array() a NumPy array.")
  string(REPLACE ";" "" CPACK_DEBIAN_PYTHON_DESCRIPTION "${CPACK_DEBIAN_PYTHON_DESCRIPTION}")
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
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SOURCE "${SUDOKU_PACKAGE_NAME}\nBuilt-Using: ${built_using}")
else()
  set(CPACK_GENERATOR TGZ)
endif()
configure_file(cmake/package_time.cmake.in ${PROJECT_BINARY_DIR}/package_time.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/package_time.cmake)
include(CPack)
