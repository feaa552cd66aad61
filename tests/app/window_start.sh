#!/bin/bash
# Opens the game in a real window (ctest runs it under Xvfb), taps it a few times, and closes it as the desktop
# would. It must show its window, report no fault, quit cleanly and leave a save behind.
# Usage: window_start.sh PROGRAM
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$program" --data-dir "$folder/data" --size 540x960 2>"$folder/errors" &
game=$!
if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corner Table$' | head -n 1); then
    kill -KILL "$game" 2>/dev/null || true
    echo "No window came up. The game said:" >&2
    cat "$folder/errors" >&2
    exit 1
fi
echo "The window is up: $(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')"

# Through the chef's first lines, then play on a little.
sleep 3
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$window" 270 600 click 1
    sleep 0.5
done
sleep 2
kill -0 "$game" || { echo "The game ended by itself." >&2; cat "$folder/errors" >&2; exit 1; }

kill -TERM "$game"
status=0
wait "$game" || status=$?
cat "$folder/errors" >&2
[ "$status" -eq 0 ] || { echo "The game quit with status $status." >&2; exit 1; }
if grep -q 'fault' "$folder/errors"; then
    echo "The game reported faults." >&2
    exit 1
fi
[ -s "$folder/data/preferences/store.db" ] || { echo "The game left no save." >&2; exit 1; }
echo "It quit cleanly and saved."
