#!/usr/bin/env bash
# Installs the Debian packages Pelvano needs (only those missing) and builds
# everything in build/. Sourced by run.sh and test.sh.
set -euo pipefail

PELVANO_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  libqt6svg6 libsqlite3-dev sqlite3 libsodium-dev libzip-dev zlib1g-dev zip unzip
  libqscintilla2-qt6-dev libicu-dev
  fonts-dejavu-core fonts-liberation2 poppler-utils qt6-translations-l10n
  clang-format clang-tidy git python3
  postgresql libqt6sql6-psql libpq-dev
  libqrencode-dev zbar-tools desktop-file-utils
)

# Installs those of the Debian packages named that are missing (as root or
# through sudo); the Windows side's scripts take theirs through it too.
pelvano_install() {
  local p missing=() sudo=""
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

pelvano_install_packages() {
  pelvano_install "${PELVANO_PACKAGES[@]}"
}

pelvano_build() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPELVANO_WERROR="${PELVANO_WERROR:-OFF}" >/dev/null
  cmake --build "$root/build" -j"$(nproc)"
}

# The sanitizer settings for running anything of build-asan/: the first
# memory error or undefined behaviour stops the program with its stack; what
# is left allocated at the end is a leak, but for what scripts/lsan.supp
# names.
pelvano_asan_env() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
}

# A build with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/: everything, or only the targets given (with what they
# depend on). The build runs some of its own programs, so under the same
# settings as the tests; they stay in the function's own shell.
pelvano_build_asan() (
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  pelvano_asan_env
  cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPELVANO_SANITIZE=ON -DPELVANO_WERROR="${PELVANO_WERROR:-OFF}" >/dev/null
  cmake --build "$root/build-asan" -j"$(nproc)" ${1:+--target "$@"}
)

# Runs the tests of build-asan/ (extra arguments go to ctest, e.g. -R). The
# tests start programs of their own, which may end without their test
# failing: every AddressSanitizer report (leaks included) is written into
# build-asan/sanitizer/, shown at the end, and fails the run.
# UndefinedBehaviorSanitizer (GCC's runtime of it) writes only to the
# program's own error output, which ends up in the tests' output: a report
# found there fails the run as well.
pelvano_test_asan() (
  local root naplo rc=0
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  naplo="$root/build-asan/sanitizer"
  pelvano_asan_env
  rm -rf "$naplo"
  mkdir -p "$naplo"
  export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$naplo/asan"
  (cd "$root/build-asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@") || rc=$?
  if compgen -G "$naplo/*" >/dev/null; then
    for f in "$naplo"/*; do
      echo "==== $f"
      cat "$f"
    done
    rc=1
  fi
  if grep -q "runtime error:" "$root/build-asan/Testing/Temporary/LastTest.log" 2>/dev/null; then
    grep -B2 -A20 "runtime error:" "$root/build-asan/Testing/Temporary/LastTest.log"
    rc=1
  fi
  return "$rc"
)
