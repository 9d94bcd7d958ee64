#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Chimewell needs.
# Idempotent: packages that are already installed are skipped, and apt is not
# touched at all when nothing is missing.
set -euo pipefail

build=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
       qt6-base-dev qt6-multimedia-dev libx11-dev libxcb1-dev libturbojpeg0-dev)
run=(libqt6widgets6 libqt6dbus6 libqt6multimedia6 libturbojpeg0
     gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
     gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-alsa
     timgm6mb-soundfont fonts-liberation2 qt6-qpa-plugins)
tests=(xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick jwm faketime
       python3-dbusmock dbus-daemon dbus-x11 time procps sox espeak-ng ffmpeg
       clang libclang-rt-14-dev)

want=("${build[@]}" "${run[@]}")
case "${1:-}" in
  --with-tests) want+=("${tests[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--with-tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
