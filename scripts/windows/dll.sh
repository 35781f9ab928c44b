#!/usr/bin/env bash
# What a Windows program or DLL imports, and whether each DLL it imports is
# there: the check of the libraries' prefix (scripts/windows/eszkozlanc.sh)
# and of the Windows program folder (scripts/windows/programmappa.sh).
# Sourced by both; the mingw-w64 target is HOST (x86_64-w64-mingw32), its
# system folder MINGW_DIR (/usr/HOST).

: "${HOST:=x86_64-w64-mingw32}"
: "${MINGW_DIR:=/usr/$HOST}"

# The DLLs a program or DLL imports, one a line, as its import table names
# them.
dll_importok() {
  "$HOST-objdump" -p "$1" | awk '/DLL Name:/ { print $3 }'
}

# A Windows system DLL: one mingw-w64 has an import library for, or an API
# set of Windows (api-ms-win-*, ext-ms-win-*: names the system resolves).
rendszer_dll() {
  [ -f "$MINGW_DIR/lib/lib${1,,}.a" ] || [[ ${1,,} == @(api|ext)-ms-win-* ]]
}

# dll_ellenorzes GYOKER HOL FILE...: what each FILE (a program or DLL)
# imports, a line each: its path under GYOKER, the DLLs of DLL_SAJAT it
# imports and how many of Windows' own. DLL_SAJAT (an associative array, set
# by the caller) holds the lower-case names of the DLLs that are there (HOL
# says where: "the prefix"); a DLL neither there nor Windows' own is named,
# and the check fails (1).
dll_ellenorzes() {
  local gyoker=$1 hol=$2 f dll rossz=0
  shift 2
  for f in "$@"; do
    local kulso=() rendszer=0
    while read -r dll; do
      if [ -n "${DLL_SAJAT[${dll,,}]:-}" ]; then
        kulso+=("$dll")
      elif rendszer_dll "${dll%.*}"; then
        rendszer=$((rendszer + 1))
      else
        echo "  ${f#"$gyoker"/}: imports $dll, which is neither in $hol nor Windows' own"
        rossz=1
      fi
    done < <(dll_importok "$f")
    printf '  %-45s %s (+%d of Windows)\n' "${f#"$gyoker"/}" "${kulso[*]:-}" "$rendszer"
  done
  return "$rossz"
}
