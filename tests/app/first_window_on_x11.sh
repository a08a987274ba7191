#!/usr/bin/env bash
# Run on an X server (DISPLAY set): starts the program given as $1, prints WM_CLASS and the start
# of _NET_WM_ICON of its first mapped window that names a class, and asks the program to end.
# The program's own output goes along, so a missing window shows why.
"$1" &
pid=$!
window=""
# Polls until the window is mapped or the program has ended; the limit only catches a hang, even
# on a busy machine.
limit=$((SECONDS + 120))
while [ -z "$window" ] && [ "$SECONDS" -lt "$limit" ] && kill -0 "$pid" 2>/dev/null; do
  for id in $(xwininfo -root -tree | awk '/\("/ {print $1}'); do
    if xwininfo -id "$id" | grep -q IsViewable; then window=$id; break; fi
  done
  [ -n "$window" ] || sleep 0.1
done
if [ -n "$window" ]; then
  xprop -id "$window" WM_CLASS
  xprop -id "$window" _NET_WM_ICON | head -n 2
else
  echo "kein Fenster"
fi
kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
echo "Programm endete mit $status"
exit "$status"
