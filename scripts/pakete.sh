# Installs the Debian packages that building, running and testing need.
# Sourced by starten.sh and testen.sh; as root it installs what is missing,
# otherwise it prints the one apt-get line to run and stops.

PAKETE=(
  g++ cmake ninja-build pkg-config   # compiler and build
  qt6-base-dev qt6-qpa-plugins       # Qt 6 widgets, offscreen and X11 platforms
  qt6-svg-dev                        # SVG figures
  qt6-multimedia-dev                 # F8 plays the signals to the default audio output
  fonts-wine python3-fonttools       # "MS Sans Serif", from which the build derives the fonts
  fonts-liberation2                  # Liberation Sans, the stand-in should that face be missing
  qt6-translations-l10n              # Qt's own texts (dialog buttons, --help) in German
  libgtest-dev                       # unit tests
  libbenchmark-dev                   # benchmarks
  xvfb xauth                         # the screen-capture test on a real X server
  locales                            # a German locale for the decimal-point test
  poppler-utils                      # the tests read PDF figures (pdftoppm, pdftotext, pdfinfo)
  librsvg2-bin                       # the program icon in every size, from its SVG
  desktop-file-utils appstream man-db  # checks of menu entry, metadata and manual page
  at-spi2-core gir1.2-atspi-2.0 python3-gi dbus  # the accessible tree read over AT-SPI
)

# The web edition (scripts/web.sh) and its tests: the compiler, node for the
# core's tests, a headless browser with its driver.
WEB_PAKETE=(
  emscripten nodejs node-acorn       # em++ 3.1.6; its optimizer needs acorn
  googletest                         # GoogleTest's sources, compiled for node
  esbuild                            # the page's modules bundled into the single file
  xz-utils                           # the source archive
  chromium chromium-driver python3-selenium  # the browser tests
)

web_pakete_sicherstellen() {
  local PAKETE=("${WEB_PAKETE[@]}")
  pakete_sicherstellen
}

pakete_sicherstellen() {
  local fehlt=()
  for p in "${PAKETE[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt+=("$p")
  done
  [ ${#fehlt[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installiere: ${fehlt[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlt[@]}" >/dev/null
  else
    echo "Es fehlen Pakete. Bitte einmal ausführen:"
    echo "  sudo apt-get update && sudo apt-get install -y ${fehlt[*]}"
    exit 1
  fi
}
