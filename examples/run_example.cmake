# run_example.cmake: translates one example program, compiles the Fortran
# with gfortran, runs it and compares what it prints with NAME.expected.
#
#   cmake -DRATFOR=<translator> -DGFORTRAN=<compiler> -DSOURCE=<dir>/NAME.r
#         -DWORK=<scratch dir> -P run_example.cmake
#
# The translator runs in the source's directory, so that its include
# statements find their files there. A translation must be clean: exit
# status 0, nothing on the standard error stream, and every line within the
# 72 columns of fixed-form Fortran (gfortran would cut longer lines without
# a word).
cmake_minimum_required(VERSION 3.20)

get_filename_component(name "${SOURCE}" NAME_WE)
get_filename_component(dir "${SOURCE}" DIRECTORY)
file(MAKE_DIRECTORY "${WORK}")
set(fortran "${WORK}/${name}.f")
set(program "${WORK}/${name}")
file(REMOVE "${fortran}" "${program}")

execute_process(
  COMMAND "${RATFOR}" "${name}.r" "${fortran}"
  WORKING_DIRECTORY "${dir}"
  RESULT_VARIABLE status
  ERROR_VARIABLE diagnostics)
if(NOT status EQUAL 0 OR NOT diagnostics STREQUAL "")
  message(FATAL_ERROR "ratfor ${name}.r: exit status ${status}\n${diagnostics}")
endif()

file(STRINGS "${fortran}" lines)
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  string(LENGTH "${line}" length)
  if(length GREATER 72)
    message(FATAL_ERROR "${name}.f line ${number} has ${length} columns:\n${line}")
  endif()
endforeach()

execute_process(
  COMMAND "${GFORTRAN}" -std=legacy -ffixed-form -o "${program}" "${fortran}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE compiler_output
  ERROR_VARIABLE compiler_output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gfortran ${name}.f failed:\n${compiler_output}")
endif()

execute_process(
  COMMAND "${program}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${name} exited with ${status}:\n${errors}")
endif()

file(READ "${dir}/${name}.expected" expected)
if(NOT output STREQUAL expected)
  file(WRITE "${WORK}/${name}.actual" "${output}")
  execute_process(COMMAND diff -u "${dir}/${name}.expected" "${WORK}/${name}.actual"
                  OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${name} printed something else than ${name}.expected:\n"
                      "${difference}")
endif()
