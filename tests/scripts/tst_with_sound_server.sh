#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The vortena developers

# The test run's sound server is its own: under a desktop's running server whose
# default sink is its speakers, the tests' sound goes to the tests' null sink,
# the desktop's server is left as it was, and two runs at once do not end each
# other's server.
#   tst_with_sound_server.sh SCRIPT TONE.WAV
set -u
script=$1
tone=$2
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

folder=$(mktemp -d "${TMPDIR:-/tmp}/vortena-desktop.XXXXXX")
desktop_pid=""
cleanup() {
    [ -n "$desktop_pid" ] && kill "$desktop_pid" 2>/dev/null && wait "$desktop_pid" 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT

# A desktop session: its server on the usual socket of its runtime folder, with
# the speakers as the default sink, and nothing in the environment naming it.
unset PULSE_SERVER PULSE_SINK
XDG_RUNTIME_DIR="$folder/runtime"
export XDG_RUNTIME_DIR
mkdir -m 700 -p "$XDG_RUNTIME_DIR/pulse"
PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse" PULSE_STATE_PATH="$folder/state" \
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --log-target=file:"$folder/desktop.log" \
    -L "module-native-protocol-unix" -L "module-null-sink sink_name=speakers" \
    -L "module-null-sink sink_name=headphones" 2>>"$folder/desktop.log" &
desktop_pid=$!
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && { echo "the desktop's server did not start"; cat "$folder/desktop.log"; exit 1; }
    sleep 0.1
done
pactl set-default-sink speakers
modules_before=$(pactl list short modules | wc -l)

# What the speakers play while a test plays a tone as Qt does: to the server's
# default sink, named explicitly.
parec --latency-msec=20 -d speakers.monitor --format=s16le --rate=22050 --channels=1 >"$folder/speakers.raw" &
listener=$!
sleep 0.3
"$script" sh -c '
    paplay --device="$(pactl get-default-sink)" "$0"
    server=$(pactl info | sed -n "s/^Server String: //p")
    case "$server" in *vortena-sound*) ;; *) echo "FAIL: the tests use the server $server"; exit 1 ;; esac
    [ "$(pactl get-default-sink)" = "$PULSE_SINK" ] || { echo "FAIL: the default sink is not the tests'\''"; exit 1; }
' "$tone" || fail "the run under a desktop's server"
sleep 0.3
kill "$listener" 2>/dev/null
wait "$listener" 2>/dev/null
loudest=$(od -An -v -t d2 "$folder/speakers.raw" | tr -s ' ' '\n' | sed 's/^-//' | sort -n | tail -1)
[ "${loudest:-0}" -le 100 ] || fail "the speakers played the tests' tone (peak $loudest)"
kill -0 "$desktop_pid" 2>/dev/null || fail "the desktop's server was ended"
[ "$(pactl get-default-sink)" = speakers ] || fail "the desktop's default sink changed"
[ "$(pactl list short modules | wc -l)" -eq "$modules_before" ] || fail "modules were left in the desktop's server"

# Two runs at once, without a desktop: the one that ends first leaves the other's server running.
kill "$desktop_pid" && wait "$desktop_pid" 2>/dev/null
desktop_pid=""
"$script" sh -c 'sleep 2; pactl info >/dev/null && paplay "$0"' "$tone" &
longer=$!
"$script" sh -c 'pactl info >/dev/null' || fail "the shorter of two runs at once"
wait "$longer" || fail "the longer run lost its server when the shorter ended"

# A run ends its own server and leaves no folder behind.
"$script" sh -c 'echo "$PULSE_SERVER" >"$0"' "$folder/server"
socket=$(sed 's/^unix://' "$folder/server")
[ ! -e "$socket" ] || fail "the server's socket is still there"
PULSE_SERVER="unix:$socket" pactl info >/dev/null 2>&1 && fail "the run's server still answers"

[ "$failures" -eq 0 ] && echo "PASS: with-sound-server"
exit "$failures"
