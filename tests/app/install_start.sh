#!/bin/bash
# Installs the game from the build folder into a fresh prefix, checks the desktop entry and the icon, and starts the
# installed game from another folder (ctest runs it under Xvfb).
# Usage: install_start.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/corner-table.desktop"
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/corner-table.desktop")
[ -s "$prefix/share/pixmaps/$icon.png" ] || { echo "The desktop entry names an icon that is not installed." >&2; exit 1; }

cd "$prefix"
"$here/window_start.sh" "$prefix/bin/$(sed -n 's/^Exec=//p' share/applications/corner-table.desktop)"
