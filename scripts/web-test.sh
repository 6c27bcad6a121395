#!/usr/bin/env bash
# The browser tests (./test --web): builds the web version and the desktop
# release (the determinism check compares the two), serves the page on a
# free port of 127.0.0.1, and runs tests/web/ in Debian's Chromium through
# playwright-core from the npm registry (no browser download).
# With --measure it prints the web figures (docs/PERFORMANCE.md) instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

scripts/web-build.sh
if [[ ! -f build/release/build.ninja ]]; then cmake --preset release >/dev/null; fi
cmake --build --preset release --target kabaddi

modules="$root/build/web-test"
mkdir -p "$modules"
if ! cmp -s tests/web/package.json "$modules/package.json" || [[ ! -d "$modules/node_modules/playwright-core" ]]; then
  echo "==> installing playwright-core" >&2
  cp tests/web/package.json "$modules/package.json"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$modules" --no-audit --no-fund --loglevel=error
fi

log="$(mktemp)"
KABADDI_SERVE_QUIET=1 python3 scripts/web-serve.py --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 50); do
  grep -q 'http://' "$log" && break
  sleep 0.1
done
url="$(grep -o 'http://[^ ]*' "$log" | head -n1)"
[[ -n "$url" ]] || { cat "$log" >&2; exit 1; }

export KABADDI_URL="$url" KABADDI_NODE_MODULES="$modules" KABADDI_NATIVE="$root/build/release/kabaddi" \
  KABADDI_SITE="$root/build/web/site"
if [[ "${1:-}" == "--measure" ]]; then
  node tests/web/measure.mjs
else
  node --test --test-concurrency=1 tests/web/
fi
