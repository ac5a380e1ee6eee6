# cmake_project_test.cmake: installs the translator from BUILD_DIR into a
# scratch prefix, builds a copy of the example project cmake-project/ (in a
# directory whose name holds a blank) against it with find_package(Ratfor),
# and checks what a user relies on:
#
# - the installed tree holds the translator, its CMake package and the
#   manual page;
# - the program builds and prints roman.expected;
# - a build with nothing changed translates nothing;
# - the translator's own depfile (ratfor -MF) names every file each source
#   read, the include file found through INCLUDE_DIRECTORIES by its absolute
#   path;
# - a change in config/limits.r, included only through romandefs.r,
#   translates both sources again and the program shows the new value;
# - a source with an error fails the build, which shows the translator's
#   one-line report (FILE:LINE: error: MESSAGE, the .r file by its absolute
#   path) and no CMake error or call stack, and leaves no .f file behind;
#   the build succeeds again once the source is mended;
# - a source whose only report is a warning builds, and the build shows the
#   warning.
#
#   cmake -DBUILD_DIR=<ratfor build> -DCONFIG=<config> -DGENERATOR=<generator>
#         -DFORTRAN=<compiler> -DPROJECT=<examples/cmake-project>
#         -DWORK=<scratch dir> -P cmake_project_test.cmake
cmake_minimum_required(VERSION 3.20)

function(run what)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(run_output "${output}" PARENT_SCOPE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
endfunction()

function(build what)
  run("${what}" "${CMAKE_COMMAND}" --build "${WORK}/build")
  set(run_output "${run_output}" PARENT_SCOPE)
endfunction()

function(expect_output expected)
  run("the program" "${WORK}/build/roman")
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "the program printed:\n${run_output}\nexpected:\n${expected}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
run("cmake --install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}"
    --prefix "${prefix}")
foreach(installed bin/ratfor share/ratfor/cmake/Ratfor.cmake
        share/ratfor/cmake/RatforConfig.cmake share/ratfor/cmake/RatforConfigVersion.cmake
        share/man/man1/ratfor.1)
  if(NOT EXISTS "${prefix}/${installed}")
    message(FATAL_ERROR "cmake --install did not install ${installed}")
  endif()
endforeach()

file(COPY "${PROJECT}/" DESTINATION "${WORK}/the src")
run("configuring the example project" "${CMAKE_COMMAND}" -S "${WORK}/the src" -B "${WORK}/build"
    -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_Fortran_COMPILER=${FORTRAN}")
build("building the example project")
file(READ "${PROJECT}/roman.expected" expected)
expect_output("${expected}")

build("building again")
if(run_output MATCHES "Translating")
  message(FATAL_ERROR "a build with nothing changed translated again:\n${run_output}")
endif()

# Line markers are on by default: the Fortran names its Ratfor file and
# line, so that gfortran's messages and a debugger point at the .r source.
file(STRINGS "${WORK}/build/main.f" first_line LIMIT_COUNT 1)
string(FIND "${first_line}" " \"${WORK}/the src/main.r\"" name_at)
if(NOT first_line MATCHES "^# [0-9]+ \"" OR name_at EQUAL -1)
  message(FATAL_ERROR "main.f does not begin with a line marker for main.r: ${first_line}")
endif()

# A path as a make rule writes it.
function(make_escape path out_var)
  string(REPLACE "$" "$$" path "${path}")
  string(REPLACE "#" "\\#" path "${path}")
  string(REPLACE " " "\\ " path "${path}")
  set(${out_var} "${path}" PARENT_SCOPE)
endfunction()

foreach(source main roman)
  set(depfile "${WORK}/build/${source}.f.d")
  if(NOT EXISTS "${depfile}")
    message(FATAL_ERROR "the translation of ${source}.r wrote no depfile")
  endif()
  file(READ "${depfile}" rule)
  make_escape("${WORK}/build/${source}.f" target)
  make_escape("${WORK}/the src/${source}.r" source_path)
  make_escape("${WORK}/the src/romandefs.r" defs_path)
  make_escape("${WORK}/the src/config/limits.r" limits_path)
  set(expected_rule "${target}: ${source_path} \\\n  ${defs_path} \\\n  ${limits_path}\n")
  if(NOT rule STREQUAL expected_rule)
    message(FATAL_ERROR "the depfile of ${source}.r reads:\n${rule}\nexpected:\n${expected_rule}")
  endif()
endforeach()

file(READ "${WORK}/the src/config/limits.r" limits)
string(REPLACE "define(STEP, 997)" "define(STEP, 1000)" limits "${limits}")
file(WRITE "${WORK}/the src/config/limits.r" "${limits}")
build("building after a change in limits.r")
foreach(source main.r roman.r)
  if(NOT run_output MATCHES "Translating Ratfor source ${source}")
    message(FATAL_ERROR "a change in limits.r did not translate ${source} again:\n${run_output}")
  endif()
endforeach()
string(REPLACE "every  997th" "every 1000th" expected "${expected}")
string(REGEX REPLACE "\n   998[^\n]*\n  1995[^\n]*\n  2992[^\n]*\n  3989[^\n]*\n"
       "\n  1001  MI\n  2001  MMI\n  3001  MMMI\n" expected "${expected}")
expect_output("${expected}")

# The build shows `report` on a line of its own, and no error of CMake's.
function(expect_report output report)
  string(FIND "\n${output}" "\n${report}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the build did not show the line\n${report}\nIt printed:\n${output}")
  endif()
  if(output MATCHES "CMake Error|Call Stack")
    message(FATAL_ERROR "the build added CMake's report to the translator's:\n${output}")
  endif()
endfunction()

file(READ "${WORK}/the src/main.r" main)
string(REGEX MATCHALL "\n" main_lines "${main}")
list(LENGTH main_lines else_line)
math(EXPR else_line "${else_line} + 1")
file(APPEND "${WORK}/the src/main.r" "      else\n")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "a source with a diagnostic did not fail the build:\n${output}")
endif()
expect_report("${output}" "${WORK}/the src/main.r:${else_line}: error: illegal else.")
file(GLOB left "${WORK}/build/main.f" "${WORK}/build/main.f.*[!d]")
if(left)
  message(FATAL_ERROR "a failed translation left ${left} behind")
endif()
file(WRITE "${WORK}/the src/main.r" "${main}")
build("building after the source is mended")
expect_output("${expected}")

# A label that generated labels could take is only a warning.
string(REPLACE "\n      bad = 0\n" "\n23999 continue\n      bad = 0\n" warned "${main}")
string(FIND "${main}" "\n      bad = 0\n" warned_at)
string(SUBSTRING "${main}" 0 ${warned_at} before_warned)
string(REGEX MATCHALL "\n" warned_line "${before_warned}")
list(LENGTH warned_line warned_line)
math(EXPR warned_line "${warned_line} + 2")
file(WRITE "${WORK}/the src/main.r" "${warned}")
build("building a source with a warning")
expect_report("${run_output}" "${WORK}/the src/main.r:${warned_line}: warning: possible label conflict.")
expect_output("${expected}")
