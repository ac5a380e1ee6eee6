# make_depfile_test.cmake: builds a small program with the pattern rule of
# make/Makefile and checks that the dependency files the translator writes
# (ratfor -MF -MP) drive the build:
#
# - a build with nothing changed translates nothing;
# - a change in an include file of an include file translates again;
# - a source with a diagnostic fails the build and leaves no .f file;
# - an include file that is deleted, once no source includes it, does not
#   stop the build.
#
#   cmake -DMAKE=<GNU make> -DRATFOR=<translator> -DFORTRAN=<compiler>
#         -DMAKEFILE=<examples/make/Makefile> -DWORK=<scratch dir>
#         -P make_depfile_test.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
# The Makefile reads its sources from the directory above its own.
file(COPY "${MAKEFILE}" DESTINATION "${WORK}/src/make")
file(MAKE_DIRECTORY "${WORK}/build")
set(hello "include defs.r\n      program hello\n      write(6, 10)\n 10   format(GREETING)\n      end\n")
file(WRITE "${WORK}/src/hello.r" "${hello}")
file(WRITE "${WORK}/src/defs.r" "include more.r\n")
file(WRITE "${WORK}/src/more.r" "define(GREETING, ' hi')\n")

function(make expect_status)
  execute_process(COMMAND "${MAKE}" -f "${WORK}/src/make/Makefile" programs=hello
    "RATFOR=${RATFOR}" "FC=${FORTRAN}"
    WORKING_DIRECTORY "${WORK}/build"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if((expect_status EQUAL 0) AND NOT (status EQUAL 0))
    message(FATAL_ERROR "make failed (${status}):\n${output}")
  elseif(NOT (expect_status EQUAL 0) AND (status EQUAL 0))
    message(FATAL_ERROR "make succeeded, but should have failed:\n${output}")
  endif()
  set(make_output "${output}" PARENT_SCOPE)
endfunction()

function(expect_greeting expected)
  execute_process(COMMAND "${WORK}/build/hello" OUTPUT_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT output STREQUAL " ${expected}\n")
    message(FATAL_ERROR "the program printed (${status}):\n${output}\nexpected: ${expected}")
  endif()
endfunction()

make(0)
expect_greeting(hi)

make(0)
if(make_output MATCHES "ratfor")
  message(FATAL_ERROR "a build with nothing changed translated again:\n${make_output}")
endif()

# make compares times: let the new contents be newer than hello.f.
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
file(WRITE "${WORK}/src/more.r" "define(GREETING, ' ho')\n")
make(0)
if(NOT make_output MATCHES "ratfor")
  message(FATAL_ERROR "a change in more.r did not translate hello.r again:\n${make_output}")
endif()
expect_greeting(ho)

file(APPEND "${WORK}/src/hello.r" "      else\n")
make(1)
if(NOT make_output MATCHES "illegal else\\.")
  message(FATAL_ERROR "the build did not show the translator's diagnostic:\n${make_output}")
endif()
if(EXISTS "${WORK}/build/hello.f")
  message(FATAL_ERROR "a failed translation left hello.f behind")
endif()

string(REPLACE "include defs.r\n" "define(GREETING, ' bye')\n" hello "${hello}")
file(WRITE "${WORK}/src/hello.r" "${hello}")
file(REMOVE "${WORK}/src/defs.r" "${WORK}/src/more.r")
make(0)
expect_greeting(bye)
