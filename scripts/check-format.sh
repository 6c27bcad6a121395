#!/usr/bin/env bash
# Fails, naming the files, where a source, test or benchmark is not in the
# project's clang-format style (.clang-format at the root).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
off=$(clang-format --dry-run --Werror "${files[@]}" 2>&1 | grep -oE '^[^:]+\.(cpp|h):' | sort -u | tr -d ':')
if [[ -n $off ]]; then
    echo "format: these files are not in the project's style (clang-format -i FILE):" >&2
    echo "$off" >&2
    exit 1
fi
echo "format: ${#files[@]} files in style"
