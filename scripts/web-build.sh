#!/usr/bin/env bash
# Builds the browser version into build/web/site/: installs what the web
# build needs (scripts/packages-web.txt), compiles Bullet with em++ once,
# then configures and builds the "web" preset.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

scripts/ensure-packages.sh
scripts/ensure-packages.sh scripts/packages-web.txt
scripts/web-bullet.sh
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export EM_CACHE="$root/build/web-deps/emscripten-cache" EM_FROZEN_CACHE=
if [[ ! -f build/web/build.ninja ]]; then
  echo "==> configuring the web build" >&2
  cmake --preset web >/dev/null
fi
echo "==> building the web version" >&2
cmake --build --preset web
