# The translator's layers, bottom first. Each stage includes only what is
# below it: a file under src/ may include from its own layer and the layers
# before it, never from one after it, so that a stage can be read, tested and
# changed knowing only what lies beneath it.
#
#   base          the run's limits and its choices
#   characters    token kinds, the lexicon, the character source, string
#                 helpers
#   chain_state   what the reading chain keeps (definitions, include state,
#                 line origins) and the interfaces through which it reports,
#                 writes passed-through include lines and asks about files
#   scanner       raw tokens
#   macros        definitions and their expansion
#   token_reader  include files and function names
#   translation   output lines and labels, the parse loop and the statement
#                 handlers, and the context that puts the stages together
#   driver        the entry point, the command line, diagnostics, the output
#                 file: it runs a translation and gives it its sinks
#
# Each layer lists its files by path under src/ without the extension; a
# name ending in /* takes the whole folder. Unit tests (*_test.cc) are not
# stages and may assemble what they test from any layer.
#
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake

set(layers base characters chain_state scanner macros token_reader translation driver)
set(base translator_limits settings)
set(characters input/tokens input/lexicon input/chars input/text input/vector16)
set(chain_state input/definitions input/include_state input/reporter input/reading input/origin)
set(scanner input/scanner)
set(macros input/macros)
set(token_reader input/token_reader)
set(translation translate/* context)
set(driver driver/*)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<the src folder>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# The index of the layer of the file `rel` (a path under src/) in `out`, or
# -1 when no layer holds it.
function(layer_of rel out)
  string(REGEX REPLACE "\\.[^./]*$" "" stem "${rel}")
  set(index 0)
  foreach(layer IN LISTS layers)
    foreach(entry IN LISTS ${layer})
      if(entry MATCHES "^(.*)/\\*$")
        string(LENGTH "${CMAKE_MATCH_1}/" n)
        string(SUBSTRING "${stem}" 0 ${n} head)
        if(head STREQUAL "${CMAKE_MATCH_1}/")
          set(${out} ${index} PARENT_SCOPE)
          return()
        endif()
      elseif(stem STREQUAL entry)
        set(${out} ${index} PARENT_SCOPE)
        return()
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cc")
list(SORT files)
list(FILTER files EXCLUDE REGEX "_test\\.cc$")
set(faults 0)
foreach(rel IN LISTS files)
  layer_of("${rel}" own)
  if(own EQUAL -1)
    message(SEND_ERROR "${rel}: in no layer; give it one in ${CMAKE_CURRENT_LIST_FILE}")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  list(GET layers ${own} own_name)
  file(STRINGS "${SOURCE_DIR}/${rel}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    if(NOT EXISTS "${SOURCE_DIR}/${included}")
      continue()  # not one of the translator's files
    endif()
    layer_of("${included}" theirs)
    if(theirs EQUAL -1)
      continue()  # reported as a file of its own
    endif()
    if(theirs GREATER own)
      list(GET layers ${theirs} their_name)
      message(SEND_ERROR "${rel}:${number} includes ${included} (${their_name}) from the ${own_name} layer below it")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH files count)
if(faults EQUAL 0)
  message(STATUS "layers: ${count} files, each includes only from its layer or below")
endif()
