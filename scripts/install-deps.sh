#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Chimewell needs.
# Idempotent: packages that are already installed are skipped, and apt is not
# touched at all when nothing is missing.
set -euo pipefail

build=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
       qt6-base-dev qt6-multimedia-dev libx11-dev libxcb1-dev libturbojpeg0-dev
       python3)
run=(libqt6widgets6 libqt6dbus6 libqt6multimedia6 libturbojpeg0
     gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
     gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-alsa
     timgm6mb-soundfont fonts-liberation2 qt6-qpa-plugins)
tests=(xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick jwm faketime
       python3-dbusmock python3-dbus python3-gi dbus-daemon dbus-x11 time procps sox espeak-ng ffmpeg
       clang libclang-rt-14-dev nodejs gsettings-desktop-schemas libglib2.0-bin
       desktop-file-utils appstream lintian dpkg-dev file)

want=("${build[@]}" "${run[@]}")
case "${1:-}" in
  --with-tests) want+=("${tests[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--with-tests]" >&2; exit 2 ;;
esac

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The world holiday generator's data set, pinned by its package-lock.json; a
# test checks that the generator still writes what data/history holds.
install_holiday_data() {
  [ -f "$here/holidays/node_modules/date-holidays/package.json" ] && return 0
  npm ci --prefix "$here/holidays" --no-audit --no-fund --silent
}

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

# Some Node.js builds carry npm themselves; Debian's comes as its own package.
if [ "${1:-}" = --with-tests ] && ! command -v npm >/dev/null && [[ " ${missing[*]} " != *" npm "* ]]; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  [ "${1:-}" = --with-tests ] && install_holiday_data
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
[ "${1:-}" = --with-tests ] && install_holiday_data
exit 0
