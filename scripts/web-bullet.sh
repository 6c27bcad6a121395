#!/usr/bin/env bash
# Builds Bullet (collision, dynamics, linear maths) to WebAssembly for the
# web build, from Debian's source package of the same version the native
# build links. The result is kept under build/web-deps/ and reused: this
# script does nothing once it is there.
#
# The source comes through a private apt configuration (its own source list
# with deb-src entries copied from the machine's deb entries, its own lists
# and cache), so the machine's apt set-up is never changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deps="$root/build/web-deps"
version="$(dpkg-query -W -f='${Version}' libbullet-dev 2>/dev/null || true)"
[[ -n "$version" ]] || version="$(apt-cache policy libbullet-dev | awk '/Candidate:/ {print $2}')"
upstream="${version%%+*}"
upstream="${upstream%%-*}"
prefix="$deps/bullet-$upstream"

if [[ -f "$prefix/lib/libLinearMath.a" ]]; then
  exit 0
fi

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Emscripten's libraries in a cache of the build's own (see cmake/Web.cmake).
export EM_CACHE="$deps/emscripten-cache" EM_FROZEN_CACHE=
apt_dir="$deps/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"

# deb-src twins of every enabled deb entry, in both of apt's formats.
: >"$apt_dir/sources.list"
if [[ -f /etc/apt/sources.list ]]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt_dir/sources.list"
fi
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f "$f" ]] || continue
  sed 's/^Types:.*\bdeb\b.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.list; do
  [[ -f "$f" ]] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done

cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::sourcelist "$apt_dir/sources.list";
Dir::Etc::sourceparts "$apt_dir/sources.list.d";
Dir::State::lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Dir::Cache::archives "$apt_dir/cache/archives";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
EOF
export APT_CONFIG="$apt_dir/apt.conf"

source_dir="$deps/src"
unpacked="$(find "$source_dir" -maxdepth 1 -type d -name 'bullet-*' 2>/dev/null | head -n1 || true)"
if [[ -z "$unpacked" ]]; then
  echo "==> fetching Bullet's source package ($version)" >&2
  apt-get update -qq -o APT::Sandbox::User=root
  mkdir -p "$source_dir"
  (cd "$source_dir" && apt-get source -qq -o APT::Sandbox::User=root "bullet=$version")
  unpacked="$(find "$source_dir" -maxdepth 1 -type d -name 'bullet-*' | head -n1)"
fi

echo "==> compiling Bullet $upstream with em++ (once)" >&2
build="$deps/bullet-build"
emcmake cmake -S "$root/scripts/web" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DBULLET_SOURCE="$unpacked/src" -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$build"
cmake --install "$build" >/dev/null
echo "==> Bullet for the web is in $prefix" >&2
