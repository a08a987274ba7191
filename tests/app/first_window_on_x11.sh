#!/usr/bin/env bash
# Run inside an X server (xvfb-run): starts the program given as $1, prints WM_CLASS and the start
# of _NET_WM_ICON of its first mapped window that names a class, and asks the program to end.
"$1" >/dev/null 2>&1 &
pid=$!
window=""
for attempt in $(seq 150); do
  for id in $(xwininfo -root -tree | awk '/\("/ {print $1}'); do
    if xwininfo -id "$id" | grep -q IsViewable; then window=$id; break 2; fi
  done
  sleep 0.1
done
if [ -n "$window" ]; then
  xprop -id "$window" WM_CLASS
  xprop -id "$window" _NET_WM_ICON | head -n 2
else
  echo "kein Fenster"
fi
kill -TERM "$pid"
wait "$pid"
