# A manual page as installed, under the commands' installed names: every `sudoku` of the page
# becomes NAME, but the puzzle's own name after "9×9" and what is spelled sudo\&ku. Then gzipped
# as Debian wants it, without a time stamp.
# Usage: cmake -DINPUT=PAGE -DOUTPUT=PAGE.gz -DNAME=NAME -P manual_page.cmake
file(READ ${INPUT} page)
if(NOT NAME STREQUAL "sudoku")
  string(TOUPPER ${NAME} upper_name)
  string(REPLACE "-" "\\-" roff_name ${NAME})
  string(REPLACE "-" "\\-" roff_upper_name ${upper_name})
  string(REPLACE "9\\(mu9 sudoku" "9\\(mu9 @puzzle@" page "${page}")
  string(REPLACE ".TH SUDOKU" ".TH ${roff_upper_name}" page "${page}")
  string(REPLACE "sudoku" "${roff_name}" page "${page}")
  string(REPLACE "@puzzle@" "sudoku" page "${page}")
endif()
get_filename_component(plain ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(WRITE ${folder}/${plain} "${page}")
execute_process(COMMAND gzip -9nf ${folder}/${plain} COMMAND_ERROR_IS_FATAL ANY)
