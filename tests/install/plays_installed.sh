#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the game from there,
# started in a folder of planted data files: the installed game must read its
# own installed data, name that folder in the log, and read nothing from the
# working folder or the source tree. The package declares what it loads.
# Usage: plays_installed.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/busline share/busline/assets/buses.json share/busline/assets/parking/levels.json \
            share/busline/assets/menu.json share/busline/config/deploy.json \
            share/applications/busline.desktop share/icons/hicolor/scalable/apps/busline.svg; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -qx "Exec=busline" "$prefix/share/applications/busline.desktop"
# libepoxy opens the GL and EGL drivers by name, which dpkg-shlibdeps cannot see.
for library in libgl1 libegl1; do
  grep -E "^set\(CPACK_DEBIAN_PACKAGE_DEPENDS \"([^\"]*, )?$library(,|\")" "$build/CPackConfig.cmake" > /dev/null ||
    { echo "the package does not declare $library"; exit 1; }
done

# The installed settings get an address of their own, the planted ones another.
sed -i 's|"privacyPolicyUrl": "[^"]*"|"privacyPolicyUrl": "https://installed.busline.example/privacy"|' \
  "$prefix/share/busline/config/deploy.json"
mkdir -p "$work/start/config" "$work/start/assets/parking"
sed 's|"privacyPolicyUrl": "[^"]*"|"privacyPolicyUrl": "https://planted.example/privacy"|' \
  "$source/config/deploy.json" > "$work/start/config/deploy.json"
sed 's|"reward": [0-9]*|"reward": 999999|' "$source/assets/parking/levels.json" > "$work/start/assets/parking/levels.json"

cat > "$work/installed.scn" <<'SCN'
press PolicyLinkOpen
expect value Application.lastOpenedUrl = https://installed.busline.example/privacy
SCN
play() {
  "$prefix/bin/busline" --headless --data-dir "$work/data" "$@" > "$work/run.log" 2>&1 || {
    cat "$work/run.log"; exit 1; }
}
cd "$work/start"
play --script "$work/installed.scn"
play --fresh --script "$source/tests/scenarios/parking_finish.scn"
grep -qx "\[Data\] game data from $prefix/share/busline" "$work/data/busline.log" || {
  echo "the log does not name the installed data folder:"; grep "\[Data\]" "$work/data/busline.log"; exit 1; }
echo "installed game played from $prefix"
