#!/usr/bin/env bash
# Tries the Windows packages (scripts/windows/csomag.sh) under Wine as a
# clerk's machine meets them, in a Wine prefix of its own made afresh:
#
#   scripts/windows/telepito_proba.sh [CSOMAG]     (default build-win/csomag)
#
#  1. a silent install (/S) into a folder named with /D= (a space and
#     accents in it): every program file as packed, the delivered Data and
#     Pelvano.ini, the uninstaller, the Start menu entries and the desktop
#     shortcut pointing at the programs, the entry of the installed
#     programs' list (HKCU), the version resources of the installer and of
#     the programs;
#  2. the clerk's Pelvano.ini changed, files put into Data, Archiv and the
#     program folder, an older program left behind (one program changed, a
#     DLL and Help/ missing), then the installer again without /D=: it goes
#     to the same folder, lays down every program file again and keeps Data,
#     Archiv, Pelvano.ini and the clerk's file byte for byte;
#  3. the silent uninstall: the programs, DLLs, plugins, Help, the
#     uninstaller, the shortcuts and the list's entry are gone; Data,
#     Archiv, Pelvano.ini and the clerk's file are there as they were;
#  4. a silent install without /D= into the default folder
#     (%LOCALAPPDATA%\Programs\Pelvano), where the maintenance tool runs
#     (--karbantartas on the delivered data folder);
#  5. the portable zip unpacked: the maintenance tool runs there, and
#     Pelvano.exe opens its main window and ends cleanly when it is closed
#     (Alt+F4).
# Every fault is named; the exit code is 1 when there was one. Needs Wine
# (scripts/windows/wine.sh installs it), xdotool, xvfb-run when there is no
# display, unzip and python3. PELVANO_PROBA_MEGTART=1 keeps the work folder
# (its path is printed).
set -euo pipefail

ITT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GYOKER=$(cd "$ITT/../.." && pwd)
CSOMAG=${1:-$GYOKER/build-win/csomag}

for t in xdotool:xdotool unzip:unzip python3:python3 strings:binutils xvfb-run:xvfb; do
  command -v "${t%%:*}" >/dev/null || {
    echo "${t%%:*} is missing: apt-get install ${t#*:}" >&2
    exit 1
  }
done

# Wine's windows need a display.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

shopt -s nullglob
telepitok=("$CSOMAG"/Pelvano-*-telepito.exe)
zipek=("$CSOMAG"/Pelvano-*-hordozhato.zip)
if [ ${#telepitok[@]} -ne 1 ] || [ ${#zipek[@]} -ne 1 ]; then
  echo "$CSOMAG should hold one installer and one zip (scripts/windows/epit.sh --csomag)" >&2
  exit 1
fi
shopt -u nullglob
TELEPITO=${telepitok[0]}
ZIP=${zipek[0]}
VERZIO=${TELEPITO##*/Pelvano-}
VERZIO=${VERZIO%-telepito.exe}
KESZITO=$(sed -n 's/^set(PELVANO_KESZITO "\(.*\)")$/\1/p' "$GYOKER/telepites/windows.cmake")

# Everything of the try in one folder: the Wine prefix and the home folder
# Wine links the user's Desktop to (none of the machine's own is touched).
MUNKA=$(mktemp -d /tmp/pelvano-telepito.XXXXXX)
export HOME=$MUNKA/otthon
export WINEPREFIX=$MUNKA/wine
export WINEDEBUG=-all
# No Mono, no Gecko, no menu entries of the build machine for the shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
mkdir -p "$HOME"
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
vege() {
  "$WINESERVER" -k 2>/dev/null || true
  if [ "${PELVANO_PROBA_MEGTART:-0}" = 1 ]; then
    echo "The work folder is kept: $MUNKA"
  else
    rm -rf "$MUNKA"
  fi
}
trap vege EXIT
cd "$MUNKA"

hibak=0
hiba() {
  echo "  FAULT: $*" >&2
  hibak=$((hibak + 1))
}
# ellenoriz DESCRIPTION COMMAND...: the command succeeds.
ellenoriz() {
  local leiras=$1
  shift
  if "$@"; then
    echo "  ok: $leiras"
  else
    hiba "$leiras"
  fi
}
szakasz() { printf '\n== %s  %s\n' "$(date +%H:%M:%S)" "$*"; }

szakasz "a fresh Wine prefix in $WINEPREFIX"
"$ITT/wine.sh" --elokeszit

# A Windows program run to its end, the processes it starts included (the
# uninstaller goes on in a copy of itself).
futtat() {
  local rc=0
  timeout 600 wine "$@" || rc=$?
  "$WINESERVER" -w
  return $rc
}
winvaltozo() { wine cmd /c "echo %$1%" | tr -d '\r'; }
unixutvonal() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }

HELYI=$(winvaltozo LOCALAPPDATA)
MENU=$(unixutvonal "$(winvaltozo APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Pelvano")
ASZTAL=$(unixutvonal "$(winvaltozo USERPROFILE)\\Desktop")
KULCS='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelvano'
ALAP_WIN="$HELYI\\Programs\\Pelvano"
ALAP=$(unixutvonal "$ALAP_WIN")
CEL_WIN='C:\Tervtár\Pelvano próba'
CEL=$WINEPREFIX/drive_c/Tervtár/Pelvano\ próba

# The installer from a folder without spaces: cmd passes /D= as typed
# (Wine would quote an argument holding a space, which NSIS does not read).
mkdir -p "$WINEPREFIX/drive_c/telepito"
cp "$TELEPITO" "$WINEPREFIX/drive_c/telepito/"
TELEPITO_WIN="C:\\telepito\\${TELEPITO##*/}"
telepit() { futtat cmd /c "$TELEPITO_WIN /S$*"; }

# What the zip holds is what the installer lays down: the program files
# (without Data and Pelvano.ini) are the measure of every install.
szakasz "the portable zip $ZIP"
mkdir -p "$MUNKA/zip"
unzip -q "$ZIP" -d "$MUNKA/zip"
MINTA=$MUNKA/zip/Pelvano
mapfile -t PROGRAMFAJLOK < <(cd "$MINTA" && find . -type f ! -path './Data/*' ! -name Pelvano.ini |
  sed 's#^\./##' | sort)
ellenoriz "the zip holds Pelvano/ with the programs, Data and Pelvano.ini" \
  test -f "$MINTA/Pelvano.exe" -a -f "$MINTA/Pelvano_Upd.exe" -a -d "$MINTA/Data" \
  -a -f "$MINTA/Pelvano.ini"
ellenoriz "the zip's Pelvano.ini names Data beside the program" \
  cmp -s "$MINTA/Pelvano.ini" <(printf '[Database]\r\nPath=Data\r\n')
echo "  ${#PROGRAMFAJLOK[@]} program files"

# programok_mint_csomag DIR: every program file is there as packed.
programok_mint_csomag() {
  local f rossz=0
  for f in "${PROGRAMFAJLOK[@]}"; do
    if ! cmp -s "$MINTA/$f" "$1/$f"; then
      [ $rossz -lt 5 ] && echo "    differs or missing: $f" >&2
      rossz=$((rossz + 1))
    fi
  done
  [ $rossz -eq 0 ]
}
# programok_nincsenek DIR: no program file is left.
programok_nincsenek() {
  local f marad=0
  for f in "${PROGRAMFAJLOK[@]}" Eltavolito.exe; do
    if [ -e "$1/$f" ]; then
      [ $marad -lt 5 ] && echo "    left: $f" >&2
      marad=$((marad + 1))
    fi
  done
  [ $marad -eq 0 ]
}
# lnk_nevezi FILE TEXT: the shortcut holds TEXT (a path, as Windows keeps
# it in UTF-16).
lnk_nevezi() {
  [ -f "$1" ] && python3 -c 'import sys
sys.exit(0 if sys.argv[2].encode("utf-16-le") in open(sys.argv[1], "rb").read() else 1)' "$1" "$2"
}
# reg_ertek NAME: a value of the installed programs' entry.
reg_ertek() {
  wine reg query "$KULCS" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# verzio_mezo FILE KEY: a value of a program's version resource.
verzio_mezo() { strings -el "$1" | grep -A1 -x "$2" | sed -n 2p; }
# Data, Archiv, Pelvano.ini and the clerk's own file of a folder, file by
# file.
adatok() {
  (cd "$1" && find Data Archiv Pelvano.ini jegyzet.txt -type f -exec sha256sum {} + 2>/dev/null |
    sort -k2)
}

szakasz "the installer's version: $TELEPITO"
for kv in "ProductName=Pelvano" "ProductVersion=$VERZIO" "CompanyName=$KESZITO"; do
  ellenoriz "the installer's ${kv%%=*} is ${kv#*=}" \
    test "$(verzio_mezo "$TELEPITO" "${kv%%=*}")" = "${kv#*=}"
done
for p in Pelvano.exe Pelvano_Upd.exe pelvano_paradox.exe; do
  for kv in "ProductName=Pelvano" "ProductVersion=$VERZIO" "CompanyName=$KESZITO"; do
    ellenoriz "$p: ${kv%%=*} is ${kv#*=}" test "$(verzio_mezo "$MINTA/$p" "${kv%%=*}")" = "${kv#*=}"
  done
done

szakasz "1. silent install into $CEL_WIN"
ellenoriz "the installer ends with 0" telepit " /D=$CEL_WIN"
ellenoriz "every program file is installed as packed" programok_mint_csomag "$CEL"
ellenoriz "the delivered data folder is there" diff -r "$MINTA/Data" "$CEL/Data"
ellenoriz "Pelvano.ini names Data beside the program" cmp -s "$MINTA/Pelvano.ini" "$CEL/Pelvano.ini"
ellenoriz "the uninstaller is there" test -f "$CEL/Eltavolito.exe"
ellenoriz "nothing went to the default folder" test ! -e "$ALAP"
ellenoriz "Start menu: Pelvano starts $CEL_WIN\\Pelvano.exe" \
  lnk_nevezi "$MENU/Pelvano.lnk" "$CEL_WIN\\Pelvano.exe"
ellenoriz "Start menu: Pelvano karbantartás starts Pelvano_Upd.exe" \
  lnk_nevezi "$MENU/Pelvano karbantartás.lnk" "$CEL_WIN\\Pelvano_Upd.exe"
ellenoriz "the desktop shortcut starts Pelvano.exe" \
  lnk_nevezi "$ASZTAL/Pelvano.lnk" "$CEL_WIN\\Pelvano.exe"
ellenoriz "installed programs: DisplayName Pelvano" test "$(reg_ertek DisplayName)" = Pelvano
ellenoriz "installed programs: DisplayVersion $VERZIO" test "$(reg_ertek DisplayVersion)" = "$VERZIO"
ellenoriz "installed programs: Publisher $KESZITO" test "$(reg_ertek Publisher)" = "$KESZITO"
ellenoriz "installed programs: the icon of Pelvano.exe" \
  grep -q 'Pelvano\.exe,0$' <<<"$(reg_ertek DisplayIcon)"
ellenoriz "installed programs: the uninstaller" \
  grep -q 'Eltavolito\.exe"$' <<<"$(reg_ertek UninstallString)"

szakasz "2. the clerk's data, an older program, the installer again without /D="
printf '[Database]\r\nPath=Data\r\n[Kintlevoseg]\r\nNapok=45\r\n' >"$CEL/Pelvano.ini"
echo "a clerk's file" >"$CEL/Data/sajat.txt"
mkdir -p "$CEL/Archiv"
echo "an archive" >"$CEL/Archiv/20250101.zip"
echo "the clerk's own file beside the programs" >"$CEL/jegyzet.txt"
printf 'an older program' >"$CEL/Pelvano.exe"
rm -f "$CEL/Qt6Core.dll"
rm -rf "$CEL/Help"
elotte=$(adatok "$CEL")
ellenoriz "the installer ends with 0" telepit ""
ellenoriz "it went to the earlier install's folder, not the default" test ! -e "$ALAP"
ellenoriz "every program file is laid down again as packed" programok_mint_csomag "$CEL"
ellenoriz "Data, Archiv, Pelvano.ini and the clerk's file are kept byte for byte" \
  test "$(adatok "$CEL")" = "$elotte"
ellenoriz "the clerk's Pelvano.ini is there" grep -q 'Napok=45' "$CEL/Pelvano.ini"

szakasz "3. silent uninstall"
ellenoriz "the uninstaller ends with 0" futtat "$CEL_WIN\\Eltavolito.exe" /S
ellenoriz "no program file, DLL, plugin or Help is left" programok_nincsenek "$CEL"
ellenoriz "no empty program folders are left (Help, plugins)" \
  test -z "$(find "$CEL" -mindepth 1 -type d -empty)"
ellenoriz "Data, Archiv, Pelvano.ini and the clerk's file are there as they were" \
  test "$(adatok "$CEL")" = "$elotte"
ellenoriz "the Start menu entries are gone" test ! -e "$MENU"
ellenoriz "the desktop shortcut is gone" test ! -e "$ASZTAL/Pelvano.lnk"
ellenoriz "the installed programs' entry is gone" test -z "$(reg_ertek DisplayName)"

szakasz "4. silent install into the default folder $ALAP_WIN"
ellenoriz "the installer ends with 0" telepit ""
ellenoriz "every program file is installed as packed" programok_mint_csomag "$ALAP"
ellenoriz "the delivered data folder is there" diff -r "$MINTA/Data" "$ALAP/Data"
ellenoriz "installed programs: InstallLocation $ALAP_WIN" \
  test "$(reg_ertek InstallLocation)" = "$ALAP_WIN"
ellenoriz "the installed maintenance tool runs (--karbantartas)" \
  futtat "$ALAP_WIN\\Pelvano_Upd.exe" --karbantartas

szakasz "5. the portable zip, unpacked"
mkdir -p "$WINEPREFIX/drive_c/Hordozható"
unzip -q "$ZIP" -d "$WINEPREFIX/drive_c/Hordozható"
HORD_WIN='C:\Hordozható\Pelvano'
ellenoriz "its maintenance tool runs (--karbantartas) on the Data beside it" \
  futtat "$HORD_WIN\\Pelvano_Upd.exe" --karbantartas

# Pelvano.exe: its main window comes up, and it ends with 0 when closed.
timeout 300 wine "$HORD_WIN\\Pelvano.exe" &
pelvano=$!
ablak=
for _ in $(seq 120); do
  ablak=$(xdotool search --onlyvisible --name '^Pelvano' 2>/dev/null | head -n1 || true)
  [ -n "$ablak" ] && break
  kill -0 "$pelvano" 2>/dev/null || break
  sleep 1
done
if [ -n "$ablak" ]; then
  echo "  ok: Pelvano.exe shows its window: $(xdotool getwindowname "$ablak")"
  sleep 3
  xdotool windowactivate --sync "$ablak" 2>/dev/null || xdotool windowfocus --sync "$ablak"
  xdotool key --clearmodifiers alt+F4
  rc=0
  wait "$pelvano" || rc=$?
  ellenoriz "Pelvano.exe ends with 0 when its window is closed" test "$rc" -eq 0
else
  hiba "Pelvano.exe showed no window"
  kill "$pelvano" 2>/dev/null || true
fi
"$WINESERVER" -w

szakasz "result"
if [ "$hibak" -gt 0 ]; then
  echo "$hibak fault(s)" >&2
  exit 1
fi
echo "no fault"
