# check_examples.cmake: checks the examples of a Markdown guide against the
# translator. Each fenced block marked ratfor is translated as a source of
# its own; the fortran block that follows it must be the output exactly, and
# a diagnostics block after that the standard error stream exactly. A
# ratfor block without a diagnostics block must translate with exit status 0
# and no messages; one with it, with exit status 1. A block marked
# ratfor-no-line-end is checked the same way, as a source whose last line
# has no line end.
#
#   cmake -DRATFOR=<translator> -DGUIDE=<file.md> -DWORK=<scratch dir>
#         -P check_examples.cmake
#
# The text is handled as one string with string(FIND) and string(SUBSTRING),
# never as a CMake list, so the semicolons of the examples stay as written.
cmake_minimum_required(VERSION 3.20)

file(READ "${GUIDE}" text)
file(MAKE_DIRECTORY "${WORK}")
set(fence "```")

# Reads the fenced block that begins at or after <position>: its info word,
# its contents (lines up to the closing fence, each with its line end) and
# the position after the closing fence. The info word is empty when no
# block follows.
function(next_block position info_var body_var end_var)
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
    message(FATAL_ERROR "${GUIDE}: a ${info} block is not closed")
  endif()
  string(SUBSTRING "${rest}" 0 ${close} body)
  math(EXPR end "${position} + ${open} + ${line_end} + ${close} + 3")
  set(${info_var} "${info}" PARENT_SCOPE)
  set(${body_var} "${body}" PARENT_SCOPE)
  set(${end_var} ${end} PARENT_SCOPE)
endfunction()

set(position 0)
set(count 0)
set(failures "")
while(TRUE)
  next_block(${position} info body position)
  if(info STREQUAL "")
    break()
  endif()
  if(NOT info STREQUAL "ratfor" AND NOT info STREQUAL "ratfor-no-line-end")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  set(source "${body}")
  # A ratfor-no-line-end block is a source whose last line has no line end.
  if(info STREQUAL "ratfor-no-line-end")
    string(REGEX REPLACE "\n$" "" source "${source}")
  endif()
  set(expected_output "")
  set(expected_messages "")
  set(expected_status 0)
  next_block(${position} info body after)
  if(info STREQUAL "fortran")
    set(expected_output "${body}")
    set(position ${after})
    next_block(${position} info body after)
  endif()
  if(info STREQUAL "diagnostics")
    set(expected_messages "${body}")
    set(expected_status 1)
    set(position ${after})
  endif()

  file(WRITE "${WORK}/example${count}.r" "${source}")
  execute_process(
    COMMAND "${RATFOR}" "example${count}.r"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE messages)
  if(NOT output STREQUAL expected_output OR NOT messages STREQUAL expected_messages
     OR NOT status EQUAL expected_status)
    string(APPEND failures
      "\n--- example ${count}:\n${source}--- gives (exit status ${status}):\n"
      "${output}--- with the messages:\n${messages}--- the guide says "
      "(exit status ${expected_status}):\n${expected_output}--- with the messages:\n"
      "${expected_messages}")
  endif()
endwhile()

if(count EQUAL 0)
  message(FATAL_ERROR "${GUIDE} has no ratfor examples")
endif()
if(failures)
  message(FATAL_ERROR "examples of ${GUIDE} that the translator does not bear out:${failures}")
endif()
message(STATUS "${count} examples of ${GUIDE} checked")
