#!/usr/bin/env bash
# Plays the same seeded matches with the release build and the sanitizer
# build and fails unless each pair of --json outputs is byte for byte the
# same: what a seed plays must not depend on optimisation or
# instrumentation. The release build saves each match's replay, and the
# sanitizer build's replay of it must print the same again. Run after both
# builds (./test does).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
release=build/release/kabaddi
asan=build/asan/kabaddi
for binary in "$release" "$asan"; do
  [[ -x $binary ]] || { echo "determinism: $binary is missing; build it first" >&2; exit 1; }
done
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# One seeded match: both builds play it, the sanitizer build replays the
# release build's replay; the three results must be the same.
check() {
  local seed=$1 a=$2 b=$3 status=0 build binary other
  local args=(--headless --autoplay --json --seed "$seed" --team-a "$a" --team-b "$b")
  for build in release asan; do
    binary=$release
    [[ $build == asan ]] && binary=$asan
    mkdir -p "$scratch/$build-$seed"
    if ! "$binary" "${args[@]}" --data-dir "$scratch/$build-$seed" \
         --save-replay "$scratch/$build-$seed.replay" >"$scratch/$build-$seed.json"; then
      echo "determinism: the $build build failed on seed $seed" >&2
      status=1
    fi
  done
  if ! "$asan" --headless --json --replay "$scratch/release-$seed.replay" >"$scratch/replayed-$seed.json"; then
    echo "determinism: the asan build could not replay seed $seed" >&2
    status=1
  fi
  for other in asan replayed; do
    if ! cmp -s "$scratch/release-$seed.json" "$scratch/$other-$seed.json"; then
      echo "determinism: seed $seed (teams $a, $b) plays differently ($other):" >&2
      diff "$scratch/release-$seed.json" "$scratch/$other-$seed.json" >&2
      status=1
    fi
  done
  return $status
}

# The matches play side by side (each is one process on one core), each
# telling its faults into a file of its own, told in seed order after.
pids=()
seeds=()
# seed, the player's team, the computer's team
for match in "1 0 1" "2 3 5" "3 7 2" "4 1 0" "5 6 4"; do
  read -r seed a b <<<"$match"
  check "$seed" "$a" "$b" 2>"$scratch/faults-$seed" &
  pids+=($!)
  seeds+=("$seed")
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$scratch/faults-${seeds[$i]}" >&2
done
[[ $status -eq 0 ]] &&
  echo "determinism: 5 seeded matches byte for byte the same in both builds and replayed"
exit $status
