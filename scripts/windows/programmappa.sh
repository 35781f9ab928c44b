#!/usr/bin/env bash
# Completes the Windows program folder the build made (the programs, Help/,
# Data/, Pelvano.ini) with what the programs load, and checks it:
#
#   scripts/windows/programmappa.sh BIN PREFIX DEBUG
#
# BIN the program folder (build-win/bin), PREFIX the libraries built for
# Windows (scripts/windows/eszkozlanc.sh), DEBUG the folder the programs'
# debugging information goes to (a program just linked has it inside, with
# the build machine's paths; it keeps the file's name to find it by).
# Into BIN go Qt's plugins the
# programs load (the platform, the style, the two SQL drivers) in their
# folders, every DLL the programs and the plugins load, directly or through
# another DLL, from PREFIX/bin (the libraries, the compiler's runtime) and
# PREFIX/qt6/bin (Qt), Qt's Hungarian texts (translations/qtbase_hu.qm), and
# qt.conf, which keeps Qt to the program folder.
# Then the check (scripts/windows/dll.sh): every program and DLL of the
# folder may import only DLLs of the folder and Windows' own; a DLL missing
# fails it (exit code 1), and the table of what each imports is printed.
set -euo pipefail

ITT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/windows/dll.sh
. "$ITT/dll.sh"

BIN=${1:?usage: programmappa.sh BIN PREFIX DEBUG}
PREFIX=${2:?usage: programmappa.sh BIN PREFIX DEBUG}
DEBUG=${3:?usage: programmappa.sh BIN PREFIX DEBUG}
QT=$PREFIX/qt6

# Qt's plugins the programs load. No image format plugin: the pictures are
# PNG, which Qt reads itself; printing and PDF are Qt's own too.
PLUGINOK=(
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll
  sqldrivers/qsqlite.dll
  sqldrivers/qsqlpsql.dll
)
# Where the DLLs the folder needs come from.
FORRASOK=("$PREFIX/bin" "$QT/bin")

# Copies a DLL when it is missing or older than its source (the build runs
# this every time; a file that stays keeps its date), without debugging
# information (the compiler's runtime DLLs come with theirs).
masol() {
  [ -f "$2" ] && [ ! "$1" -nt "$2" ] && return 0
  "$HOST-objcopy" --strip-debug "$1" "$2.uj"
  mv "$2.uj" "$2"
}

for p in "${PLUGINOK[@]}"; do
  mkdir -p "$BIN/${p%/*}"
  masol "$QT/plugins/$p" "$BIN/$p"
done

# Qt's Hungarian texts (dialogs, context menus, message box buttons), as
# Debian's qt6-translations-l10n gives them on Debian: the same Qt version's
# file, which is the same on every system; Qt finds it in translations/.
FORDITAS=/usr/share/qt6/translations/qtbase_hu.qm
if [ ! -f "$FORDITAS" ]; then
  echo "missing $FORDITAS (Debian's qt6-translations-l10n): Qt's texts would be English" >&2
  exit 1
fi
mkdir -p "$BIN/translations"
cmp -s "$FORDITAS" "$BIN/translations/qtbase_hu.qm" || cp "$FORDITAS" "$BIN/translations/"

# Qt's own folders are the program folder: Qt looks for nothing where it
# was built.
printf '[Paths]\r\nPrefix=.\r\nPlugins=.\r\n' >"$BIN/qt.conf.uj"
if cmp -s "$BIN/qt.conf.uj" "$BIN/qt.conf"; then
  rm -f "$BIN/qt.conf.uj"
else
  mv "$BIN/qt.conf.uj" "$BIN/qt.conf"
fi

# The programs' debugging information out of the folder.
mkdir -p "$DEBUG"
for f in "$BIN"/*.exe; do
  if "$HOST-objdump" -h "$f" | grep -q ' \.debug_info '; then
    "$HOST-objcopy" --only-keep-debug "$f" "$DEBUG/${f##*/}.debug"
    "$HOST-objcopy" --strip-debug --add-gnu-debuglink="$DEBUG/${f##*/}.debug" "$f"
  fi
done

# The DLLs the programs and plugins load, followed from DLL to DLL.
declare -A latott=()
sor=()
while IFS= read -r -d '' f; do
  sor+=("$f")
done < <(find "$BIN" -maxdepth 2 \( -name '*.exe' -o -name '*.dll' \) -print0 | sort -z)
while [ ${#sor[@]} -gt 0 ]; do
  f=${sor[0]}
  sor=("${sor[@]:1}")
  while read -r dll; do
    kis=${dll,,}
    [ -n "${latott[$kis]:-}" ] && continue
    latott[$kis]=1
    rendszer_dll "${dll%.*}" && continue
    for mappa in "${FORRASOK[@]}"; do
      # The name as the folder spells it (Windows ignores letter case).
      talalt=$(find "$mappa" -maxdepth 1 -iname "$dll" -print -quit)
      if [ -n "$talalt" ]; then
        masol "$talalt" "$BIN/${talalt##*/}"
        sor+=("$BIN/${talalt##*/}")
        break
      fi
    done
  done < <(dll_importok "$f")
done

echo "The program folder $BIN: what each program and DLL imports"
declare -gA DLL_SAJAT=()
for f in "$BIN"/*.dll; do
  nev=${f##*/}
  DLL_SAJAT[${nev,,}]=1
done
mapfile -d '' -t fajlok < <(find "$BIN" -maxdepth 2 \( -name '*.exe' -o -name '*.dll' \) -print0 |
  sort -z)
if ! dll_ellenorzes "$BIN" "the program folder" "${fajlok[@]}"; then
  echo "A DLL the programs load is missing from $BIN (above)." >&2
  exit 1
fi
