#!/usr/bin/env bash
# Fetches the Noto Emoji pictures as SVG (the npm package @iconify-json/noto, one pinned version) into a cache
# folder outside the source tree, once: a second run finds the pinned version there and fetches nothing.
# The build reads the same folder (CMake's MERROWIN_EMOJI_SVG_DIR); MERROWIN_EMOJI_SVG_DIR here moves it.
set -euo pipefail

package="@iconify-json/noto"
version="1.2.9"
# The registry's dist.integrity of that version.
integrity="sha512-DQiuXENbun41ch+XPSV55H9FaWKpHTyz46YIKtSaKYD4fIDDzL1tR6H4np/T38jfrTAeI3rcKF0mqHYeZVAuaw=="
target="${MERROWIN_EMOJI_SVG_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/merrowin/noto-emoji-svg}"

installed_version() {
  [[ -f "$target/package.json" && -f "$target/icons.json" && -f "$target/chars.json" ]] || return 0
  sed -n 's/^[[:space:]]*"version":[[:space:]]*"\([^"]*\)".*/\1/p' "$target/package.json" | head -n 1
}
[[ "$(installed_version)" == "$version" ]] && exit 0

if ! command -v npm >/dev/null 2>&1; then
  echo "fetch-emoji-svg: installing Debian's npm"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends npm
fi

parent="$(dirname "$target")"
mkdir -p "$parent"
work="$(mktemp -d "$parent/.fetch.XXXXXX")"
trap 'rm -rf "$work"' EXIT

echo "fetch-emoji-svg: fetching $package@$version into $target"
(cd "$work" && npm pack --silent "$package@$version" >/dev/null)
tarball=("$work"/*.tgz)
[[ -f "${tarball[0]}" ]] || { echo "fetch-emoji-svg: npm pack gave no tarball" >&2; exit 1; }

sum="sha512-$(node -e 'const c=require("crypto"),f=require("fs");process.stdout.write(c.createHash("sha512").update(f.readFileSync(process.argv[1])).digest("base64"))' "${tarball[0]}")"
if [[ "$sum" != "$integrity" ]]; then
  echo "fetch-emoji-svg: $package@$version does not match its integrity sum (got $sum)" >&2
  exit 1
fi

tar -xzf "${tarball[0]}" -C "$work"
rm -rf "$target"
mv "$work/package" "$target"
echo "fetch-emoji-svg: $package@$version is in $target"
