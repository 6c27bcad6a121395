#!/usr/bin/env bash
# Runs clang-tidy with the project's checks (.clang-tidy) over the sources
# of src/ that BUILD_DIR compiles (default build/release; it needs the
# build's compile_commands.json). Fails on any finding.
#
# By default it checks what changed since the commit named in
# .ci/tidy-base (the last tree checked whole): the changed sources, and the
# sources that include a changed header. With --all, or without a base it
# can find, it checks every source.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
all=0
if [[ "${1:-}" == "--all" ]]; then
    all=1
    shift
fi
build=${1:-build/release}
if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy: no $build/compile_commands.json; configure that build first" >&2
    exit 1
fi

base=$(cat .ci/tidy-base 2>/dev/null || true)
if [[ $all -eq 0 && -n $base ]] && git cat-file -e "$base^{commit}" 2>/dev/null; then
    mapfile -t changed < <(git diff --name-only "$base" -- 'src/*.cpp' 'src/*.h'; git ls-files --others --exclude-standard -- 'src/*.cpp' 'src/*.h')
    sources=()
    for file in "${changed[@]}"; do
        [[ -f $file ]] || continue
        if [[ $file == *.cpp ]]; then
            sources+=("$file")
        else
            mapfile -t -O "${#sources[@]}" sources < <(grep -rlF "#include \"${file#src/}\"" src --include='*.cpp')
        fi
    done
    mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u | sed '/^$/d')
    if [[ ${#sources[@]} -eq 0 ]]; then
        echo "tidy: nothing changed in src/ since $base"
        exit 0
    fi
    pattern="$PWD/($(printf '%s|' "${sources[@]}" | sed 's/|$//; s/\./\\./g'))$"
    what="${#sources[@]} sources changed since ${base:0:12}"
else
    pattern="$PWD/src/.*\.cpp$"
    what="every source of src/"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# GCC-only warning flags of the build are unknown to clang: not a finding.
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$pattern" >"$log" 2>&1
findings=$(grep -E '(warning|error): ' "$log" | sort -u)
if [[ -n $findings ]]; then
    echo "tidy: findings in $what:" >&2
    echo "$findings" >&2
    exit 1
fi
echo "tidy: no findings in $what"
