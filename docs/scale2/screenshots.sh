#!/usr/bin/env bash
# Takes the pictures of this folder: the browser, its menu and dialogs on a
# desktop at a scale of 2 (GDK_SCALE=2) under Xvfb, in a home of its own,
# from a copy of the program folder.
#   docs/scale2/screenshots.sh [program folder]   (default: build/Vindel)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$here/../../build/Vindel}
work=$(mktemp -d)
pids=()
trap 'kill ${pids[@]+"${pids[@]}"} 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/config/vindel"
cp -r "$folder" "$work/Vindel"
printf '[dagenstips]\ndeaktivert=True\n' >"$work/config/vindel/Vindel Internett.ini"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export GDK_SCALE=2 NO_AT_BRIDGE=1 WEBKIT_DISABLE_COMPOSITING_MODE=1
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1800x1100x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 1

shot() {  # name, geometry WxH+X+Y
  import -window root -crop "$2" +repage "$here/$1.png"
}
window() {  # name, title pattern
  local id
  id=$(xdotool search --onlyvisible --name "$2" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  shot "$1" "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

"$work/Vindel/vindel" 2>/dev/null &
pids+=($!)
sleep 4
browser=$(xdotool search --onlyvisible --name '^Vindel 2007' | head -n 1)
xdotool windowmove "$browser" 0 0
xdotool windowfocus "$browser"
sleep 1
# The pointer rests on "Tilbake" until its balloon shows.
xdotool mousemove 40 100
sleep 0.2
xdotool mousemove 42 102
sleep 1.5
window browser '^Vindel 2007'
# The address box has the focus; Tab takes it to "Gå", then to the toolbar.
xdotool mousemove 1700 1000
xdotool key ctrl+l Tab Tab
sleep 0.5
window keyboard-focus '^Vindel 2007'
# The "Fil" menu with its pictures.
xdotool key alt+f
sleep 0.8
window menu-fil '^Vindel 2007'
xdotool key Escape
sleep 0.3
# "Innstillinger" from the "Verktøy" menu.
xdotool key alt+v
sleep 0.5
xdotool key i
sleep 1.5
window innstillinger '^Innstillinger$'
xdotool key Escape
sleep 0.5
kill "${pids[1]}" 2>/dev/null || true

"$work/Vindel/vindel" /K 2>/dev/null &
pids+=($!)
sleep 3
window kalender '^Kalender og klokke$'
