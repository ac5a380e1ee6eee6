# check_manual_examples.cmake: checks the examples of the manual page
# against the translator. A roff comment line
#
#   .\" check: ratfor [OPTION]...
#
# marks the .EX block that follows it as a source; it is written to a file
# prog.r in a directory of its own and translated there as
# "ratfor [OPTION]... prog.r". A block marked ".\" check: fortran" after it
# must be the output exactly, and one marked ".\" check: diagnostics" the
# standard error stream exactly. A source without a diagnostics block must
# translate with exit status 0 and no messages; one with it, with status 1.
#
#   cmake -DRATFOR=<translator> -DMANUAL=<ratfor.1> -DWORK=<scratch dir>
#         -P check_manual_examples.cmake
#
# The text is handled as one string with string(FIND) and string(SUBSTRING),
# never as a CMake list, so the semicolons of the examples stay as written.
cmake_minimum_required(VERSION 3.20)

file(READ "${MANUAL}" text)
set(marker "\n.\\\" check: ")

# Finds the next marked block at or after <position>: the marker's words
# (empty when there is none), the block as plain text and the position after
# it.
function(next_block position words_var body_var end_var)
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
    message(FATAL_ERROR "${MANUAL}: the block marked '${words}' has no .EX ... .EE")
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

set(position 0)
set(count 0)
set(failures "")
while(TRUE)
  next_block(${position} words body position)
  if(words STREQUAL "")
    break()
  endif()
  if(NOT words MATCHES "^ratfor( |$)")
    message(FATAL_ERROR "${MANUAL}: a '${words}' block follows no source")
  endif()
  math(EXPR count "${count} + 1")
  string(REGEX REPLACE "^ratfor ?" "" options "${words}")
  separate_arguments(options UNIX_COMMAND "${options}")
  set(source "${body}")
  set(check_output FALSE)
  set(expected_output "")
  set(expected_messages "")
  set(expected_status 0)
  next_block(${position} words body after)
  if(words STREQUAL "fortran")
    set(check_output TRUE)
    set(expected_output "${body}")
    set(position ${after})
    next_block(${position} words body after)
  endif()
  if(words STREQUAL "diagnostics")
    set(expected_messages "${body}")
    set(expected_status 1)
    set(position ${after})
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
      "${output}--- with the messages:\n${messages}--- the manual says "
      "(exit status ${expected_status}):\n${expected_output}--- with the messages:\n"
      "${expected_messages}")
  endif()
endwhile()

if(count EQUAL 0)
  message(FATAL_ERROR "${MANUAL} has no marked examples")
endif()
if(failures)
  message(FATAL_ERROR "examples of ${MANUAL} that the translator does not bear out:${failures}")
endif()
message(STATUS "${count} examples of ${MANUAL} checked")
