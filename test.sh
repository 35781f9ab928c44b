#!/usr/bin/env bash
# Builds Pelvano and runs every test: the Debian build's, then the Windows
# build's under Wine with its installer tried (scripts/windows/mind.sh; the
# libraries for Windows in PELVANO_MINGW_PREFIX, default
# /opt/pelvano-mingw, are built the first time and kept). PELVANO_WINDOWS=0
# leaves the Windows side out. The exit code is the tests' result.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
pelvano_install_packages
pelvano_build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
if [ "${PELVANO_WINDOWS:-1}" != 0 ]; then
  scripts/windows/mind.sh "${PELVANO_MINGW_PREFIX:-/opt/pelvano-mingw}"
fi
