#!/usr/bin/env bash
# Installs what building and testing the translator needs, when it is
# missing, from Debian's packages: cmake, a C++ compiler, make and
# GoogleTest to build and test; gfortran to compile and run the Fortran the
# tests translate; gdb, which the tests run on a program built from it;
# ninja, to build the example CMake project with a second generator; and
# dpkg-shlibdeps (dpkg-dev) and file, with which cpack finds what the
# Debian package depends on. Extra package names may be given as arguments.
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
command -v gfortran >/dev/null || need+=(gfortran)
command -v gdb >/dev/null || need+=(gdb)
command -v ninja >/dev/null || need+=(ninja-build)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v file >/dev/null || need+=(file)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
for pkg in "$@"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
[ ${#need[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing: ${need[*]}; install them with: sudo apt-get install ${need[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${need[@]}"
