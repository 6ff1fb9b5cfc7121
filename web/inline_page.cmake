# Makes the one HTML file of the page: the template with its style, its script and the engine's
# script (which holds the WebAssembly module) written into it.
# Usage: cmake -DTEMPLATE=... -DSTYLE=... -DSCRIPT_DIR=... -DSCRIPTS=a.js,b.js,... -DENGINE=...
#        -DOUTPUT=... -P inline_page.cmake
cmake_policy(VERSION 3.25)
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${ENGINE} engine)
# The script's files are the parts of one function's body, joined in the order given: their
# names are shared among them and stay out of the page's global scope, where the engine's script
# has its own. The names come comma-separated, as a list would be cut by the build tool's shell.
string(REPLACE "," ";" script_files "${SCRIPTS}")
set(script "'use strict';\n(function () {\n")
foreach(name IN LISTS script_files)
  file(READ ${SCRIPT_DIR}/${name} part)
  string(APPEND script "${part}")
endforeach()
string(APPEND script "})();\n")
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

# The content-security policy allows the page's own inline style and scripts by their SHA-256
# hashes, not every inline code: an element's hash is that of its whole text, the template's
# line ends around the placeholder included.
set(kBase64 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
# The policy's source for `text`: 'sha256-' and its digest in base64.
function(hash_source text out)
  string(SHA256 hex "${text}")
  string(APPEND hex "00")  # 32 bytes: ten groups of three, then two bytes padded to three
  set(encoded "")
  foreach(at RANGE 0 63 6)
    string(SUBSTRING "${hex}" ${at} 6 group)
    math(EXPR bits "0x${group}")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${bits} >> ${shift}) & 63")
      string(SUBSTRING "${kBase64}" ${index} 1 digit)
      string(APPEND encoded "${digit}")
    endforeach()
  endforeach()
  string(SUBSTRING "${encoded}" 0 43 encoded)
  set(${out} "'sha256-${encoded}='" PARENT_SCOPE)
endfunction()
# The text of an element: what the template has from its opening tag to the placeholder, the
# code, and what it has from the placeholder to the closing tag.
function(element_source before code after tag out)
  string(FIND "${before}" "<${tag}>" open REVERSE)
  string(LENGTH "<${tag}>" open_length)
  math(EXPR open "${open} + ${open_length}")
  string(SUBSTRING "${before}" ${open} -1 opening)
  string(FIND "${after}" "</${tag}>" close)
  string(SUBSTRING "${after}" 0 ${close} closing)
  hash_source("${opening}${code}${closing}" source)
  set(${out} "${source}" PARENT_SCOPE)
endfunction()
element_source("${head}" "${style}" "${middle}" style style_hash)
element_source("${middle}" "${engine}" "${between}" script engine_hash)
element_source("${between}" "${script}" "${tail}" script script_hash)
foreach(placeholder SCRIPT_HASHES STYLE_HASHES)
  string(FIND "${head}" "@${placeholder}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the template's policy needs its @${placeholder}@ placeholder")
  endif()
endforeach()
string(REPLACE "@SCRIPT_HASHES@" "${engine_hash} ${script_hash}" head "${head}")
string(REPLACE "@STYLE_HASHES@" "${style_hash}" head "${head}")
file(WRITE ${OUTPUT} "${head}${style}${middle}${engine}${between}${script}${tail}")
