#!/usr/bin/env bash
# Takes the pictures of this folder: the tray tool under Xvfb with trayer
# as its notification area, in a home of its own, run from a copy of the
# program folder without the browser (so its menu starts nothing).
#   docs/lynkar/screenshots.sh [program folder]   (default: build/Vindel)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$here/../../build/Vindel}
work=$(mktemp -d)
trap 'kill ${pids[@]} 2>/dev/null || true; rm -rf "$work"' EXIT
pids=()
mkdir -p "$work/config/vindel" "$work/run"
cp -r "$folder" "$work/Vindel"
rm -f "$work/Vindel/vindel"
chmod 700 "$work/run"
cat >"$work/config/vindel/VLK.ini" <<'INI'
[Melding]
Aktivert=True
Linje1=God morgen!
Linje2=Husk møtet klokka ti.
Linje3=Ha en fin dag.
INI
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run NO_AT_BRIDGE=1
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 1
trayer --edge bottom --align right --widthtype pixel --width 60 --height 24 >/dev/null 2>&1 &
pids+=($!)
sleep 1

shot() {  # name, geometry WxH+X+Y
  import -window root -crop "$2" +repage "$here/$1.png"
}
window() {  # name, title: the widest visible window with that title
  local id best=0 geometry=
  for id in $(xdotool search --onlyvisible --name "^$2\$"); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if ((WIDTH > best)); then
      best=$WIDTH
      geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"
    fi
  done
  shot "$1" "$geometry"
}
centre() {  # width height -> geometry of a window centred on the 800x600 screen
  echo "$1x$2+$(((800 - $1) / 2))+$(((600 - $2) / 2))"
}

"$work/Vindel/lynkar" 2>/dev/null &
pids+=($!)
sleep 0.8
shot splash "$(centre 423 226)"
sleep 2
shot oppstartsmelding "$(centre 423 226)"
xdotool key Return
sleep 0.5

# The menu opens on the icon in the bottom-right corner.
xdotool mousemove 788 588 click 3
sleep 0.6
shot meny 300x260+500+340
xdotool key Escape
sleep 0.3

xdotool mousemove 788 588 click 1
sleep 0.5
xdotool key e
sleep 1
shot redigering "$(centre 331 207)"
xdotool mousemove $(((800 - 331) / 2 + 200)) $(((600 - 207) / 2 + 105)) click 1
xdotool type --delay 30 ' Ta med kaffe.'
sleep 0.5
shot redigering-endret "$(centre 331 207)"
xdotool mousemove $(((800 - 331) / 2 + 204)) $(((600 - 207) / 2 + 178)) click 1
sleep 0.5

xdotool mousemove 788 588 click 1
sleep 0.5
xdotool key Up Up Up Return
sleep 1
shot om "$(centre 423 226)"
xdotool mousemove 400 300 click 1
sleep 0.5

xdotool mousemove 788 588 click 1
sleep 0.5
xdotool key s
sleep 1
window mangler-vindel 'Vindel Lynkar'
