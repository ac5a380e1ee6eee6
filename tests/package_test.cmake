# package_test.cmake: makes the package of one CPack generator from the
# build tree BUILD_DIR and checks what a user who installs it relies on:
#
# - it holds the translator, the manual page and the CMake package, and
#   nothing else;
# - DEB: its control fields name the package, the version, this machine's
#   architecture, the section, the C library it needs and what it suggests;
# - unpacked, the translator runs and translates, and find_package(Ratfor)
#   against the unpacked tree finds that translator, whose module then
#   translates a source at build time.
#
#   cmake -DCPACK=<cpack> -DBUILD_DIR=<ratfor build> -DGENERATOR=DEB|TGZ
#         -DVERSION=<version> -DWORK=<scratch dir> [-DDPKG_DEB=<dpkg-deb>]
#         -P package_test.cmake
cmake_minimum_required(VERSION 3.20)

function(run what)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
  set(run_output "${output}" PARENT_SCOPE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}${error}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
run("cpack -G ${GENERATOR}" "${CMAKE_COMMAND}" -E chdir "${BUILD_DIR}"
    "${CPACK}" -G "${GENERATOR}" -B "${WORK}/out")

set(files bin/ratfor share/man/man1/ratfor.1 share/ratfor/cmake/Ratfor.cmake
    share/ratfor/cmake/RatforConfig.cmake share/ratfor/cmake/RatforConfigVersion.cmake)
set(root "${WORK}/root")
file(MAKE_DIRECTORY "${root}")

if(GENERATOR STREQUAL "DEB")
  file(GLOB package "${WORK}/out/ratfor_${VERSION}_*.deb")
  if(NOT package)
    message(FATAL_ERROR "cpack made no ratfor_${VERSION}_ARCH.deb in ${WORK}/out")
  endif()
  run("dpkg --print-architecture" dpkg --print-architecture)
  string(STRIP "${run_output}" architecture)
  set(fields
    "Package=ratfor"
    "Version=${VERSION}"
    "Architecture=${architecture}"
    "Section=devel"
    "Maintainer=The ratfor developers")
  foreach(field IN LISTS fields)
    string(REGEX REPLACE "=.*" "" name "${field}")
    string(REGEX REPLACE "^[^=]*=" "" expected "${field}")
    run("dpkg-deb -f" "${DPKG_DEB}" -f "${package}" "${name}")
    string(STRIP "${run_output}" value)
    if(NOT value STREQUAL expected)
      message(FATAL_ERROR "the package's ${name} is '${value}', not '${expected}'")
    endif()
  endforeach()
  run("dpkg-deb -f" "${DPKG_DEB}" -f "${package}" Depends Suggests Description)
  if(NOT run_output MATCHES "Depends: ([^\n]*, )?libc6 \\(>= [0-9.]+\\)")
    message(FATAL_ERROR "the package does not depend on the C library:\n${run_output}")
  endif()
  if(NOT run_output MATCHES "Suggests: gfortran")
    message(FATAL_ERROR "the package does not suggest gfortran:\n${run_output}")
  endif()
  if(NOT run_output MATCHES "Description: translator from Ratfor into fixed-form Fortran\n .")
    message(FATAL_ERROR "the package's description has no summary and text:\n${run_output}")
  endif()

  run("dpkg-deb -c" "${DPKG_DEB}" -c "${package}")
  string(REGEX MATCHALL "\n-[^\n]* \\./usr/[^\n]*" listed "\n${run_output}")
  set(found "")
  foreach(line IN LISTS listed)
    string(REGEX REPLACE ".* \\./usr/" "" name "${line}")
    list(APPEND found "${name}")
    if(name STREQUAL "bin/ratfor" AND NOT line MATCHES "^\n-rwxr-xr-x root/root ")
      message(FATAL_ERROR "the translator is not an executable of root's:${line}")
    endif()
  endforeach()
  run("dpkg-deb -x" "${DPKG_DEB}" -x "${package}" "${root}")
  set(prefix "${root}/usr")
elseif(GENERATOR STREQUAL "TGZ")
  set(top "ratfor-${VERSION}-Linux")
  set(package "${WORK}/out/${top}.tar.gz")
  if(NOT EXISTS "${package}")
    message(FATAL_ERROR "cpack made no ${top}.tar.gz in ${WORK}/out")
  endif()
  run("listing the tarball" "${CMAKE_COMMAND}" -E tar tf "${package}")
  string(REGEX MATCHALL "[^\n]+" listed "${run_output}")
  set(found "")
  foreach(name IN LISTS listed)
    if(NOT name MATCHES "/$")
      string(REGEX REPLACE "^${top}/" "" name "${name}")
      list(APPEND found "${name}")
    endif()
  endforeach()
  run("unpacking the tarball" "${CMAKE_COMMAND}" -E chdir "${root}" "${CMAKE_COMMAND}" -E tar xf "${package}")
  set(prefix "${root}/${top}")
else()
  message(FATAL_ERROR "GENERATOR is DEB or TGZ, not '${GENERATOR}'")
endif()

list(SORT found)
set(expected_files ${files})
list(SORT expected_files)
if(NOT found STREQUAL expected_files)
  message(FATAL_ERROR "the package holds:\n  ${found}\nnot:\n  ${expected_files}")
endif()

# The translator from the package.
run("ratfor --version" "${prefix}/bin/ratfor" --version)
if(NOT run_output STREQUAL "ratfor ${VERSION}\n")
  message(FATAL_ERROR "the packaged ratfor --version printed: ${run_output}")
endif()
file(WRITE "${WORK}/p.r" "if (a > b) x = 1\n")
run("the packaged ratfor" "${prefix}/bin/ratfor" "${WORK}/p.r")
set(fortran "      if(.not.(a .gt. b))goto 23000\n      x = 1\n23000 continue\n")
if(NOT run_output STREQUAL fortran)
  message(FATAL_ERROR "the packaged ratfor translated p.r into:\n${run_output}\nnot:\n${fortran}")
endif()

# Its CMake package, found from the unpacked tree: the translator it names
# is the packaged one, and its module translates p.r at build time.
file(WRITE "${WORK}/project/CMakeLists.txt" [[
cmake_minimum_required(VERSION 3.20)
project(packaged LANGUAGES NONE)
find_package(Ratfor 1 REQUIRED)
message(STATUS "RATFOR_EXECUTABLE=${RATFOR_EXECUTABLE}")
ratfor_add_sources(fortran ../p.r)
add_custom_target(translate ALL DEPENDS ${fortran})
]])
run("configuring a project against the package" "${CMAKE_COMMAND}" -S "${WORK}/project"
    -B "${WORK}/project/build" "-DCMAKE_PREFIX_PATH=${prefix}")
string(FIND "${run_output}" "RATFOR_EXECUTABLE=${prefix}/bin/ratfor\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "find_package(Ratfor) did not find the packaged translator:\n${run_output}")
endif()
run("building a project against the package" "${CMAKE_COMMAND}" --build "${WORK}/project/build")
file(READ "${WORK}/project/build/p.f" translated)
string(REGEX REPLACE "# [0-9]+ \"[^\n]*\n" "" translated "${translated}")
if(NOT translated STREQUAL fortran)
  message(FATAL_ERROR "the packaged module translated p.r into:\n${translated}")
endif()
