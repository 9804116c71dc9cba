#!/usr/bin/env bash
# The game's resident memory in its window under a virtual X server: starts the game on a fresh
# profile, waits until the main menu has settled, and prints the process's RSS and threads.
# usage: bench/window_rss.sh [gemroad binary] [seconds to wait] [screen WxH]
set -euo pipefail
game=${1:-build/default/app/gemroad}
wait=${2:-6}
screen=${3:-1080x1920}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 ${screen}x24" "$game" --data-dir "$data" >"$data/log" 2>&1 &
runner=$!
pid=""
for _ in $(seq 50); do
  pid=$(pgrep -n -f -- "--data-dir $data" | head -1 || true)
  [ -n "$pid" ] && [ "$pid" != "$runner" ] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$game")" ] && break
  sleep 0.1
done
sleep "$wait"
echo "main menu after ${wait} s: $(grep VmRSS "/proc/$pid/status" | tr -s ' ') ($(grep Threads "/proc/$pid/status" | tr -s ' '))"
kill "$pid"
wait "$runner" || true
