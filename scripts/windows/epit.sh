#!/usr/bin/env bash
# Cross-builds the Windows program folder into build-win/bin/ (laid out as
# the Debian build's build/bin/): Pelvano.exe and Pelvano_Upd.exe with their
# icon and version, every DLL they and Qt's plugins load, the plugins, Help/
# with its pictures, the delivered Data/, Pelvano.ini and qt.conf; then
# checks that no DLL is missing (scripts/windows/programmappa.sh).
#
#   scripts/windows/epit.sh [--mind] [--csomag] [PREFIX]   (default /opt/pelvano-mingw)
#
# --mind builds the whole project for Windows, the tests and benchmarks too
# (into build-win/tests-bin/ and build-win/bench/; they are not run here).
# --csomag packs the program folder besides: the installer and the portable
# zip in build-win/csomag/ (scripts/windows/csomag.sh; needs Debian's nsis).
# PREFIX holds the libraries built for Windows (scripts/windows/eszkozlanc.sh
# makes it). The help pictures, the icons and the delivered data folder are
# made by programs of the Debian build in build/ (its tools/ folder), which
# this builds first (configuring build/ when it is not there).
#
# Environment: PELVANO_JOBS (parallel jobs, default the number of cores),
# PELVANO_WERROR (warnings as errors, default ON), and what CMake and
# ccache take (CMAKE_CXX_COMPILER_LAUNCHER=ccache, ...).
set -euo pipefail

ITT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GYOKER=$(cd "$ITT/../.." && pwd)
MIND=0
CSOMAG=0
while [ $# -gt 0 ]; do
  case $1 in
    --mind) MIND=1 ;;
    --csomag) CSOMAG=1 ;;
    *) break ;;
  esac
  shift
done
PREFIX=${1:-/opt/pelvano-mingw}
JOBS=${PELVANO_JOBS:-$(nproc)}
HOST_BUILD=$GYOKER/build
WIN_BUILD=$GYOKER/build-win

if [ ! -d "$PREFIX/qt6" ] || [ ! -f "$PREFIX/lib/pkgconfig/sqlite3.pc" ]; then
  echo "No libraries for Windows in $PREFIX: make them with scripts/windows/eszkozlanc.sh $PREFIX" >&2
  exit 1
fi
PREFIX=$(cd "$PREFIX" && pwd)

naplo() { printf '\n== %s  %s\n' "$(date +%H:%M:%S)" "$*"; }

# The Debian build's programs the Windows build runs.
naplo "the build machine's tools in $HOST_BUILD/tools"
if [ ! -f "$HOST_BUILD/build.ninja" ]; then
  cmake -S "$GYOKER" -B "$HOST_BUILD" -G Ninja -DPELVANO_WERROR="${PELVANO_WERROR:-OFF}" >/dev/null
fi
cmake --build "$HOST_BUILD" -j"$JOBS" --target pelvano_ikonkep pelvano_sugokepek pelvano_adatmappa

naplo "the Windows build in $WIN_BUILD"
# The toolchain file reads the prefix from here; pkg-config sees only the
# prefix's files, never the build machine's.
export PELVANO_MINGW=$PREFIX
export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig
unset PKG_CONFIG_PATH PKG_CONFIG_SYSROOT_DIR
cmake -S "$GYOKER" -B "$WIN_BUILD" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$ITT/mingw.cmake" \
  -DCMAKE_PREFIX_PATH="$PREFIX/qt6;$PREFIX" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DPELVANO_MINGW="$PREFIX" -DPELVANO_HOST_TOOLS="$HOST_BUILD/tools" \
  -DPELVANO_WERROR="${PELVANO_WERROR:-ON}" >/dev/null
if [ "$MIND" = 1 ]; then
  cmake --build "$WIN_BUILD" -j"$JOBS"
else
  cmake --build "$WIN_BUILD" -j"$JOBS" --target windows_programmappa help_page \
    delivered_data_folder
fi

if [ "$CSOMAG" = 1 ]; then
  naplo "the installer and the portable zip in $WIN_BUILD/csomag"
  cmake --build "$WIN_BUILD" --target windows_csomag
fi

naplo "the program folder $WIN_BUILD/bin"
(cd "$WIN_BUILD/bin" && find . -type f -printf '%s\t%p\n' | sort -k2 |
  awk -F'\t' '{ printf "  %10d  %s\n", $1, substr($2, 3); s += $1 } END { printf "  %10d  in all\n", s }')
