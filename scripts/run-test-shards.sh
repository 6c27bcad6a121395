#!/usr/bin/env bash
# Runs a GoogleTest binary as one process per core, each taking its share of
# the tests (GoogleTest's sharding), and fails if any share fails.
# ctest starts a process for every test; under the sanitizers each start
# costs about 0.2 s, more than most tests, so ./test runs the sanitizer
# build's tests this way (ctest --preset asan still runs them one by one).
# usage: scripts/run-test-shards.sh TEST_BINARY [SHARDS]
set -uo pipefail
binary=$1
shards=${2:-$(nproc)}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i "$binary" --gtest_brief=1 \
    >"$logs/$i.log" 2>&1 &
  pids+=($!)
done

status=0
for ((i = 0; i < shards; i++)); do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "==> test share $((i + 1)) of $shards failed; its output:" >&2
    cat "$logs/$i.log" >&2
  fi
done
ran=$(cat "$logs"/*.log | sed -n 's/^\[==========\] \([0-9]*\) tests\? from.*ran.*/\1/p' |
  awk '{ n += $1 } END { print n + 0 }')
echo "$ran tests in $shards shares: $([[ $status == 0 ]] && echo passed || echo FAILED)"
exit $status
