#!/usr/bin/env bash
# Runs a program of the Windows build under Wine (Debian's wine64 through
# its `wine`), in a
# Wine prefix of the project's own that this makes the first time:
#
#   scripts/windows/wine.sh PROGRAM [ARGUMENT...]
#   scripts/windows/wine.sh --elokeszit          (only the prefix)
#   scripts/windows/wine.sh --indit              (the prefix, Wine's server
#                                                 and services kept running)
#   scripts/windows/wine.sh --leallit            (they end)
#
# The first program of a Wine session starts Wine's services, which inherit
# its output and keep it open while the session lasts: a test run (CTest
# waits for the end of a test's output) starts them first with --indit, its
# output going nowhere, and ends them with --leallit.
#
# e.g. xvfb-run -a scripts/windows/wine.sh build-win/bin/Pelvano.exe
#
# The prefix (WINEPREFIX, default build-win/wine beside the build) gets the
# fonts the programs name: Wine's own Tahoma (Debian's fonts-wine), and in
# its registry Tahoma stands for Liberation Sans or DejaVu Sans where Wine
# has no Tahoma, Arial for Liberation Sans (fonts-liberation2; Wine takes
# the Debian system's fonts too). Missing Debian packages are installed
# (locales too: the tests' Hungarian locale is compiled from its files),
# with sudo when not root. Wine's own messages are silenced (WINEDEBUG)
# unless WINEDEBUG is set; Mono and Gecko are not asked for.
#
# PELVANO_WINEPATH, folders separated by ':' as on Debian, go before the
# program's search path for DLLs (WINEPATH): the build's tests take the
# program folder's DLLs and those of the prefix of Windows libraries so.
set -euo pipefail

ITT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GYOKER=$(cd "$ITT/../.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$GYOKER/build-win/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine and its fonts; Xvfb for a display (Wine needs one even for Qt's
# offscreen plugin) and xdotool, with which the packages' try closes a window.
CSOMAGOK=(wine wine64 fonts-wine fonts-liberation2 fonts-dejavu-core locales xvfb xauth xdotool)

# shellcheck source=scripts/setup.sh
. "$GYOKER/scripts/setup.sh"
csomagok() { pelvano_install "${CSOMAGOK[@]}"; }

elokeszit() {
  csomagok
  local jel=$WINEPREFIX/.pelvano-betuk
  [ -f "$jel" ] && return 0
  mkdir -p "$WINEPREFIX"
  wine wineboot --init >/dev/null 2>&1
  # Each a list: the first face Wine has stands in.
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /t REG_MULTI_SZ \
    /d 'Liberation Sans\0DejaVu Sans' /f >/dev/null
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_MULTI_SZ \
    /d 'Liberation Sans' /f >/dev/null
  # The registry is on disk once Wine's server has ended.
  "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w
  touch "$jel"
}

WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
case "${1:-}" in
--elokeszit)
  elokeszit
  exit 0
  ;;
--indit)
  elokeszit
  "$WINESERVER" -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
  exit 0
  ;;
--leallit)
  "$WINESERVER" -k 2>/dev/null || true
  exit 0
  ;;
esac
[ $# -ge 1 ] || {
  echo "usage: scripts/windows/wine.sh PROGRAM [ARGUMENT...] | --elokeszit" >&2
  exit 2
}
elokeszit
if [ -n "${PELVANO_WINEPATH:-}" ]; then
  ut=""
  IFS=: read -r -a mappak <<<"$PELVANO_WINEPATH"
  for m in "${mappak[@]}"; do
    [ -n "$m" ] && ut+="Z:${m//\//\\};"
  done
  export WINEPATH="${ut}${WINEPATH:-}"
fi
exec wine "$@"
