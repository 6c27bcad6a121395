#!/usr/bin/env bash
# A match played in the window replays headless to the same result: runs
# the release build's window under a virtual display (Xvfb) with the
# scripted players and a pointer that pauses and resumes the match and
# drags the stick (xdotool), writing the match's replay and its result as
# the run ends; then plays the replay headless and fails unless it prints
# the same JSON byte for byte. Run after the release build (./test does).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
binary=build/release/kabaddi
[[ -x $binary ]] || { echo "window replay: $binary is missing; build it first" >&2; exit 1; }

source scripts/virtual-display.sh
start_virtual_display

# The intro and the menu take about 17 s of play; the run stops at 30 s,
# in the match's first half. The pointer starts in the match, with a margin
# for a machine whose play falls a little behind the clock.
"$binary" --autoplay --half-length 20 --seed 7 --seconds 30 --json --data-dir "$scratch/data" \
  --save-replay "$scratch/window.kreplay" >"$scratch/window.json" 2>"$scratch/window.log" &
game=$!
sleep 21
xdotool mousemove 1234 76 click 1    # pause
sleep 0.5
xdotool mousemove 506 395 click 1    # Resume
xdotool mousemove 260 460 mousedown 1 mousemove 260 380 sleep 0.5 mousemove 260 520 mouseup 1
if ! wait "$game"; then
  echo "window replay: the window run failed:" >&2
  cat "$scratch/window.log" >&2
  exit 1
fi
game=
if ! "$binary" --headless --json --replay "$scratch/window.kreplay" >"$scratch/replayed.json"; then
  echo "window replay: the replay would not play headless" >&2
  exit 1
fi
if ! cmp -s "$scratch/window.json" "$scratch/replayed.json" || [[ ! -s $scratch/window.json ]]; then
  echo "window replay: the window's match and its replay ended differently:" >&2
  diff "$scratch/window.json" "$scratch/replayed.json" >&2
  exit 1
fi
echo "window replay: a match played in the window replays headless to the same result"
