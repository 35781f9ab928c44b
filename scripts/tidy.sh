#!/usr/bin/env bash
# Holds the project's own sources to the checks in .clang-tidy with Debian's
# clang-tidy 14, one file per core at a time; fails on any finding.
# Needs a configured build folder (compile_commands.json), by default build/.
# clang 14 reads the sources: a lambda may not capture a structured binding.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build="${1:-build}"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: $build/compile_commands.json missing: configure the build first" >&2
    exit 2
fi
# The tests include their moc output: every moc runs first (nothing else).
cmake --build "$build" --target autogen >/dev/null

# The sources the build compiles, not those Qt generates into the build folder.
mapfile -t fajlok < <(python3 - "$build" "$root" <<'PY'
import json, os, sys
epit = os.path.realpath(sys.argv[1]) + "/"
gyoker = sys.argv[2] + "/"
for e in json.load(open(epit + "compile_commands.json")):
    f = os.path.realpath(os.path.join(e["directory"], e["file"]))
    if f.startswith(gyoker) and not f.startswith(epit):
        print(f)
PY
)

kezdet=$SECONDS
# -w: the compiler's warnings are the build's (GCC's; clang would read them
# otherwise, and knows no -Wlogical-op). The "N warnings generated." lines
# count findings in Qt's headers, which are not shown.
if printf '%s\n' "${fajlok[@]}" |
    xargs -d '\n' -n 1 -P "$(nproc)" clang-tidy-14 -p "$build" --quiet \
        --header-filter="^$root/(common|data|reports|app|maint|tests|bench|help|telepites)/" \
        --extra-arg=-w \
        2> >(grep -v 'warnings\? generated\.$' >&2); then
    echo "tidy: ${#fajlok[@]} files clean ($((SECONDS - kezdet)) s)"
else
    echo "tidy: findings above ($((SECONDS - kezdet)) s)" >&2
    exit 1
fi
