#!/usr/bin/env bash
# Builds the program (Release) and its Debian package in build-paket/, checks
# the package with lintian and prints the package's path as the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
PAKETE+=(dpkg-dev file lintian)  # dpkg-shlibdeps finds the libraries; lintian checks the package
pakete_sicherstellen

# Debian's hardening (fortified functions, stack protector, read-only
# relocations bound at start); none of it touches the arithmetic.
haerten="$(dpkg-buildflags --get CPPFLAGS) -fstack-protector-strong -fcf-protection"
binden=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-paket -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_CXX_FLAGS="$haerten" -DCMAKE_EXE_LINKER_FLAGS="$binden" \
      -DMUSTROLAN_TESTS=OFF -DMUSTROLAN_BENCH=OFF >/dev/null
cmake --build build-paket >&2
# Without the derived fonts the package would draw in the stand-in face.
for n in 13 16 20; do
  [ -s build-paket/schriften/ms_sans_serif_$n.ttf ] || {
    echo "paket.sh: build-paket/schriften/ms_sans_serif_$n.ttf fehlt (fonts-wine, python3-fonttools?)" >&2
    exit 1; }
done
rm -f build-paket/mustrolan_*.deb
(cd build-paket && cpack -G DEB) >&2
deb=$(realpath build-paket/mustrolan_*.deb)
# Errors stop here; warnings are shown.
lintian --fail-on error "$deb" >&2
echo "$deb"
