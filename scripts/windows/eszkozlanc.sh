#!/usr/bin/env bash
# Builds for x86_64 Windows every library Pelvano, Pelvano_Upd and their
# tests link, into one prefix outside the source tree, with Debian's
# mingw-w64 compiler (posix threads) and Debian 12's own source packages, so
# that the Windows build runs the same library code as the Debian build.
#
#   scripts/windows/eszkozlanc.sh [PREFIX]       (default /opt/pelvano-mingw)
#
# Environment:
#   PELVANO_MINGW_WORK  work folder (sources, build trees, the host ICU),
#                       default PREFIX-work beside the prefix
#   PELVANO_QT_CSOMAG   the packed qtbase, default
#                       ../shared/windows/qt6-mingw-6.4.2.tar.xz beside the
#                       repository; without it qtbase is built from
#                       Debian's qt6-base source (about 1.5 hours)
#   PELVANO_JOBS        parallel compile jobs, default 2
#
# What it leaves in PREFIX: include/, lib/ (import libraries, lib/pkgconfig/
# for libsodium, sqlite3, libzip, icu-uc, icu-i18n, libpq, libqrencode,
# zlib; lib/cmake/QScintilla/ for QScintilla), bin/ (the DLLs and the
# compiler's runtime DLLs), qt6/ (qtbase with the qsqlite and qpsql driver
# plugins). A library is built once: PREFIX/.kesz/NAME is written after its
# install succeeded, and a later run skips it (remove the file to build it
# again). At the end the check builds scripts/windows/proba/ against all of
# it and looks at what each DLL imports.
#
# Needs root (apt-get) and Debian's package archive only.
set -euo pipefail

ITT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GYOKER=$(cd "$ITT/../.." && pwd)
PREFIX=${1:-/opt/pelvano-mingw}
PREFIX=$(mkdir -p "$PREFIX" && cd "$PREFIX" && pwd)
MUNKA=${PELVANO_MINGW_WORK:-$PREFIX-work}
QT_CSOMAG=${PELVANO_QT_CSOMAG:-$GYOKER/../shared/windows/qt6-mingw-6.4.2.tar.xz}
JOBS=${PELVANO_JOBS:-2}
TOOLCHAIN=$ITT/mingw.cmake
HOST=x86_64-w64-mingw32
CC_WIN=$HOST-gcc-posix
CXX_WIN=$HOST-g++-posix
# The compiler's runtime DLLs every C++ DLL and program of the build needs.
GCC_DLL_DIR=/usr/lib/gcc/$HOST/12-posix
MINGW_DIR=/usr/$HOST
# The toolchain file reads the prefix from here (CMAKE_FIND_ROOT_PATH).
export PELVANO_MINGW=$PREFIX
# Only the prefix's pkg-config files, never the build machine's.
export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig
unset PKG_CONFIG_PATH PKG_CONFIG_SYSROOT_DIR

# Debian 12's versions (upstream part): a source package of another version
# stops the run instead of building something the Debian build does not run.
declare -A VERZIO=(
  [qt6-base]=6.4.2 [sqlite3]=3.40.1 [libsodium]=1.0.18 [libzip]=1.7.3
  [qrencode]=4.1.1 [qscintilla2]=2.13.3 [postgresql-15]=15. [icu]=72.1
)

CSOMAGOK=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  libz-mingw-w64-dev binutils-mingw-w64-x86-64
  cmake ninja-build make pkg-config dpkg-dev xz-utils autoconf automake libtool
  qt6-base-dev qt6-base-dev-tools
  tcl      # SQLite's source tree makes its amalgamation with tclsh
  g++      # the host ICU (its data tools) and the host side of the check
  libicu-dev libsqlite3-dev  # the check compares its Windows result with Debian's
  nsis zip  # the installer and the portable zip (scripts/windows/csomag.sh)
  wine wine64  # the check runs its programs under Wine
)

naplo() { printf '\n== %s  %s\n' "$(date +%H:%M:%S)" "$*"; }

# shellcheck source=scripts/windows/dll.sh
. "$ITT/dll.sh"

# Installs the Debian packages of CSOMAGOK that are missing.
# shellcheck source=scripts/setup.sh
. "$GYOKER/scripts/setup.sh"
csomagok_telepitese() { pelvano_install "${CSOMAGOK[@]}"; }

# apt-get source needs a deb-src entry for each suite apt installs binaries
# from (bookworm, bookworm-updates, bookworm-security: a library's current
# Debian 12 version may come from any of them). Those without one get it in
# pelvano-deb-src.sources (.list for one-line entries), copied from the deb
# entry itself (same URI, components and key).
# shellcheck disable=SC2016 # apt's $(FIELD) placeholders, not the shell's
deb_src_bejegyzes() {
  local van cel bejegyzes uri suite fajl sor
  declare -A hianyzik=()
  van=$(apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE)' |
    awk '$1 == "deb-src" { print $2, $3 }' | sort -u)
  while read -r bejegyzes uri suite; do
    grep -qxF "$uri $suite" <<<"$van" && continue
    hianyzik[$bejegyzes]+=" $suite"
  done < <(apt-get indextargets --format '$(TARGET_OF) $(SOURCESENTRY) $(REPO_URI) $(RELEASE)' |
    awk '$1 == "deb" { print $2, $3, $4 }' | sort -u)
  [ ${#hianyzik[@]} -eq 0 ] && return 0
  cel=/etc/apt/sources.list.d/pelvano-deb-src
  for bejegyzes in "${!hianyzik[@]}"; do
    fajl=${bejegyzes%:*}
    sor=${bejegyzes##*:}
    if [[ $fajl == *.sources ]]; then
      # deb822: apt numbers the stanzas (paragraphs) of the file.
      awk -v RS= -v n="$sor" 'NR == n' "$fajl" |
        sed -e 's/^Types:.*/Types: deb-src/' -e "s/^Suites:.*/Suites:${hianyzik[$bejegyzes]}/"
      echo
    else
      sed -n "${sor}s/^[[:space:]]*deb[[:space:]]/deb-src /p" "$fajl" >>"$cel.list"
    fi
  done >>"$cel.sources"
  [ -s "$cel.sources" ] || rm -f "$cel.sources"
  naplo "deb-src entries added:$(printf ' %s' "${hianyzik[@]}")"
  apt-get update -qq
}

# forras PKG BIN: unpacks Debian's source package PKG (with Debian's
# patches) into MUNKA/src and prints its folder. The version is the one the
# Debian build runs, the source of the installed Debian package BIN; without
# it, the newest Debian 12 serves. When the archive does not serve that one
# (the index may name a security update the mirror does not hold yet), the
# other versions of the index are tried, newest first; when it serves the
# upstream tarball but not Debian's part, the upstream source alone is used
# after its checksum is compared with apt's index. A warning says either.
forras() {
  local pkg=$1 bin=$2 ver mappa
  local -a verziok
  mapfile -t verziok < <(
    dpkg-query -W -f='${db:Status-Status} ${source:Version}\n' "$bin" 2>/dev/null |
      awk '$1 == "installed" { print $2 }'
    apt-cache showsrc "$pkg" | awk '/^Version:/ { print $2 }' | sort -Vru)
  for ver in "${verziok[@]}"; do
    case "${ver#*:}" in
      "${VERZIO[$pkg]}"*) ;;
      *) echo "$pkg $ver is not Debian 12's ${VERZIO[$pkg]}, passed over" >&2; continue ;;
    esac
    mappa=$MUNKA/src/$pkg-${ver#*:}
    if [ -f "$mappa/.kicsomagolva" ] || forras_kicsomagolasa "$pkg" "$ver" "$mappa"; then
      [ "$ver" = "${verziok[0]}" ] || echo "WARNING: $pkg: ${verziok[0]} is not served, using $ver" >&2
      echo "$mappa"
      return 0
    fi
  done
  echo "no version of the source package $pkg could be had (see $MUNKA/naplo/$pkg.log)" >&2
  return 1
}

# forras_kicsomagolasa PKG VER DIR: downloads and unpacks one version.
forras_kicsomagolasa() {
  local pkg=$1 ver=$2 mappa=$3 tmp=$3.letoltes sha orig
  rm -rf "$mappa"
  mkdir -p "$tmp"
  if (cd "$tmp" && apt-get source -q --download-only "$pkg=$ver") >>"$MUNKA/naplo/$pkg.log" 2>&1; then
    (cd "$tmp" && dpkg-source --no-copy -x ./*.dsc "$mappa") >>"$MUNKA/naplo/$pkg.log" 2>&1 ||
      return 1
  else
    # The upstream tarball's name and SHA-256 from apt's source index.
    read -r sha orig < <(apt-cache showsrc "$pkg" |
      awk -v ver="$ver" '/^Version:/ { v = $2 } /^Checksums-Sha256:/ { c = 1; next } /^[^ ]/ { c = 0 }
           c && v == ver && $3 ~ /\.orig\.tar\.[a-z0-9]+$/ { print $1, $3; exit }') || true
    [ -n "${orig:-}" ] && [ -f "$tmp/$orig" ] || return 1
    echo "$sha  $tmp/$orig" | sha256sum -c --quiet - || return 1
    echo "WARNING: $pkg: the archive serves only $orig of $ver, building upstream's source without Debian's patches" >&2
    mkdir -p "$mappa"
    tar -xf "$tmp/$orig" -C "$mappa" --strip-components=1 || return 1
    touch "$mappa/.csak-upstream"

  fi
  touch "$mappa/.kicsomagolva"
}

# ---------------------------------------------------------------------------
# Bookkeeping: one marker per library in PREFIX/.kesz, written after its
# install succeeded; its line says the source and the build's seconds.

kesz() { [ -f "$PREFIX/.kesz/$1" ]; }

# epit NAME FUNCTION: runs the library's build function unless the library
# is in the prefix already. The function runs in a subshell of its own with
# errexit in force (in an "if" bash would ignore it); its output goes to
# MUNKA/naplo/NAME.log, and what it built from to MUNKA/naplo/NAME.forras.
epit() {
  local nev=$1 fv=$2 kezdet rc=0
  if kesz "$nev"; then
    naplo "$nev: in the prefix already ($(cat "$PREFIX/.kesz/$nev"))"
    return 0
  fi
  naplo "$nev: building (log: $MUNKA/naplo/$nev.log)"
  kezdet=$(date +%s)
  LEIRAS=$MUNKA/naplo/$nev.forras
  rm -f "$LEIRAS"
  set +e
  (
    set -e
    "$fv"
  ) >>"$MUNKA/naplo/$nev.log" 2>&1
  rc=$?
  set -e
  if [ "$rc" -ne 0 ]; then
    tail -n 40 "$MUNKA/naplo/$nev.log" >&2
    echo "$nev: the build failed, see $MUNKA/naplo/$nev.log" >&2
    return 1
  fi
  grep -h "^WARNING:" "$MUNKA/naplo/$nev.log" >&2 || true
  mkdir -p "$PREFIX/.kesz"
  echo "$(cat "$LEIRAS"), $(($(date +%s) - kezdet)) s" >"$PREFIX/.kesz/$nev"
  naplo "$nev: done ($(cat "$PREFIX/.kesz/$nev"))"
}

# forrasa PKG BIN: the source folder of a library into FORRAS, and what it
# is into the build's description.
forrasa() {
  FORRAS=$(forras "$1" "$2")
  if [ -f "$FORRAS/.csak-upstream" ]; then
    echo "$1 ${FORRAS##*/"$1"-} (upstream's tarball alone)" >"$LEIRAS"
  else
    echo "$1 ${FORRAS##*/"$1"-}" >"$LEIRAS"
  fi

}

# cmake_win SRC BUILD ARGS...: configures, builds and installs a CMake
# project for Windows into PREFIX with the project's toolchain file.
cmake_win() {
  local src=$1 bld=$2
  shift 2
  rm -rf "$bld"
  cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=ON "$@"
  cmake --build "$bld" -j"$JOBS"
  cmake --install "$bld" --strip
}

# ---------------------------------------------------------------------------
# The libraries, one function each.

# Qt 6.4.2 qtbase: the packed build when it is there (README in its folder),
# otherwise built from Debian's qt6-base source with the same options.
qtbase() {
  if [ -f "$QT_CSOMAG" ]; then
    echo "qt6-base 6.4.2 (packed build $(basename "$QT_CSOMAG"))" >"$LEIRAS"
    rm -rf "$PREFIX/qt6"
    tar -xJf "$QT_CSOMAG" -C "$PREFIX"
    return 0
  fi
  local src bld=$MUNKA/build/qtbase orig
  mkdir -p "$MUNKA/src/qt6-base"
  orig=$(qt6_base_orig)
  # Upstream's tarball as Debian serves it, with the options the packed build
  # was made with (/work/shared/windows/qtbase.sh: no Debian patches).
  echo "qt6-base $(qt6_base_verzio) (built from ${orig##*/})" >"$LEIRAS"
  src=$MUNKA/src/qt6-base/qtbase-everywhere-src-6.4.2
  [ -d "$src" ] || tar -xJf "$orig" -C "$MUNKA/src/qt6-base"
  # Without OpenGL dynamic GL must be off too; tablet events are off because
  # Debian's source leaves out the header the Windows platform plugin needs
  # for them; the SQLite and PostgreSQL drivers are built afterwards as
  # plugins against the prefix's SQLite and libpq (qt_sql_drivers).
  cmake_win "$src" "$bld" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX/qt6" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF -DFEATURE_network=OFF \
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_sql=ON -DFEATURE_sql_sqlite=OFF \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_icu=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_printsupport=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
}

# Debian's qt6-base upstream tarball (downloaded once, without unpacking the
# whole source: the SQL drivers need one folder of it). Prints its path.
qt6_base_orig() {
  local mappa=$MUNKA/src/qt6-base f
  mkdir -p "$mappa"
  f=$(compgen -G "$mappa/qt6-base_${VERZIO[qt6-base]}*.orig.tar.xz" || true)
  if [ -z "$f" ]; then
    (cd "$mappa" && apt-get source -q --download-only "qt6-base=$(qt6_base_verzio)") >&2
    f=$(compgen -G "$mappa/qt6-base_${VERZIO[qt6-base]}*.orig.tar.xz")
  fi
  echo "$f"
}

# The qt6-base version of Debian's own Qt (the host tools' package).
qt6_base_verzio() {
  dpkg-query -W -f='${source:Version}' qt6-base-dev-tools
}

# zlib: Debian's libz-mingw-w64-dev, copied into the prefix (DLL, import
# library, headers and a pkg-config file naming the prefix) so that the
# prefix holds everything the programs load.
# shellcheck disable=SC2016 # pkg-config's ${prefix}, not the shell's
zlib() {

  echo "zlib $(dpkg-query -W -f='${Version}' libz-mingw-w64-dev) (libz-mingw-w64-dev)" >"$LEIRAS"
  mkdir -p "$PREFIX/bin" "$PREFIX/lib/pkgconfig" "$PREFIX/include"
  cp "$MINGW_DIR/include/zlib.h" "$MINGW_DIR/include/zconf.h" "$PREFIX/include/"
  cp "$MINGW_DIR/lib/libz.dll.a" "$PREFIX/lib/"
  cp "$MINGW_DIR/lib/zlib1.dll" "$PREFIX/bin/"
  sed -e "s|^prefix=.*|prefix=$PREFIX|" -e 's|^exec_prefix=.*|exec_prefix=${prefix}|' \
    -e 's|^libdir=.*|libdir=${prefix}/lib|' -e 's|^sharedlibdir=.*|sharedlibdir=${prefix}/bin|' \
    -e 's|^includedir=.*|includedir=${prefix}/include|' \
    "$MINGW_DIR/lib/pkgconfig/zlib.pc" >"$PREFIX/lib/pkgconfig/zlib.pc"
}

# SQLite: Debian's sqlite3 source makes the amalgamation on the host
# (tclsh), which is compiled into libsqlite3-0.dll with Debian's compile
# options (debian/rules' CFLAGS and the options its configure call adds:
# FTS4, FTS5, math functions), so that SQL behaves as in the Debian build.
# The compile options SQLite reports then differ from Debian's only in the
# compiler's name and the mutexes (Windows' own instead of pthreads): the
# check compares them.

SQLITE_OPCIOK=(
  -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
  -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS
  -DSQLITE_ENABLE_FTS4 -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_MATH_FUNCTIONS
  -DSQLITE_ENABLE_RTREE=1 -DSQLITE_SOUNDEX=1
  -DSQLITE_ENABLE_UNLOCK_NOTIFY
  -DSQLITE_OMIT_LOOKASIDE=1 -DSQLITE_ENABLE_DBSTAT_VTAB
  -DSQLITE_ALLOW_ROWID_IN_VIEW
  -DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1
  -DSQLITE_ENABLE_LOAD_EXTENSION
  -DSQLITE_ENABLE_JSON1
  -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
  -DSQLITE_THREADSAFE=1
  -DSQLITE_ENABLE_FTS3_TOKENIZER=1
  -DSQLITE_USE_URI=1
  -DSQLITE_MAX_SCHEMA_RETRY=25
  -DSQLITE_ENABLE_PREUPDATE_HOOK
  -DSQLITE_ENABLE_SESSION
  -DSQLITE_ENABLE_STMTVTAB
  -DSQLITE_MAX_VARIABLE_NUMBER=250000
  -DHAVE_ISNAN
)
sqlite() {
  local src bld=$MUNKA/build/sqlite ver
  forrasa sqlite3 libsqlite3-dev
  src=$FORRAS
  ver=$(cat "$src/VERSION")
  rm -rf "$bld"
  mkdir -p "$bld"
  # The amalgamation (sqlite3.c, sqlite3.h) from the patched source tree.
  (cd "$bld" && "$src/configure" --enable-fts4 --enable-fts5 --enable-json \
    --enable-load-extension --enable-threadsafe && make sqlite3.c sqlite3.h)
  (cd "$bld" && "$CC_WIN" -O2 -fno-strict-aliasing "${SQLITE_OPCIOK[@]}" -shared \
    -o libsqlite3-0.dll sqlite3.c -Wl,--out-implib,libsqlite3.dll.a)
  mkdir -p "$PREFIX/bin" "$PREFIX/lib/pkgconfig" "$PREFIX/include"
  "$HOST-strip" --strip-unneeded -o "$PREFIX/bin/libsqlite3-0.dll" "$bld/libsqlite3-0.dll"
  cp "$bld/libsqlite3.dll.a" "$PREFIX/lib/"
  cp "$bld/sqlite3.h" "$src/src/sqlite3ext.h" "$PREFIX/include/"
  cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine (Debian's sqlite3 source, Debian's compile options)
Version: $ver
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
PC
}

# libsodium: autotools, as Debian builds it (autoreconf first: Debian's
# source ships no configure script).
libsodium() {
  local src bld=$MUNKA/build/libsodium
  forrasa libsodium libsodium-dev
  src=$FORRAS
  [ -x "$src/configure" ] || (cd "$src" && autoreconf -fi)
  rm -rf "$bld"
  mkdir -p "$bld"
  (cd "$bld" && "$src/configure" --host="$HOST" --prefix="$PREFIX" \
    CC="$CC_WIN" --enable-shared --disable-static &&
    make -j"$JOBS" && make install-strip)
  # The module definition file its install leaves beside the DLL is for
  # Microsoft's linker only.
  rm -f "$PREFIX"/bin/libsodium-*.def

}

# libzip over the prefix's zlib. Encryption through Windows' own crypto
# library (Debian's uses OpenSSL; the archive format is the same); bzip2 and
# xz methods are not built (no Windows build of those libraries here).
libzip() {
  local src
  forrasa libzip libzip-dev
  src=$FORRAS
  cmake_win "$src" "$MUNKA/build/libzip" \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

# libqrencode: the library only (its command line tool needs libpng).
qrencode() {
  local src
  forrasa qrencode libqrencode-dev
  src=$FORRAS
  cmake_win "$src" "$MUNKA/build/qrencode" -DWITH_TOOLS=OFF -DWITH_TESTS=OFF
  # Its install names one folder for every kind of file: the DLL belongs
  # beside the others in bin/.
  mv "$PREFIX"/lib/libqrencode*.dll "$PREFIX/bin/"
}

# QScintilla (Qt 6): its own build uses qmake; scripts/windows/qscintilla/
# compiles the sources its qscintilla.pro names, with the same definitions,
# into qscintilla2_qt6.dll, and installs the headers (include/Qsci), the
# import library (lib/libqscintilla2_qt6.dll.a) and a CMake package
# (lib/cmake/QScintilla, target QScintilla::QScintilla).
qscintilla() {
  local src
  forrasa qscintilla2 libqscintilla2-qt6-dev
  src=$FORRAS
  cmake_win "$ITT/qscintilla" "$MUNKA/build/qscintilla" -DQSCI_SRC="$src" \
    -DCMAKE_PREFIX_PATH="$PREFIX/qt6;$PREFIX" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

# libpq: PostgreSQL 15's client library alone, from Debian's postgresql-15
# source. Without OpenSSL, GSSAPI and LDAP (no Windows build of those
# here): connections to the server are unencrypted.
libpq() {
  local src bld=$MUNKA/build/libpq
  forrasa postgresql-15 libpq-dev
  src=$FORRAS
  rm -rf "$bld"
  mkdir -p "$bld"
  (cd "$bld" && "$src/configure" --host="$HOST" --prefix="$PREFIX" CC="$CC_WIN" \
    --without-readline --without-zlib --without-icu --without-openssl --without-gssapi \
    --without-ldap)
  make -C "$bld/src/interfaces/libpq" -j"$JOBS"
  make -C "$bld/src/interfaces/libpq" install
  # The client's part of the include folder, as src/include's install lays
  # it out (Qt's driver reads PG_VERSION_NUM from pg_config.h).
  cp "$src/src/include/postgres_ext.h" "$src/src/include/pg_config_manual.h" \
    "$bld/src/include/pg_config.h" "$bld/src/include/pg_config_ext.h" \
    "$bld/src/include/pg_config_os.h" "$PREFIX/include/"
  mkdir -p "$PREFIX/include/libpq"
  cp "$src/src/include/libpq/libpq-fs.h" "$PREFIX/include/libpq/"
  # Its install puts the DLL into lib/ as well (libpq.a is the import
  # library): one copy, in bin/.
  rm -f "$PREFIX/lib/libpq.dll"
  "$HOST-strip" --strip-unneeded "$PREFIX/bin/libpq.dll"
}

# ICU 72 (icu-uc, icu-i18n and its data): cross-building needs a host build
# of the same source for its data tools, made in the work folder first.
# Debian's configure options (no layoutex, no icu-config); tests, samples,
# extras and the tools of the Windows side are left out.
icu() {
  local src host=$MUNKA/build/icu-host bld=$MUNKA/build/icu
  forrasa icu libicu-dev
  src=$FORRAS
  if [ ! -f "$host/.kesz" ]; then
    rm -rf "$host"
    mkdir -p "$host"
    # Debian's compiler (ICU's configure would take clang where it finds it).
    (cd "$host" && "$src/source/configure" CC=gcc CXX=g++ --disable-layoutex --disable-icu-config \
      --disable-tests --disable-samples --disable-extras && make -j"$JOBS")
    touch "$host/.kesz"
  fi
  rm -rf "$bld"
  mkdir -p "$bld"
  (cd "$bld" && "$src/source/configure" --host="$HOST" --prefix="$PREFIX" \
    CC="$CC_WIN" CXX="$CXX_WIN" --with-cross-build="$host" \
    --disable-layoutex --disable-icu-config --disable-tests --disable-samples \
    --disable-extras --disable-tools --enable-shared --disable-static &&
    make -j"$JOBS" && make install)
  # ICU's install does not strip (the data DLL has nothing to strip).
  "$HOST-strip" --strip-unneeded "$PREFIX"/bin/icu{uc,in,io}[0-9]*.dll
}

# Qt's SQL driver plugins qsqlite and qpsql, from the src/plugins/sqldrivers
# folder of Debian's qt6-base source (Debian's patches do not touch the two),
# built on their own against the installed Qt, the prefix's SQLite (never
# Qt's bundled copy: that folder is not even unpacked) and libpq.
qt_sql_drivers() {
  local orig mappa=$MUNKA/src/qt6-base-sqldrivers
  orig=$(qt6_base_orig)
  echo "qt6-base $(qt6_base_verzio) (src/plugins/sqldrivers)" >"$LEIRAS"
  rm -rf "$mappa"
  mkdir -p "$mappa"
  tar -xJf "$orig" -C "$mappa" --strip-components=4 --wildcards '*/src/plugins/sqldrivers/*'
  cmake_win "$mappa" "$MUNKA/build/sqldrivers" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX/qt6" -DCMAKE_PREFIX_PATH="$PREFIX/qt6;$PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON -DFEATURE_sql_psql=ON \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
    -DFEATURE_sql_ibase=OFF
  [ -f "$PREFIX/qt6/plugins/sqldrivers/qsqlite.dll" ] && [ -f "$PREFIX/qt6/plugins/sqldrivers/qsqlpsql.dll" ]
}

# The compiler's runtime DLLs beside the libraries (not a build: copied on
# every run).
futtatokornyezet() {
  mkdir -p "$PREFIX/bin"
  cp "$GCC_DLL_DIR/libgcc_s_seh-1.dll" "$GCC_DLL_DIR/libstdc++-6.dll" \
    "$MINGW_DIR/lib/libwinpthread-1.dll" "$PREFIX/bin/"
}

# ---------------------------------------------------------------------------
# The check: scripts/windows/proba/ built for Windows against the prefix,
# what every DLL imports, and (when Wine is there) the programs run.

# Every DLL of the prefix (and the check's programs) may import only DLLs of
# the prefix, the compiler's runtime and Windows' own (scripts/windows/dll.sh).
importok_ellenorzese() {
  local f nev
  local -a fajlok
  declare -gA DLL_SAJAT=()
  for f in "$PREFIX"/bin/*.dll "$PREFIX"/qt6/bin/*.dll; do
    nev=${f##*/}
    DLL_SAJAT[${nev,,}]=1
  done
  mapfile -d '' -t fajlok < <(find "$PREFIX/bin" "$PREFIX/qt6/bin" "$PREFIX/qt6/plugins" \
    "$MUNKA/build/proba" -maxdepth 2 \( -name '*.dll' -o -name '*.exe' \) -print0 | sort -z)
  dll_ellenorzes "$PREFIX" "the prefix" "${fajlok[@]}"
}

# A Windows path for Wine (its Z: drive is the root folder).
winut() { echo "Z:${1//\//\\}"; }

ellenorzes() {
  local bld=$MUNKA/build/proba wine
  naplo "check: scripts/windows/proba built for Windows against the prefix"
  rm -rf "$bld"
  if ! {
    cmake -S "$ITT/proba" -B "$bld" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$PREFIX/qt6;$PREFIX" -DQT_HOST_PATH=/usr \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
      cmake --build "$bld" -j"$JOBS"
  } >"$MUNKA/naplo/proba.log" 2>&1; then
    tail -n 40 "$MUNKA/naplo/proba.log" >&2
    echo "check: the programs did not build against the prefix" >&2
    return 1
  fi
  echo "  proba_konyvtarak.exe and proba_nevsor.exe link"
  naplo "check: what each DLL imports"
  importok_ellenorzese

  # The same order test on Debian against Debian's ICU and SQLite.
  g++ -std=c++20 -O2 -o "$bld/proba_nevsor_debian" "$ITT/proba/nevsor.cpp" \
    -licui18n -licuuc -lsqlite3
  "$bld/proba_nevsor_debian" >"$bld/nevsor_debian.txt"

  wine=$(command -v wine64 || command -v wine || true)
  if [ -z "$wine" ]; then
    naplo "check: no Wine here (Debian's wine64), the programs were not run"
    return 0
  fi
  naplo "check: the programs under Wine"
  export WINEPREFIX=$MUNKA/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  WINEPATH="$(winut "$PREFIX/bin");$(winut "$PREFIX/qt6/bin")"
  export WINEPATH
  # Qt finds its plugins (the SQL drivers) through this on Windows too.
  QT_PLUGIN_PATH=$(winut "$PREFIX/qt6/plugins")
  export QT_PLUGIN_PATH
  "$wine" wineboot --init >/dev/null 2>&1 || true
  if ! "$wine" "$bld/proba_konyvtarak.exe" 2>&1 | tr -d '\r' >"$bld/konyvtarak.txt"; then
    cat "$bld/konyvtarak.txt" >&2
    echo "check: proba_konyvtarak.exe failed under Wine" >&2
    return 1
  fi
  sed 's/^/  /' "$bld/konyvtarak.txt"
  "$wine" "$bld/proba_nevsor.exe" 2>/dev/null | tr -d '\r' >"$bld/nevsor_windows.txt"
  # Orders and sort keys must be the same byte for byte; of SQLite's compile
  # options only those naming the compiler and the threads' mutexes may
  # differ.
  if ! diff <(sed '/^SQLite compile options:/,$d' "$bld/nevsor_debian.txt") \
    <(sed '/^SQLite compile options:/,$d' "$bld/nevsor_windows.txt"); then
    echo "check: the Hungarian order or SQLite's answers differ from Debian's (above)" >&2
    return 1
  fi
  echo "  ICU's Hungarian order, its sort keys and SQLite's order by it: as on Debian"
  if ! diff <(sed -n '/^SQLite compile options:/,$p' "$bld/nevsor_debian.txt" |
    grep -Ev ' (COMPILER|MUTEX_[A-Z0-9]+)(=|$)') \
    <(sed -n '/^SQLite compile options:/,$p' "$bld/nevsor_windows.txt" |
      grep -Ev ' (COMPILER|MUTEX_[A-Z0-9]+)(=|$)'); then
    echo "check: SQLite's compile options differ from Debian's (above)" >&2
    return 1
  fi
  echo "  SQLite's compile options: as on Debian but for the compiler and the mutexes"
}

# ---------------------------------------------------------------------------

fo() {
  local kezdet
  kezdet=$(date +%s)
  mkdir -p "$MUNKA/naplo"
  naplo "prefix $PREFIX, work folder $MUNKA"
  csomagok_telepitese
  deb_src_bejegyzes
  # One library at a time, each after those it links.
  epit qtbase qtbase
  epit zlib zlib
  epit sqlite sqlite
  epit libsodium libsodium
  epit libzip libzip
  epit qrencode qrencode
  epit libpq libpq
  epit icu icu
  epit qscintilla qscintilla
  epit qt-sqldrivers qt_sql_drivers
  futtatokornyezet
  ellenorzes
  naplo "built and checked in $(($(date +%s) - kezdet)) s; in the prefix:"
  (cd "$PREFIX/.kesz" && grep -H . -- *)
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  fo
fi
