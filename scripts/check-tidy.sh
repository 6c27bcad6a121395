#!/usr/bin/env bash
# Runs clang-tidy with the project's checks (.clang-tidy) over every source
# of src/ that BUILD_DIR compiles (default build/release; it needs the
# build's compile_commands.json). Fails on any finding.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/release}
if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy: no $build/compile_commands.json; configure that build first" >&2
    exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# GCC-only warning flags of the build are unknown to clang: not a finding.
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$PWD/src/.*\.cpp$" >"$log" 2>&1
findings=$(grep -E '(warning|error): ' "$log" | sort -u)
if [[ -n $findings ]]; then
    echo "tidy: findings:" >&2
    echo "$findings" >&2
    exit 1
fi
echo "tidy: no findings"
