#!/usr/bin/env bash
# Builds the game for web browsers into build/web/site, a folder any static web server can serve
# (index.html, the .js and .wasm, the packed content, the manifest and the service worker).
#
#   tools/web.sh            set-up, the libraries (once), the game
#   tools/web.sh --serve    the same, then serves the folder on 127.0.0.1 and prints the address
#   tools/web.sh --tests    the same, then installs the browser tests' node packages
#
# Everything comes from Debian: its emscripten, and the libraries built from Debian's own source
# packages (emscripten's ports would download them, which these machines cannot). The libraries
# are built once into ${XDG_CACHE_HOME:-~/.cache}/toyroom-web/KEY, where KEY follows the
# toolchain's and the sources' versions, so a later run reuses them and a new version rebuilds.
# As root it installs what is missing; as anyone else it prints what to run and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-build}
case $mode in
  build | --serve | --tests) ;;
  *)
    echo "usage: tools/web.sh [--serve | --tests]" >&2
    exit 2
    ;;
esac

# The libraries, by Debian source package.
sources=(libsdl2 libsdl2-image zlib libpng1.6 box2d)
packages=(emscripten cmake dpkg-dev nlohmann-json3-dev libcli11-dev python3 nodejs)
[ "$mode" = --tests ] && packages+=(chromium)
# A node from elsewhere (nodesource's) brings its own npm, which Debian's would conflict with.
[ "$mode" = --tests ] && ! command -v npm >/dev/null && packages+=(npm)
# emcc's own tools are node programs that find their modules in Debian's node folder.
export NODE_PATH=/usr/share/nodejs
# Recipe: bump when the way the libraries are built changes, so old caches are not reused.
recipe=1

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
# `apt-get source` needs the archive's source lists beside its binary ones.
srclist=/etc/apt/sources.list.d/toyroom-web-src.sources
have_sources() { apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q '^Version:'; }
if [ ${#missing[@]} -gt 0 ] || ! have_sources; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages or Debian's source lists. Run this once, then try again:"
    have_sources ||
      echo "  sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | sudo tee $srclist"
    echo "  sudo apt-get update${missing[*]:+ && sudo apt-get install -y ${missing[*]}}"
    exit 1
  fi
  if ! have_sources; then
    echo "Adding Debian's source lists ($srclist)"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$srclist"
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >/etc/apt/sources.list.d/toyroom-web-src.list
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi

# The source packages apt would fetch now, with their versions: the cache's key.
versions="emscripten $(dpkg-query -W -f='${Version}' emscripten) recipe $recipe"
for source in "${sources[@]}"; do
  dsc=$(apt-get source --print-uris -qq "$source" | awk '/\.dsc/ {gsub("\x27", "", $2); print $2}')
  versions+=" $dsc"
done
key=$(echo "$versions" | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/toyroom-web/$key
jobs=${TOYROOM_JOBS:-$(nproc)}

build_libraries() {
  local work=$cache.work prefix=$cache.partial
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  (cd "$work" && apt-get source -qq "${sources[@]}" >/dev/null)
  local cmake_common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
  # zlib's CMake names a folder that Debian's source leaves out; its configure works.
  echo "== zlib"
  (cd "$work"/zlib-[0-9]*/ && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j"$jobs" install >/dev/null)
  echo "== libpng"
  emcmake cmake -S "$work"/libpng1.6-[0-9]*/ -B "$work/build-png" "${cmake_common[@]}" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" >/dev/null
  cmake --build "$work/build-png" -j"$jobs" --target install >/dev/null
  echo "== SDL2"
  emcmake cmake -S "$work"/libsdl2-[0-9]*/ -B "$work/build-sdl" "${cmake_common[@]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
  cmake --build "$work/build-sdl" -j"$jobs" --target install >/dev/null
  echo "== SDL2_image (PNG and SVG)"
  local formats=()
  for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do
    formats+=("-DSDL2IMAGE_$format=OFF")
  done
  emcmake cmake -S "$work"/libsdl2-image-[0-9]*/ -B "$work/build-image" "${cmake_common[@]}" \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON "${formats[@]}" >/dev/null
  cmake --build "$work/build-image" -j"$jobs" --target install >/dev/null
  echo "== box2d"
  emcmake cmake -S "$work"/box2d-[0-9]*/ -B "$work/build-box2d" "${cmake_common[@]}" \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF >/dev/null
  cmake --build "$work/build-box2d" -j"$jobs" --target install >/dev/null
  echo "$versions" >"$prefix/versions.txt"
  rm -rf "$work"
  mv "$prefix" "$cache"
}

if [ -f "$cache/versions.txt" ]; then
  echo "== libraries: cached in $cache"
else
  echo "== libraries: building into $cache (once)"
  build_libraries
fi

# The first frame's pictures, rasterised by the native game as its install ships them: a
# native build's, else a release build of that one target.
native=${TOYROOM_NATIVE_BUILD:-build/release}
if [ ! -x "$native/toyroom" ]; then
  echo "== native build for the first frame's pictures ($native)"
  tools/setup.sh play
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DTOYROOM_TESTS=OFF -DTOYROOM_BENCH=OFF >/dev/null
fi
cmake --build "$native" -j"$jobs" --target shipped_pictures >/dev/null

echo "== the game for the browser (build/web)"
# Ninja where it is installed (tools/setup.sh installs it); a folder made by the other
# generator starts again.
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ -f build/web/CMakeCache.txt ] &&
  ! grep -qx "CMAKE_GENERATOR:INTERNAL=${generator[1]:-Unix Makefiles}" build/web/CMakeCache.txt; then
  rm -rf build/web/CMakeCache.txt build/web/CMakeFiles
fi
# In batches of files, a compile each (a unity build, as the sanitizer build's), so the shared
# headers and their templates are parsed and optimised once a batch, not once a file; the
# normal build compiles every file alone.
emcmake cmake "${generator[@]}" -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DTOYROOM_TESTS=OFF \
  -DTOYROOM_BENCH=OFF -DCMAKE_UNITY_BUILD=ON -DCMAKE_PREFIX_PATH="$cache" -DCMAKE_FIND_ROOT_PATH="$cache" \
  -DTOYROOM_WEB_PICTURES="$root/$native/pictures" >/dev/null
cmake --build build/web -j"$jobs"
site=$root/build/web/site
echo "the page is in $site"

case $mode in
  --tests)
    echo "== the browser tests' node packages (tests/web)"
    # Again only when the lock file changed since the last install.
    if [ ! -f tests/web/node_modules/.package-lock.json ] ||
      [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
      (cd tests/web && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
    fi
    ;;
  --serve)
    port=${TOYROOM_WEB_PORT:-8080}
    echo "serving the game at http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
    ;;
esac
