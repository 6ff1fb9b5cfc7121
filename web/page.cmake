# The page, built with emscripten: the engine, the schedule and the reading of the matrix compiled
# to WebAssembly in one script, which is inlined with the page's own script and style into one
# HTML file that needs no server and no network.

# nlohmann/json is header-only; emscripten's package search stays inside its own root, so the
# headers are taken from the host's include folder, through a folder that holds them alone.
find_path(SUDOKU_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_include ${CMAKE_CURRENT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${SUDOKU_JSON_INCLUDE}/nlohmann ${json_include}/nlohmann SYMBOLIC)

# The sweep's vector form on WebAssembly SIMD when SUDOKU_SIMD is on, which the check below holds
# to the transcription; otherwise the standard C++ form.
if(SUDOKU_SIMD)
  target_compile_options(sudoku_build_flags INTERFACE -msimd128)
endif()
# Copies of boards as one memory.copy instruction each, instead of a call out to the script for
# every copy of more than a few hundred bytes.
target_compile_options(sudoku_build_flags INTERFACE -mbulk-memory)
target_link_options(sudoku_build_flags INTERFACE -mbulk-memory)

# The functions the page's script calls are exported by name at link time.
add_executable(sudoku_engine_js page_api.cc page_bench.cc)
target_include_directories(sudoku_engine_js SYSTEM PRIVATE ${json_include})
target_compile_definitions(sudoku_engine_js PRIVATE JSON_NOEXCEPTION)
target_link_libraries(sudoku_engine_js PRIVATE sudoku_console sudoku_explain_output sudoku_io
                      sudoku_build_flags)
target_link_options(sudoku_engine_js PRIVATE
  -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=createSudokuEngine -sENVIRONMENT=web,node
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_FUNCTIONS=['_page_run','_page_bench_load','_page_bench_run','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','HEAPU8']")
# Debian's emscripten finds its JavaScript tools (acorn) only through NODE_PATH.
set_target_properties(sudoku_engine_js PROPERTIES
  OUTPUT_NAME sudoku_engine SUFFIX .js
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")

# The page's script, one file for each job, in the order they are joined: the words first, the
# start-up, which runs the rest, last.
set(page_scripts page_texts.js page_units.js page_run.js page_tables.js page_entry.js
                 page_results.js page_steps.js page_practice.js page_start.js)
list(TRANSFORM page_scripts PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE page_sources)
list(APPEND page_sources ${CMAKE_CURRENT_SOURCE_DIR}/page.html ${CMAKE_CURRENT_SOURCE_DIR}/page.css)
list(JOIN page_scripts "," page_script_names)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/sudoku.html
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/page.html
          -DSTYLE=${CMAKE_CURRENT_SOURCE_DIR}/page.css
          -DSCRIPT_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DSCRIPTS=${page_script_names}
          -DENGINE=$<TARGET_FILE:sudoku_engine_js>
          -DOUTPUT=${PROJECT_BINARY_DIR}/sudoku.html
          -P ${CMAKE_CURRENT_SOURCE_DIR}/inline_page.cmake
  DEPENDS ${page_sources} sudoku_engine_js ${CMAKE_CURRENT_SOURCE_DIR}/inline_page.cmake
  COMMENT "Inlining the page into sudoku.html")
add_custom_target(sudoku_page ALL DEPENDS ${PROJECT_BINARY_DIR}/sudoku.html)

# The engine of this build against the transcription, under Node.js (web/tests/engine_check.cjs).
add_executable(sudoku_engine_check engine_check.cc)
target_link_libraries(sudoku_engine_check PRIVATE sudoku_schedule sudoku_reference_engine
                                                  sudoku_build_flags)
target_link_options(sudoku_engine_check PRIVATE
  -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=createEngineCheck -sENVIRONMENT=node -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1 "-sEXPORTED_FUNCTIONS=['_check_load','_check_run','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['stringToUTF8']")
set_target_properties(sudoku_engine_check PROPERTIES
  SUFFIX .js CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
