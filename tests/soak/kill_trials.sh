#!/usr/bin/env bash
# kill -9 at random moments while the game writes progress every frame, each
# followed by a relaunch: the store must open whole (never set aside as
# unreadable) and hold each frame's writes all or none, never torn.
# Usage: kill_trials.sh BUSLINE TRIALS WORK_DIR
set -euo pipefail
exe=$1
trials=$2
work=$3
data=$work/data
mkdir -p "$work"

fail() { echo "kill trial $trial: $*"; exit 1; }

# Each frame writes one counter to two keys; a torn commit would part them.
# Far more frames than the longest sleep lasts, so the kill finds the game
# writing; should a fast machine finish first, the trial still checks the
# store but does not count as caught.
frames=60000
awk -v n="$frames" 'BEGIN { for (i = 1; i <= n; i++) printf "set pref int a %d\nset pref int b %d\nwait 1f\n", i, i }' \
  > "$work/write.scn"
printf 'dump prefs\n' > "$work/read.scn"
caught=0
for trial in $(seq 1 "$trials"); do
  "$exe" --headless --data-dir "$data" --script "$work/write.scn" > /dev/null 2>&1 &
  pid=$!
  ms=$(( 1000 + RANDOM % 2500 ))
  sleep "$(( ms / 1000 )).$(printf %03d $(( ms % 1000 )))"
  killed=0
  kill -9 "$pid" 2> /dev/null && killed=1
  wait "$pid" 2> /dev/null || true
  out=$("$exe" --headless --data-dir "$data" --script "$work/read.scn" 2>&1) || fail "the relaunch failed: $out"
  a=$(sed -n 's/^int a \([0-9]*\)$/\1/p' <<< "$out")
  b=$(sed -n 's/^int b \([0-9]*\)$/\1/p' <<< "$out")
  [ "$a" = "$b" ] || fail "torn progress: a $a, b $b"
  if [ "$killed" = 1 ] && [ -n "$a" ] && [ "$a" -lt "$frames" ]; then caught=$(( caught + 1 )); fi
  compgen -G "$data/prefs.sqlite.corrupt-*" > /dev/null && fail "the store was set aside as unreadable"
  grep -q "unreadable" "$data/busline.log" && fail "the log calls the store unreadable"
done
echo "$trials kill -9 trials ($caught while progress was being written): the store stayed whole"
[ "$caught" -gt 0 ] || { echo "no trial killed the game while it wrote progress"; exit 1; }
