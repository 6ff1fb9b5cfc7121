# Makes the one HTML file of the page: the template with its style, its script and the engine's
# script (which holds the WebAssembly module) written into it.
# Usage: cmake -DTEMPLATE=... -DSTYLE=... -DSCRIPT=... -DENGINE=... -DOUTPUT=... -P inline_page.cmake
cmake_policy(VERSION 3.25)
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${ENGINE} engine)
# A script element ends at the first "</script"; none may stand inside the inlined code.
foreach(code script engine)
  string(FIND "${${code}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the ${code} holds </script and cannot be inlined")
  endif()
endforeach()
# Each placeholder is replaced once, in a fixed order, so that no inlined text is searched again.
string(FIND "${page}" "/*@STYLE@*/" style_at)
string(FIND "${page}" "/*@ENGINE@*/" engine_at)
string(FIND "${page}" "/*@SCRIPT@*/" script_at)
if(style_at EQUAL -1 OR engine_at EQUAL -1 OR script_at EQUAL -1
   OR NOT style_at LESS engine_at OR NOT engine_at LESS script_at)
  message(FATAL_ERROR "the template needs its style, engine and script placeholders in order")
endif()
string(SUBSTRING "${page}" 0 ${style_at} head)
math(EXPR after_style "${style_at} + 11")
math(EXPR style_to_engine "${engine_at} - ${after_style}")
string(SUBSTRING "${page}" ${after_style} ${style_to_engine} middle)
math(EXPR after_engine "${engine_at} + 12")
math(EXPR engine_to_script "${script_at} - ${after_engine}")
string(SUBSTRING "${page}" ${after_engine} ${engine_to_script} between)
math(EXPR after_script "${script_at} + 12")
string(SUBSTRING "${page}" ${after_script} -1 tail)
file(WRITE ${OUTPUT} "${head}${style}${middle}${engine}${between}${script}${tail}")
