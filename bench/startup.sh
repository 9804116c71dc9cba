#!/bin/sh
# Launch -> first frame drawn -> main menu fully drawn, for the game in a real window under a
# virtual X server, from the game's own log lines (seconds since the process began): "first frame
# drawn" and the loader scene "unloaded" (its fade over, the menu drawn in full). Run by hand, not
# by CTest:
#   [RUN_AS=user] bench/startup.sh [build/default/app/gemroad] [runs] [--renderer software|accelerated]
# RUN_AS runs the game as that user (when started by root) with a home folder of its own, kept
# across the runs as a player's is across launches: libX11 keeps no cache of its compose table for
# root, so only a user's launches after the first show what that cache saves.
set -eu
game=${1:-build/default/app/gemroad}
runs=${2:-5}
shift 2 2>/dev/null || shift $#
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
as=""
xvfb="-screen 0 1080x1920x24"
if [ -n "${RUN_AS:-}" ]; then
  mkdir "$data/home"
  chown "$RUN_AS" "$data" "$data/home"
  chmod 755 "$data"
  as="setpriv --reuid=$RUN_AS --regid=$(id -g "$RUN_AS") --clear-groups env HOME=$data/home"
  xvfb="-ac $xvfb"  # the user has no access to the server's authority file
fi
i=0
while [ "$i" -lt "$runs" ]; do
  i=$((i + 1))
  # A fresh profile each run; the window closes once the menu is up.
  rm -rf "$data/profile"
  # shellcheck disable=SC2086 # $as is a command prefix of several words
  timeout -s INT 4 xvfb-run -a -s "$xvfb" $as "$game" --data-dir "$data/profile" "$@" \
    2>"$data/log" >/dev/null || true
  first=$(sed -n 's/.*first frame drawn after \([0-9.]*\) s.*/\1/p' "$data/log")
  menu=$(sed -n "s/.*start scene 'Loader' unloaded after \([0-9.]*\) s.*/\1/p" "$data/log")
  echo "run $i: first frame ${first:-?} s, menu fully drawn ${menu:-?} s"
done
