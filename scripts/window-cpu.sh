#!/usr/bin/env bash
# What the window costs the machine: runs the game under a virtual display
# (Xvfb, 1280 x 720, no GPU) with the scripted players, and prints the
# cores it used (its CPU time, all threads, from /proc/PID/stat) over a
# stretch of play and then over a stretch on the pause panel.
#   scripts/window-cpu.sh [--renderer NAME] [--seconds S] [--frame-times] [BINARY]
# --renderer: SDL's render driver ("software", "opengl"); without it the
# game picks its own. S: each stretch's length (default 60).
# --frame-times: the run also reports its frames' times (--stats) as it
# closes. BINARY defaults to build/release/kabaddi.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=60
binary=build/release/kabaddi
extra=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --renderer) export SDL_RENDER_DRIVER=$2; shift ;;
    --software) export SDL_RENDER_DRIVER=software ;;
    --seconds) seconds=$2; shift ;;
    --frame-times) extra+=(--stats) ;;
    *) binary=$1 ;;
  esac
  shift
done
[[ -x $binary ]] || { echo "window-cpu: no $binary; build it first" >&2; exit 1; }

source scripts/virtual-display.sh
start_virtual_display
# Long halves, so the stretches stay in play; the intro and the menu's
# scripted player take about 20 s to reach the match.
"$binary" --autoplay --half-length 900 --seed 3 --data-dir "$scratch" "${extra[@]}" >"$scratch/log" 2>&1 &
game=$!
ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
cores() {  # CPU ticks used over `seconds`
  local before after
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  awk -v t="$((after - before))" -v hz="$ticks" -v s="$seconds" 'BEGIN { printf "%.3f", t / hz / s }'
}
sleep 25
echo "playing: $(cores) cores over ${seconds} s"
# The pause button, top right of the match.
xdotool mousemove 1234 76 click 1
sleep 2
echo "pause panel: $(cores) cores over ${seconds} s"
if [[ ${#extra[@]} -gt 0 ]]; then
  kill -TERM "$game"  # SDL closes the window on it: the run reports as it ends
  wait "$game" || true
  game=
  grep -h 'frames of play' "$scratch/log" || true
fi
