#!/usr/bin/env bash
# Starts the desktop player on the display that it is given, and plays it with a real mouse and keyboard.
set -euo pipefail
player=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1" >&2
    cat "$folder/log" >&2
    exit 1
}

# refuses WORDS COMMAND...: the command fails with one line, which holds the words.
refuses() {
    local words=$1
    shift
    ! "$@" 2>"$folder/log" || fail "went through: $*"
    [[ $(wc -l <"$folder/log") == 1 ]] && grep -qF -- "$words" "$folder/log" || fail "no clear line from: $*"
}

# repeat_until CONDITION ACTION...: a scene takes input only when it is ready, so keep trying.
repeat_until() {
    local condition=$1
    shift
    for _ in $(seq 400); do
        eval "$condition" && return
        "$@"
        sleep 0.3
    done
    fail "never: $condition"
}

logged() { grep -cF -- "$1" "$folder/log"; }

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$player" --data "$folder"
refuses "no asset pack" "$player" --assets "$folder"
refuses "--frobnicate" "$player" --frobnicate

# A browser that only notes its argument.
printf '#!/bin/sh\necho "$@" >"%s/opened"\n' "$folder" >"$folder/xdg-open"
chmod +x "$folder/xdg-open"
env -u WAYLAND_DISPLAY PATH="$folder:$PATH" XDG_DATA_HOME="$folder" "$player" 2>"$folder/log" &
game=$!

repeat_until '(($(logged mainScreenTrue) == 1))' true
[[ -f $folder/kelmorath/settings.json ]] || fail "no settings in the data folder"

# At half its size the window still shows the whole game.
window=$(xdotool search --name Kelmorath)
xdotool windowsize --sync "$window" 640 384 windowmove "$window" 0 0 windowfocus "$window"
repeat_until '[[ -s $folder/opened ]]' xdotool mousemove 60 368 click 1
# Low on Play, where a click too many meets nothing on the chapter map.
repeat_until '(($(logged showMore) == 2))' xdotool mousemove 189 300 click 1

# Escape goes from the chapter map to the main screen, and from there closes the window.
repeat_until '(($(logged getInstance) > 0))' xdotool key Escape
(($(logged mainScreenTrue) == 2)) || fail "did not pass through the main screen"
wait "$game" || fail "did not close cleanly"

# until_up_or_gone: waits until the game has put up its main screen, or has ended. True if it is up.
until_up_or_gone() {
    for _ in $(seq 300); do
        (($(logged mainScreenTrue) > 0)) && return
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.1
    done
    fail "neither up nor gone"
}

# A file past a limit on file size is a write that fails: it is logged, no draft is left, and play goes on. The log
# goes through a pipe, which the limit does not hold for.
mkdir "$folder/small"
prlimit --fsize=100 "$player" --data "$folder/small" 2> >(cat >"$folder/log") &
game=$!
until_up_or_gone || fail "did not play past a limit on file size"
repeat_until '(($(logged "File too large") > 0))' true
kill "$game"
wait "$game" || true
[[ -z $(find "$folder/small" -name '*.new-*') ]] || fail "a draft is left"

# A limit on threads holds only for a user without privileges. Under it the player says which thread it could not
# start, and exits 1; given enough, it plays.
cp "$XAUTHORITY" "$folder/xauth"
chmod 711 "$folder"
chmod 644 "$folder/xauth"
mkdir "$folder/nobody"
chown nobody "$folder/nobody"
for threads in $(seq 65); do
    ((threads <= 64)) || fail "never started with up to 64 threads"
    XAUTHORITY="$folder/xauth" LP_NUM_THREADS=0 setpriv --reuid=nobody --regid=nogroup --clear-groups \
        prlimit --nproc="$threads" "$player" --data "$folder/nobody" 2>"$folder/log" &
    game=$!
    if until_up_or_gone; then
        ((threads > 1)) || fail "started with no thread to spare"
        kill "$game"
        wait "$game" || true
        break
    fi
    status=0
    wait "$game" || status=$?
    ((status == 1)) && [[ $(tail -1 "$folder/log") == "kelmorath: cannot start a thread to "* ]] ||
        fail "with $threads threads it ended with $status"
done

# A log reader that goes away, here once the main screen is up, costs the lines that follow, and the game plays on:
# Escape closes the window by a request, whose line finds no reader.
mkdir "$folder/unread"
env -u WAYLAND_DISPLAY "$player" --data "$folder/unread" 2> >(grep -m 1 -F mainScreenTrue >"$folder/first") &
game=$!
for _ in $(seq 300); do
    [[ -s $folder/first ]] && break
    sleep 0.1
done
sleep 1
window=$(xdotool search --sync --name Kelmorath)
xdotool windowfocus "$window"
repeat_until '! kill -0 "$game" 2>/dev/null' xdotool key Escape
status=0
wait "$game" || status=$?
((status == 0)) || fail "with its log reader gone it ended with $status"
