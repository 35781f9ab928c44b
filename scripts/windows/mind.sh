#!/usr/bin/env bash
# The whole Windows side, as the README's test command runs it after the
# Debian build and its tests:
#
#   scripts/windows/mind.sh [PREFIX]     (default /opt/pelvano-mingw)
#
#  1. the libraries for Windows (eszkozlanc.sh PREFIX): built on a fresh
#     machine; where the prefix holds them from an earlier run, only checked;
#  2. the programs, the tests and the benchmarks cross-built and every test
#     run under Wine (teszt.sh PREFIX);
#  3. the installer and the portable zip packed (epit.sh --csomag PREFIX)
#     and tried under Wine (telepito_proba.sh).
#
# The first fault ends the run with a non-zero exit code. The compiler runs
# through ccache when Debian's ccache is there (this installs it), its cache
# in PREFIX-work/ccache (PELVANO_MINGW_WORK/ccache) beside the libraries' work files, so that a later
# run on the same machine compiles only what changed; CCACHE_DIR names
# another. At the end each stage's seconds are printed.
set -euo pipefail

ITT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GYOKER=$(cd "$ITT/../.." && pwd)
PREFIX=${1:-/opt/pelvano-mingw}

naplo() { printf '\n==== %s  %s\n' "$(date +%H:%M:%S)" "$*"; }

declare -a IDOK=()
szakasz() {
  local nev=$1 kezdet
  shift
  naplo "$nev"
  kezdet=$(date +%s)
  "$@"
  IDOK+=("$(printf '%6d s  %s' "$(($(date +%s) - kezdet))" "$nev")")
}

# shellcheck source=scripts/setup.sh
. "$GYOKER/scripts/setup.sh"

ccache_beallitas() {
  pelvano_install ccache
  # Paths below the checkout count from its root: a new clone of the same
  # sources hits the cache.
  export CCACHE_DIR=${CCACHE_DIR:-${PELVANO_MINGW_WORK:-$PREFIX-work}/ccache}
  export CCACHE_BASEDIR=$GYOKER CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-3G}
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
}

kezdet=$(date +%s)
szakasz "the libraries for Windows in $PREFIX" "$ITT/eszkozlanc.sh" "$PREFIX"
PREFIX=$(cd "$PREFIX" && pwd)
ccache_beallitas
szakasz "the Windows build and its tests under Wine" "$ITT/teszt.sh" "$PREFIX"
szakasz "the installer and the portable zip" "$ITT/epit.sh" --csomag "$PREFIX"
szakasz "both packages tried under Wine" "$ITT/telepito_proba.sh" "$GYOKER/build-win/csomag"

naplo "the Windows side passed"
printf '%s\n' "${IDOK[@]}"
printf '%6d s  in all\n' "$(($(date +%s) - kezdet))"
