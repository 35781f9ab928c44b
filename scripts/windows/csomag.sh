#!/usr/bin/env bash
# Packs the Windows program folder for the clerks' machines: the installer
# (NSIS, telepites/pelvano.nsi) and the portable zip, both with the product
# version in their names:
#
#   scripts/windows/csomag.sh BIN IKON KIMENET VERZIO KESZITO ADATMAPPA IRSZ
#
# BIN the program folder (build-win/bin), IKON the programs' icon, KIMENET
# the folder the packages go to, VERZIO the product version, KESZITO the
# maker, ADATMAPPA the build machine's generator of the delivered data
# folder and IRSZ its postal code list. The CMake target windows_csomag runs
# it (scripts/windows/epit.sh --csomag).
#
# Into KIMENET:
#   Pelvano-VERZIO-telepito.exe   the installer
#   Pelvano-VERZIO-hordozhato.zip the folder Pelvano/ that runs where it is
#                                 unpacked (its Pelvano.ini names Data beside it)
# and the work files under KIMENET/munka/: the program folder as it is
# packed (without Data, Archiv and Pelvano.ini: the programs write those, and
# a folder where the programs ran has its own), the delivered Data and
# Pelvano.ini made afresh, and the uninstaller's list of files.
set -euo pipefail

ITT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GYOKER=$(cd "$ITT/../.." && pwd)
hasznalat="usage: csomag.sh BIN IKON KIMENET VERZIO KESZITO ADATMAPPA IRSZ"
BIN=${1:?$hasznalat}
IKON=${2:?$hasznalat}
KIMENET=${3:?$hasznalat}
VERZIO=${4:?$hasznalat}
KESZITO=${5:?$hasznalat}
ADATMAPPA=${6:?$hasznalat}
IRSZ=${7:?$hasznalat}

command -v makensis >/dev/null || {
  echo "makensis is missing: apt-get install nsis (scripts/windows/eszkozlanc.sh lists it)" >&2
  exit 1
}
for f in Pelvano.exe Pelvano_Upd.exe qt.conf Help/index.htm; do
  [ -f "$BIN/$f" ] || {
    echo "$BIN/$f is missing: build the program folder first (scripts/windows/epit.sh)" >&2
    exit 1
  }
done

# The version resource and the installer take four numbers.
IFS=. read -r -a szamok <<<"$VERZIO"
while [ ${#szamok[@]} -lt 4 ]; do szamok+=(0); done
VERZIO4=$(IFS=. && echo "${szamok[*]:0:4}")

MUNKA=$KIMENET/munka
MAPPA=$MUNKA/mappa
ADAT=$MUNKA/adat
rm -rf "$MUNKA"
mkdir -p "$MAPPA" "$ADAT"

# The program folder without what the programs write there.
(cd "$BIN" && find . -mindepth 1 -maxdepth 1 ! -name Data ! -name Archiv ! -name Pelvano.ini \
  -exec cp -a -t "$MAPPA" {} +)

# The delivered data folder as the Debian install makes it, and Pelvano.ini
# naming it beside the program.
"$ADATMAPPA" "$ADAT/Data" "$IRSZ" >/dev/null
printf '[Database]\r\nPath=Data\r\n' >"$ADAT/Pelvano.ini"

# The uninstaller's list: every file, then every folder from the deepest
# (RMDir removes a folder only when it is empty). $INSTDIR is NSIS's.
lista=$MUNKA/torles.nsh
# shellcheck disable=SC2016
{
  (cd "$MAPPA" && find . -type f | sort) | while IFS= read -r f; do
    f=${f#./}
    printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"
  done
  (cd "$MAPPA" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r d; do
    d=${d#./}
    printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"
  done
} >"$lista"
meret=$(du -sk "$MAPPA" | cut -f1)

telepito=$KIMENET/Pelvano-$VERZIO-telepito.exe
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERZIO="$VERZIO4" -DKESZITO="$KESZITO" -DMAPPA="$MAPPA" -DADAT="$ADAT" \
  -DIKON="$IKON" -DLISTA="$lista" -DMERET="$meret" -DKIMENET="$telepito" \
  "$GYOKER/telepites/pelvano.nsi"

# The portable folder: the same program folder with the delivered Data and
# Pelvano.ini, as Pelvano/ in the zip.
hordozhato=$KIMENET/Pelvano-$VERZIO-hordozhato.zip
rm -f "$hordozhato"
rm -rf "$MUNKA/zip"
mkdir -p "$MUNKA/zip/Pelvano"
cp -a "$MAPPA/." "$ADAT/." "$MUNKA/zip/Pelvano/"
(cd "$MUNKA/zip" && zip -q -r -9 -X "$hordozhato" Pelvano)

ls -l "$telepito" "$hordozhato"
