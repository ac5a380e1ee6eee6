# Ratfor.cmake: translate Ratfor sources to fixed-form Fortran at build time.
#
#   find_package(Ratfor)         # or: include(Ratfor) with this file on
#                                #     CMAKE_MODULE_PATH
#   ratfor_add_sources(<out_var> [WORKING_DIRECTORY <dir>] <file.r>...)
#   add_executable(prog ${<out_var>})
#
# Each <file.r> gets a custom command that translates it into a .f file in
# the current binary directory (a source in a subdirectory of the current
# source directory keeps that subdirectory), and <out_var> receives the list
# of those .f files in the order given. The .f files are marked as generated
# fixed-form Fortran.
#
# The translator opens include files by the name written in the source,
# relative to its working directory: that is the directory of each .r file,
# or <dir> when WORKING_DIRECTORY is given (relative to the current source
# directory).
#
# A .f file is made again when its .r file, any file that it includes
# (directly or through other include files), or the translator changes.
# With the Ninja and Makefile generators the included files are found at
# build time and handed to the build tool as a depfile; with other
# generators they are found when CMake runs, and CMake runs again when one
# of the scanned files changes.
#
# A translation that writes any diagnostic (ratfor's exit status 1) fails
# the build: its messages are shown and no .f file is left behind, so the
# next build tries again.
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

# Adds the include files named by SOURCE to the list <out_var>, and those
# named by the files it includes, and so on. Names are relative to
# <work_dir>, as the translator opens them. Only statements that begin a
# line (or follow a semicolon) are seen; quoted names (Fortran's own include,
# passed through) and files that do not exist are left out.
function(_ratfor_scan_includes source work_dir out_var)
  set(found "")
  set(pending "${source}")
  while(pending)
    list(POP_FRONT pending file)
    file(READ "${file}" text)
    # Words come out of the translator in lower case, the word include and
    # the words of a file name included.
    string(TOLOWER "${text}" text)
    string(REPLACE ";" "\n" text "${text}")
    string(REGEX MATCHALL "(^|\n)[ \t]*include[ \t]+[^\n#]*" statements "${text}")
    foreach(statement IN LISTS statements)
      string(REGEX REPLACE "^\n?[ \t]*include[ \t]+" "" name "${statement}")
      string(REGEX REPLACE "[ \t]+" " " name "${name}")
      string(STRIP "${name}" name)
      if(name STREQUAL "" OR name MATCHES "^['\"]")
        continue()
      endif()
      get_filename_component(path "${name}" ABSOLUTE BASE_DIR "${work_dir}")
      if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}" AND NOT path IN_LIST found)
        list(APPEND found "${path}")
        list(APPEND pending "${path}")
      endif()
    endforeach()
  endwhile()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# The build step, run as cmake -P on this file: translates SOURCE into a
# temporary file that replaces OUTPUT only when the translation is clean,
# and writes DEPFILE, when one is asked for, with the included files.
function(_ratfor_translate)
  get_filename_component(work_dir "${WORKING_DIRECTORY}" ABSOLUTE)
  if(DEPFILE)
    _ratfor_scan_includes("${SOURCE}" "${work_dir}" includes)
    string(REPLACE " " "\\ " rule "${OUTPUT}")
    string(APPEND rule ":")
    foreach(path IN LISTS includes)
      string(REPLACE " " "\\ " path "${path}")
      string(APPEND rule " \\\n  ${path}")
    endforeach()
    file(WRITE "${DEPFILE}" "${rule}\n")
  endif()
  set(partial "${OUTPUT}.partial")
  execute_process(
    COMMAND "${RATFOR}" "${SOURCE}" "${partial}"
    WORKING_DIRECTORY "${work_dir}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE "${partial}" "${OUTPUT}")
    message(FATAL_ERROR "ratfor: ${SOURCE} did not translate cleanly "
                        "(exit status ${status}); see the messages above.")
  endif()
  file(RENAME "${partial}" "${OUTPUT}")
endfunction()

set_property(GLOBAL PROPERTY RATFOR_MODULE_FILE "${CMAKE_CURRENT_LIST_FILE}")

function(ratfor_add_sources out_var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY" "")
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

  if(CMAKE_GENERATOR MATCHES "Ninja|Makefiles")
    set(use_depfile TRUE)
  else()
    set(use_depfile FALSE)
  endif()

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

    set(command "${CMAKE_COMMAND}"
      "-DRATFOR=${translator}"
      "-DSOURCE=${source}"
      "-DOUTPUT=${output}"
      "-DWORKING_DIRECTORY=${work_dir}")
    set(depends "${source}" "${translator_dependency}" "${module}")
    if(use_depfile)
      list(APPEND command "-DDEPFILE=${output}.d")
      set(depfile_option DEPFILE "${output}.d")
    else()
      _ratfor_scan_includes("${source}" "${work_dir}" includes)
      list(APPEND depends ${includes})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                   "${source}" ${includes})
      set(depfile_option "")
    endif()
    list(APPEND command -P "${module}")

    add_custom_command(OUTPUT "${output}"
      COMMAND ${command}
      DEPENDS ${depends}
      ${depfile_option}
      WORKING_DIRECTORY "${work_dir}"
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
