#!/usr/bin/env bash
# Builds the browser version into build-web/site/, a folder any static file server can serve.
#   tools/web.sh           build
#   tools/web.sh serve     build, then serve it on http://localhost:8080/ (PORT=... to change)
#   tools/web.sh test      build, then play it in headless Chromium (tests/web/play.test.js)
# Needs emscripten (Debian's), and Box2D's and SQLite's Debian source packages, which it
# fetches once into build-web/deps/ (enabling source entries from the machine's own apt
# sources when there are none).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
WEB_DIR="${WEB_BUILD_DIR:-build-web}"
DEPS="$ROOT/$WEB_DIR/deps"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emscripten's optimiser needs acorn from there

command -v emcmake >/dev/null || { echo "tools/web.sh: needs emscripten (apt-get install emscripten)" >&2; exit 1; }
mkdir -p "$DEPS"

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# apt-get source needs deb-src entries; copy the machine's own (never a hard-coded mirror).
fetch_source() {
  local package=$1
  if ! (cd "$DEPS" && apt-get source -qq "$package" >/dev/null 2>&1); then
    if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
      local list=/etc/apt/sources.list.d
      if [ -f $list/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' $list/debian.sources | as_root tee $list/whiskerdrift-src.sources >/dev/null
      elif grep -qs "^deb " /etc/apt/sources.list; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | as_root tee $list/whiskerdrift-src.list >/dev/null
      else
        echo "tools/web.sh: no apt sources to copy source entries from" >&2; exit 1
      fi
      as_root apt-get update -qq
    fi
    command -v dpkg-source >/dev/null || as_root apt-get install -y -qq dpkg-dev >/dev/null
    (cd "$DEPS" && apt-get source -qq "$package" >/dev/null)
  fi
}

BOX2D=$(ls -d "$DEPS"/box2d-*/ 2>/dev/null | head -1 || true)
if [ -z "$BOX2D" ]; then fetch_source box2d; BOX2D=$(ls -d "$DEPS"/box2d-*/ | head -1); fi
SQLITE_SRC=$(ls -d "$DEPS"/sqlite3-*/ 2>/dev/null | head -1 || true)
if [ -z "$SQLITE_SRC" ]; then fetch_source sqlite3; SQLITE_SRC=$(ls -d "$DEPS"/sqlite3-*/ | head -1); fi
AMALGAMATION="$DEPS/sqlite-amalgamation"
if [ ! -f "$AMALGAMATION/made" ]; then  # a run stopped half-way makes it again
  echo "tools/web.sh: making SQLite's amalgamation (once; its generator is a Tcl script)"
  mkdir -p "$AMALGAMATION"
  (cd "$AMALGAMATION" && "$SQLITE_SRC/configure" >/dev/null && make sqlite3.c >/dev/null && touch made)
fi

# Warnings are errors in the desktop build (tools/test.sh); here clang's extra ones only print.
emcmake cmake -S . -B "$WEB_DIR/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWD_TESTS=OFF -DWD_WERROR=OFF \
  -DWD_BOX2D_SOURCE="${BOX2D%/}" -DWD_SQLITE_SOURCE="$AMALGAMATION" -DWD_WEB_SITE="$ROOT/$WEB_DIR/site" >/dev/null
cmake --build "$WEB_DIR/cmake" -j"$(nproc)"
python3 tools/web_site.py "$WEB_DIR/site"
echo "tools/web.sh: the page is in $WEB_DIR/site/"

if [ "${1:-}" = "test" ]; then
  command -v chromium >/dev/null || { echo "tools/web.sh: the test needs chromium (apt-get install chromium)" >&2; exit 1; }
  # Debian's npm only where the node in use brings none (nodesource's node has its own).
  command -v npm >/dev/null || as_root apt-get install -y -qq npm >/dev/null
  [ -d tests/web/node_modules/playwright-core ] || (cd tests/web && npm ci --no-audit --no-fund --silent)
  exec node tests/web/play.test.js "$WEB_DIR/site"
fi
if [ "${1:-}" = "serve" ]; then
  echo "tools/web.sh: serving on http://localhost:${PORT:-8080}/"
  cd "$WEB_DIR/site" && exec python3 -m http.server "${PORT:-8080}"
fi
