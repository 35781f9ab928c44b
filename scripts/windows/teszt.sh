#!/usr/bin/env bash
# The Windows build's tests under Wine, through CTest:
#
#   scripts/windows/teszt.sh [PREFIX] [-- CTEST ARGUMENT...]
#
# cross-builds the programs, the tests and the benchmarks
# (scripts/windows/epit.sh --mind PREFIX, default /opt/pelvano-mingw), makes
# the Wine prefix (scripts/windows/wine.sh --elokeszit), then runs CTest in
# build-win/ on a display of Xvfb's (xvfb-run -a): every test program runs
# under Wine (the build's CMAKE_CROSSCOMPILING_EMULATOR, wine.sh), the server
# variants on a throw-away PostgreSQL server CTest starts, reached over TCP
# on 127.0.0.1 (tests/CMakeLists.txt); Wine's server and services run for
# the whole run (wine.sh --indit, a CTest fixture) and end with it, and
# again at the end of this script.
# The exit code is CTest's: not 0 when a test failed.
#
# PELVANO_CTEST_JOBS: tests at a time (default 1: two Wine programs on one
# display take the keyboard focus from each other, and a dialog a test
# waits to become active then waits until the other program ends); arguments
# after -- go to CTest (e.g. -- -R tst_adatbazis).
set -euo pipefail

ITT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GYOKER=$(cd "$ITT/../.." && pwd)
PREFIX=/opt/pelvano-mingw
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  PREFIX=$1
  shift
fi
[ "${1:-}" = "--" ] && shift
export WINEPREFIX=${WINEPREFIX:-$GYOKER/build-win/wine}

kezdet=$(date +%s)
"$ITT/epit.sh" --mind "$PREFIX"
epites=$(($(date +%s) - kezdet))

printf '\n== %s  the tests under Wine\n' "$(date +%H:%M:%S)"
"$ITT/wine.sh" --elokeszit
for p in xvfb-run Xvfb; do
  command -v "$p" >/dev/null || {
    echo "missing $p: apt-get install xvfb" >&2
    exit 1
  }
done
# shellcheck disable=SC2317 # run by the trap
vege() { "$ITT/wine.sh" --leallit; }
trap vege EXIT

kod=0
# A failed test is run once more: a Wine program may die as it starts,
# before a line of its output (seen once in a run of all the tests; that
# test alone passed every time after). CTest prints both tries; a test
# failing twice fails the run.
(cd "$GYOKER/build-win" &&
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest -j"${PELVANO_CTEST_JOBS:-1}" --output-on-failure --repeat until-pass:2 "$@") || kod=$?
printf '\n== build %d s, the whole run %d s; ctest exit code %d\n' "$epites" \
  "$(($(date +%s) - kezdet))" "$kod"
exit "$kod"
