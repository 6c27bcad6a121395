#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang (build/fuzz) and runs
# each for SECONDS (default 20), starting from its seed corpus in
# fuzz/corpus/<target>; what a run adds stays in build/fuzz/corpus-<target>.
# A crash, a leak or a broken check fails the run, with the input that did
# it in build/fuzz/artifacts/.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-20}"
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -gt 0 ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }

scripts/ensure-packages.sh scripts/packages-fuzz.txt || exit 1
build=build/fuzz
if ! { cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
         -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null && cmake --build "$build" >/dev/null; }; then
  echo "==> fuzz: build failed" >&2
  exit 1
fi

status=0
mkdir -p "$build/artifacts"
for target in settings options replay; do
  work="$build/corpus-$target"
  mkdir -p "$work"
  log="$build/$target.log"
  echo "==> fuzz: $target for ${seconds}s"
  if "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$target-" "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$log" | tr '\n' ' '
    echo
  else
    echo "==> fuzz: $target found a fault (its input is in $build/artifacts/):" >&2
    tail -40 "$log" >&2
    status=1
  fi
done
exit $status
