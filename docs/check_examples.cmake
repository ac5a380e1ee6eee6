# check_examples.cmake: checks the examples of a document against the
# translator. Each example is a source, the options to translate it with,
# and what the document says comes of it: the Fortran (when shown) and the
# reports. The source is written to prog.r in a directory of its own and
# translated there as "ratfor [OPTION]... prog.r"; the output must be the
# Fortran exactly and the standard error stream the reports exactly. An
# example without reports, or with warnings alone (and no -Werror), must
# translate with exit status 0; one with any other report, with status 1.
#
# Two forms of document:
#  - Markdown (DOC ends in .md): a fenced block marked ratfor is a source,
#    translated without options; a fortran block right after it is its
#    Fortran, and a diagnostics block after that its reports. A block marked
#    ratfor-no-line-end is a source whose last line has no line end.
#  - A manual page (any other DOC): a roff comment line
#      .\" check: ratfor [OPTION]...
#    marks the .EX block that follows it as a source translated with those
#    options; a block marked ".\" check: fortran" after it is its Fortran
#    (without one the Fortran is not compared), and one marked
#    ".\" check: diagnostics" its reports.
#
#   cmake -DRATFOR=<translator> -DDOC=<file> -DWORK=<scratch dir>
#         -P check_examples.cmake
#
# The text is handled as one string with string(FIND) and string(SUBSTRING),
# never as a CMake list, so the semicolons of the examples stay as written.
cmake_minimum_required(VERSION 3.20)

file(READ "${DOC}" text)
file(MAKE_DIRECTORY "${WORK}")

# Markdown: the fenced block that begins at or after <position>: its info
# word (empty when no block follows), its contents (lines up to the closing
# fence, each with its line end) and the position after the closing fence.
function(next_fenced_block position info_var body_var end_var)
  set(fence "```")
  string(SUBSTRING "${text}" ${position} -1 rest)
  string(FIND "${rest}" "\n${fence}" open)
  if(open EQUAL -1)
    set(${info_var} "" PARENT_SCOPE)
    return()
  endif()
  math(EXPR open "${open} + 4")
  string(SUBSTRING "${rest}" ${open} -1 rest)
  string(FIND "${rest}" "\n" line_end)
  string(SUBSTRING "${rest}" 0 ${line_end} info)
  math(EXPR line_end "${line_end} + 1")
  string(SUBSTRING "${rest}" ${line_end} -1 rest)
  string(FIND "${rest}" "${fence}\n" close)
  if(close EQUAL -1)
    message(FATAL_ERROR "${DOC}: a ${info} block is not closed")
  endif()
  string(SUBSTRING "${rest}" 0 ${close} body)
  math(EXPR end "${position} + ${open} + ${line_end} + ${close} + 3")
  set(${info_var} "${info}" PARENT_SCOPE)
  set(${body_var} "${body}" PARENT_SCOPE)
  set(${end_var} ${end} PARENT_SCOPE)
endfunction()

# Manual page: the next marked block at or after <position>: the marker's
# words (empty when there is none), the block as plain text and the position
# after it.
function(next_marked_block position words_var body_var end_var)
  set(marker "\n.\\\" check: ")
  string(SUBSTRING "${text}" ${position} -1 rest)
  string(FIND "${rest}" "${marker}" at)
  if(at EQUAL -1)
    set(${words_var} "" PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${marker}" skip)
  math(EXPR at "${at} + ${skip}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${rest}" "\n" line_end)
  string(SUBSTRING "${rest}" 0 ${line_end} words)
  string(FIND "${rest}" "\n.EX\n" open)
  string(FIND "${rest}" "\n.EE\n" close)
  if(open EQUAL -1 OR close LESS open)
    message(FATAL_ERROR "${DOC}: the block marked '${words}' has no .EX ... .EE")
  endif()
  math(EXPR start "${open} + 5")
  math(EXPR length "${close} + 1 - ${start}")
  string(SUBSTRING "${rest}" ${start} ${length} body)
  # The escapes that the examples use.
  string(REPLACE "\\-" "-" body "${body}")
  string(REPLACE "\\&" "" body "${body}")
  string(REPLACE "\\e" "\\" body "${body}")
  math(EXPR end "${position} + ${at} + ${close} + 4")
  set(${words_var} "${words}" PARENT_SCOPE)
  set(${body_var} "${body}" PARENT_SCOPE)
  set(${end_var} ${end} PARENT_SCOPE)
endfunction()

# The next block of either form: its kind (ratfor, fortran, diagnostics or
# something else; empty when none follows), the options of a ratfor block,
# its text and the position after it.
function(next_block position kind_var options_var body_var end_var)
  set(options "")
  if(DOC MATCHES "\\.md$")
    next_fenced_block(${position} kind body end)
    if(kind STREQUAL "ratfor-no-line-end")
      set(kind ratfor)
      string(REGEX REPLACE "\n$" "" body "${body}")
    endif()
  else()
    next_marked_block(${position} kind body end)
    if(kind MATCHES "^ratfor( |$)")
      string(REGEX REPLACE "^ratfor ?" "" options "${kind}")
      set(kind ratfor)
    endif()
  endif()
  set(${kind_var} "${kind}" PARENT_SCOPE)
  set(${options_var} "${options}" PARENT_SCOPE)
  set(${body_var} "${body}" PARENT_SCOPE)
  set(${end_var} "${end}" PARENT_SCOPE)
endfunction()

set(position 0)
set(count 0)
set(failures "")
while(TRUE)
  next_block(${position} kind options source position)
  if(kind STREQUAL "")
    break()
  endif()
  if(NOT kind STREQUAL "ratfor")
    if(kind STREQUAL "fortran" OR kind STREQUAL "diagnostics")
      if(NOT DOC MATCHES "\\.md$")
        message(FATAL_ERROR "${DOC}: a '${kind}' block follows no source")
      endif()
    endif()
    continue()
  endif()
  math(EXPR count "${count} + 1")
  separate_arguments(options UNIX_COMMAND "${options}")
  set(check_output FALSE)
  set(expected_output "")
  set(expected_messages "")
  set(expected_status 0)
  next_block(${position} kind unused body after)
  if(kind STREQUAL "fortran")
    set(check_output TRUE)
    set(expected_output "${body}")
    set(position ${after})
    next_block(${position} kind unused body after)
  endif()
  if(kind STREQUAL "diagnostics")
    set(expected_messages "${body}")
    # Status 1 unless every report is a warning, in either form, and
    # -Werror is not given.
    string(REGEX REPLACE "error at line [^\n]*\n      warning:[^\n]*\n" "" errors "${body}")
    string(REGEX REPLACE "[^\n]*:[0-9]+: warning: [^\n]*\n" "" errors "${errors}")
    if(NOT errors STREQUAL "" OR "-Werror" IN_LIST options)
      set(expected_status 1)
    endif()
    set(position ${after})
  endif()
  # A Markdown source without a fortran block writes nothing.
  if(DOC MATCHES "\\.md$")
    set(check_output TRUE)
  endif()

  set(dir "${WORK}/example${count}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/prog.r" "${source}")
  execute_process(
    COMMAND "${RATFOR}" ${options} prog.r
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE messages)
  if(NOT check_output)
    set(expected_output "${output}")
  endif()
  if(NOT output STREQUAL expected_output OR NOT messages STREQUAL expected_messages
     OR NOT status EQUAL expected_status)
    string(APPEND failures
      "\n--- example ${count} (ratfor ${options} prog.r):\n${source}--- gives (exit status ${status}):\n"
      "${output}--- with the messages:\n${messages}--- the document says "
      "(exit status ${expected_status}):\n${expected_output}--- with the messages:\n"
      "${expected_messages}")
  endif()
endwhile()

if(count EQUAL 0)
  message(FATAL_ERROR "${DOC} has no ratfor examples")
endif()
if(failures)
  message(FATAL_ERROR "examples of ${DOC} that the translator does not bear out:${failures}")
endif()
message(STATUS "${count} examples of ${DOC} checked")
