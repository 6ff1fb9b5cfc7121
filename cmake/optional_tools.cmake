# The tools that some tests need and a build can do without. A test whose tool is missing skips
# with the reason (CTest's status 77), and the configure says once, at its end, what is missing
# and which tests that leaves out.

# Notes that `tool` is missing, which leaves out `tests`.
function(sudoku_missing_tool tool tests)
  set_property(GLOBAL APPEND PROPERTY SUDOKU_MISSING_TOOLS "${tool}: ${tests}")
endfunction()

# A test that only says why it does not run: its tool is missing.
function(sudoku_skipped_test name reason)
  add_test(NAME ${name} COMMAND sh -c "echo \"skipped: $1\"; exit 77" ${name} "${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# True in `out_var` when the program that the cache variable `var` names exists: a variable
# pointed at nothing (-DSUDOKU_QQWING=/nonexistent) hides the tool from the tests.
function(sudoku_tool_found var out_var)
  if(${var} AND EXISTS "${${var}}")
    set(${out_var} TRUE PARENT_SCOPE)
  else()
    set(${out_var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# True in `out_var` when `python` runs and imports `module`.
function(sudoku_python_has python module out_var)
  set(found FALSE)
  if(python)
    execute_process(COMMAND ${python} -c "import ${module}" RESULT_VARIABLE status
                    OUTPUT_QUIET ERROR_QUIET)
    if(status STREQUAL "0")
      set(found TRUE)
    endif()
  endif()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

function(sudoku_report_missing_tools)
  get_property(missing GLOBAL PROPERTY SUDOKU_MISSING_TOOLS)
  if(missing)
    list(JOIN missing "\n  " lines)
    message(STATUS "Optional tools missing; these tests will report as skipped:\n  ${lines}")
  else()
    message(STATUS "Optional tools: all found, no test will skip for lack of one")
  endif()
endfunction()
