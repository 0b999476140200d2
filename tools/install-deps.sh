#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with, only those that are missing, then fetches
# the emoji drawings once into the user's cache (tools/fetch-emoji-svg.sh).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  clang libclang-rt-14-dev llvm clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  # OpenCV only for the flood-fill benchmark's comparison; the app and the tests never link it.
  libopencv-dev
  libcli11-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev
  libcurl4-openssl-dev libsqlite3-dev libssl-dev
  libbox2d-dev libmpv-dev libcpp-httplib-dev
  libpocketsphinx-dev pocketsphinx-en-us
  librsvg2-dev
  libfluidsynth-dev fluid-soundfont-gm
  festival festvox-us-slt-hts espeak-ng lame
  # The sample videos of the bundled content are encoded with it.
  ffmpeg
  # Only bench_video runs it, as the yardstick for our player.
  mpv
  fonts-noto-color-emoji fonts-dejavu-core fonts-sil-andika
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# Without the drawings the app draws the emoji font, so a failed fetch stops nothing.
fetch_drawings() { "$(dirname "${BASH_SOURCE[0]}")/fetch-emoji-svg.sh" || echo "install-deps: no emoji drawings fetched, the app will draw the emoji font"; }
[[ ${#missing[@]} -eq 0 ]] && { fetch_drawings; exit 0; }

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fetch_drawings
