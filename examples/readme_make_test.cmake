# readme_make_test.cmake: copies the make block of README.md, as a user
# would, into an empty directory as its Makefile, next to two programs
# prog.r (which includes defs.r) and tool.r, and runs make there with the
# translator on the PATH. Both programs must build and print what they
# should, prog.d must name defs.r, and a change to defs.r must translate
# prog.r again, and prog.r alone.
#
#   cmake -DMAKE=<GNU make> -DRATFOR=<translator> -DFORTRAN=<compiler>
#         -DREADME=<README.md> -DWORK=<scratch dir> -P readme_make_test.cmake
cmake_minimum_required(VERSION 3.20)

file(READ "${README}" readme)
string(REGEX MATCH "\n```make\n(.*)" block "${readme}")
string(FIND "${CMAKE_MATCH_1}" "\n```" end)
if(NOT block OR end EQUAL -1)
  message(FATAL_ERROR "README.md has no make block")
endif()
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} makefile)

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/Makefile" "${makefile}\n")
file(WRITE "${WORK}/prog.r" "include defs.r\n      program prog\n      write(6, 10) N\n 10   format(i3)\n      end\n")
file(WRITE "${WORK}/defs.r" "define(N, 7)\n")
file(WRITE "${WORK}/tool.r" "      program tool\n      if (1 > 0) write(6, 10)\n 10   format(' tool')\n      end\n")

get_filename_component(ratfor_dir "${RATFOR}" DIRECTORY)
get_filename_component(fortran_dir "${FORTRAN}" DIRECTORY)
function(make what)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PATH=${ratfor_dir}:${fortran_dir}:$ENV{PATH}"
    "${MAKE}" WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  set(make_output "${output}" PARENT_SCOPE)
endfunction()

function(expect_run program expected)
  execute_process(COMMAND "${WORK}/${program}" RESULT_VARIABLE status OUTPUT_VARIABLE output)
  if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${program} printed (${status}):\n${output}\nnot:\n${expected}")
  endif()
endfunction()

make("make with README's Makefile")
expect_run(prog "  7\n")
expect_run(tool " tool\n")
file(READ "${WORK}/prog.d" rule)
if(NOT rule MATCHES "^prog\\.f: prog\\.r [^\n]*\n  defs\\.r\n")
  message(FATAL_ERROR "prog.d reads:\n${rule}")
endif()

file(WRITE "${WORK}/defs.r" "define(N, 8)\n")
make("make after a change to defs.r")
if(NOT make_output MATCHES "prog\\.r" OR make_output MATCHES "tool\\.r")
  message(FATAL_ERROR "a change to defs.r did not translate prog.r alone again:\n${make_output}")
endif()
expect_run(prog "  8\n")
