# Sourced by the scripts that run the window: makes a scratch directory
# (`scratch`), starts a virtual display (Xvfb, 1280 x 720, on a free display
# it picks itself) and points DISPLAY at it. As the script exits, the game
# it started (its process in `game`), the display and the scratch go.
start_virtual_display() {
  scratch=$(mktemp -d)
  game=
  xvfb=
  trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$scratch/display")
}
