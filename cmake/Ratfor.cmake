# Ratfor.cmake: translate Ratfor sources to fixed-form Fortran at build time.
#
#   find_package(Ratfor)         # or: include(Ratfor) with this file on
#                                #     CMAKE_MODULE_PATH
#   ratfor_add_sources(<out_var> [WORKING_DIRECTORY <dir>] <file.r>...
#                      [INCLUDE_DIRECTORIES <dir>...])
#   add_executable(prog ${<out_var>})
#
# Each <file.r> gets a custom command that translates it into a .f file in
# the current binary directory (a source in a subdirectory of the current
# source directory keeps that subdirectory), and <out_var> receives the list
# of those .f files in the order given. The .f files are marked as generated
# fixed-form Fortran.
#
# An include file is looked for beside the file that includes it, then by
# the name written in the source, relative to the directory of each .r file
# (or to <dir> when WORKING_DIRECTORY is given), then in each
# INCLUDE_DIRECTORIES <dir> in the order given (ratfor -I). So a file beside
# the including file wins over one of the same name in <dir>, where ratfor
# run in <dir> would take the one in <dir>. Relative directories are taken
# from the current source directory.
# INCLUDE_DIRECTORIES comes last: every argument after it is a directory.
#
# A .f file is made again when its .r file, any file that it includes
# (directly or through other include files), or the translator changes: the
# translator writes the list of the files it opened as a depfile (ratfor -MF)
# that the build tool reads. Generators without depfiles (Visual Studio and
# Xcode before CMake 3.21, and a few others) see only the .r file and the
# translator.
#
# The .f files carry line markers (ratfor --line-markers), so that compiler
# messages and debuggers name the .r file and line. Set RATFOR_LINE_MARKERS
# to OFF before ratfor_add_sources() to leave them out.
#
# The translator's reports are shown as it writes them, one line each
# (ratfor --diagnostics=gnu: "main.r:12: error: illegal else."), naming the
# .r file by its absolute path, so that an IDE or an editor jumps to the
# line. Warnings alone do not fail the build: they are shown and the .f file
# is kept. A translation with an error fails the build with nothing but
# its reports and leaves no .f file behind, so the next build tries again.
#
# RATFOR_EXECUTABLE names the translator: a path or the name of an
# executable target. find_package(Ratfor) sets it to the installed ratfor;
# otherwise it is looked up on the PATH.

if(CMAKE_VERSION VERSION_LESS 3.20)
  message(FATAL_ERROR "Ratfor.cmake needs CMake 3.20 or later")
endif()
# The functions keep the policies of CMake 3.20 whatever the including
# project asks for: a function runs with the policies set where it was made.
cmake_policy(PUSH)
cmake_policy(VERSION 3.20)

# The build step, run as cmake -P on this file: translates SOURCE into
# OUTPUT with the include directories INCLUDE_DIRS, and writes DEPFILE when
# one is asked for. The translator's reports go straight to the standard
# error stream. When the translation fails, OUTPUT is removed (the
# translator leaves there what it wrote before the failure), and the
# command after this step, which finds no OUTPUT, fails the build: an error
# raised here would add CMake's own report and call stack to the
# translator's.
function(_ratfor_translate)
  set(command "${RATFOR}" --diagnostics=gnu)
  if(LINE_MARKERS)
    list(APPEND command --line-markers)
  endif()
  foreach(dir IN LISTS INCLUDE_DIRS)
    list(APPEND command -I "${dir}")
  endforeach()
  if(DEPFILE)
    list(APPEND command -MF "${DEPFILE}")
  endif()
  list(APPEND command -- "${SOURCE}" "${OUTPUT}")
  execute_process(COMMAND ${command} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
  endif()
  # A translator that could not start, or that a signal ended, wrote no
  # report of its own.
  if(NOT status MATCHES "^[0-9]+$")
    message(NOTICE "ratfor: ${SOURCE}: the translator did not run to its end: ${status}")
  endif()
endfunction()

set_property(GLOBAL PROPERTY RATFOR_MODULE_FILE "${CMAKE_CURRENT_LIST_FILE}")

function(ratfor_add_sources out_var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY" "INCLUDE_DIRECTORIES")
  get_property(module GLOBAL PROPERTY RATFOR_MODULE_FILE)

  if(NOT RATFOR_EXECUTABLE)
    find_program(RATFOR_EXECUTABLE ratfor)
    if(NOT RATFOR_EXECUTABLE)
      message(FATAL_ERROR "ratfor_add_sources: the translator was not found; "
                          "set RATFOR_EXECUTABLE to its path")
    endif()
  endif()
  if(TARGET "${RATFOR_EXECUTABLE}")
    set(translator "$<TARGET_FILE:${RATFOR_EXECUTABLE}>")
    get_target_property(imported "${RATFOR_EXECUTABLE}" IMPORTED)
    if(imported)
      set(translator_dependency "${translator}")
    else()
      set(translator_dependency "${RATFOR_EXECUTABLE}")
    endif()
  else()
    get_filename_component(translator "${RATFOR_EXECUTABLE}" ABSOLUTE)
    set(translator_dependency "${translator}")
  endif()

  if(CMAKE_GENERATOR MATCHES "Ninja|Makefiles" OR
     (CMAKE_GENERATOR MATCHES "Visual Studio|Xcode" AND NOT CMAKE_VERSION VERSION_LESS 3.21))
    set(use_depfile TRUE)
  else()
    set(use_depfile FALSE)
  endif()

  if(NOT DEFINED RATFOR_LINE_MARKERS OR RATFOR_LINE_MARKERS)
    set(line_markers ON)
  else()
    set(line_markers OFF)
  endif()

  set(include_dirs "")
  foreach(dir IN LISTS arg_INCLUDE_DIRECTORIES)
    get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND include_dirs "${dir}")
  endforeach()

  # The translator runs in an empty directory, with the directory that
  # include names are relative to as its first -I: each include file opens
  # as it would from there (but that one beside the including file comes
  # first), by its absolute path, which the depfile and the line markers
  # then carry to the build tool, the compiler and the debugger, none of
  # which runs in that directory.
  set(empty_dir "${CMAKE_BINARY_DIR}/CMakeFiles/ratfor_empty_dir")
  file(MAKE_DIRECTORY "${empty_dir}")

  set(outputs "")
  foreach(source IN LISTS arg_UNPARSED_ARGUMENTS)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
    if(relative MATCHES "^\\.\\./")
      get_filename_component(relative "${source}" NAME)
    endif()
    string(REGEX REPLACE "\\.[^./]*$" "" stem "${relative}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${stem}.f")
    get_filename_component(output_dir "${output}" DIRECTORY)
    file(MAKE_DIRECTORY "${output_dir}")

    if(arg_WORKING_DIRECTORY)
      get_filename_component(work_dir "${arg_WORKING_DIRECTORY}" ABSOLUTE
                             BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    else()
      get_filename_component(work_dir "${source}" DIRECTORY)
    endif()

    # (Without INCLUDE_DIRECTORIES the list holds the one directory: an
    # empty entry after it would reach the translator as an empty -I.)
    set(dirs "${work_dir}" ${include_dirs})
    string(REPLACE ";" "$<SEMICOLON>" dirs "${dirs}")
    set(command "${CMAKE_COMMAND}"
      "-DRATFOR=${translator}"
      "-DSOURCE=${source}"
      "-DOUTPUT=${output}"
      "-DINCLUDE_DIRS=${dirs}"
      "-DLINE_MARKERS=${line_markers}")
    set(depends "${source}" "${translator_dependency}" "${module}")
    if(use_depfile)
      list(APPEND command "-DDEPFILE=${output}.d")
      set(depfile_option DEPFILE "${output}.d")
    else()
      set(depfile_option "")
    endif()
    list(APPEND command -P "${module}")

    # The second command fails, quietly, when the first removed a failed
    # translation's output.
    add_custom_command(OUTPUT "${output}"
      COMMAND ${command}
      COMMAND "${CMAKE_COMMAND}" -E compare_files "${output}" "${output}"
      DEPENDS ${depends}
      ${depfile_option}
      WORKING_DIRECTORY "${empty_dir}"
      COMMENT "Translating Ratfor source ${relative}"
      VERBATIM)
    set_source_files_properties("${output}" PROPERTIES
      GENERATED TRUE
      Fortran_FORMAT FIXED)
    list(APPEND outputs "${output}")
  endforeach()
  set(${out_var} "${outputs}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  _ratfor_translate()
endif()
cmake_policy(POP)
