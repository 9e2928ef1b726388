#!/usr/bin/env bash
# A first launch played in the real window with a real mouse, on a display of its own: accept the consent window,
# press Play, confirm the tutorial's two panels, steer with the mouse, sprint with the right button, leave through the
# pause popup, close the window, and find the progress saved.
set -uo pipefail
game=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "$*" >&2
    # KEEP_DATA names a folder that keeps the data and the last picture of the screen, to look at afterwards.
    [ -n "${KEEP_DATA:-}" ] && [ -f "$data/Xvfb_screen0" ] && cp "$data/Xvfb_screen0" "$data/last-screen.xwd"
    [ -f "${data:-}/errors" ] && tail -20 "$data/errors" >&2
    exit 1
}

for tool in Xvfb xdotool sqlite3 python3; do
    command -v "$tool" >/dev/null || fail "this check needs $tool"
done

data=${KEEP_DATA:-$(mktemp -d)}
mkdir -p "$data"
cleanup() {
    [ -n "${gamePid:-}" ] && kill "$gamePid" 2>/dev/null
    [ -n "${xvfbPid:-}" ] && kill "$xvfbPid" 2>/dev/null
    [ -z "${KEEP_DATA:-}" ] && rm -rf "$data"
}
trap cleanup EXIT
# The system's graphics drivers keep allocations of their own until the process ends.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# A portrait screen of a phone's shape; Xvfb picks a free display and says which.
exec {displayPipe}<> <(:)
Xvfb -displayfd "$displayPipe" -screen 0 1080x1920x24 -fbdir "$data" -nolisten tcp >/dev/null 2>&1 &
xvfbPid=$!
read -r -t 10 displayNumber <&"$displayPipe" || fail "Xvfb did not start"
export DISPLAY=":$displayNumber"

XDG_DATA_HOME=$data "$game" 2>"$data/errors" >/dev/null &
gamePid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Zorvek$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$gamePid" 2>/dev/null || fail "the game ended before its window opened"
    sleep 0.1
done
[ -n "$window" ] || fail "no window called Zorvek"

# The canvas is 1080 x 1920 units with its origin in the middle and y up, scaled to fit the window. The sums are the
# shell's own: on a loaded machine every program started costs a good part of a second, and the game plays on
# meanwhile.
eval "$(xdotool getwindowgeometry --shell "$window")"
if [ $((WIDTH * 1920)) -le $((HEIGHT * 1080)) ]; then
    scaleTimes=$WIDTH scaleOver=1080
else
    scaleTimes=$HEIGHT scaleOver=1920
fi
scaled() { # canvas units -> pixels, rounded to the nearest
    local times=$(($1 * scaleTimes * 2))
    if [ "$times" -ge 0 ]; then
        echo $(((times + scaleOver) / (scaleOver * 2)))
    else
        echo $((-((scaleOver - times) / (scaleOver * 2))))
    fi
}
at() { # canvas x, canvas y -> screen pixels
    echo "$((X + WIDTH / 2 + $(scaled "$1"))) $((Y + HEIGHT / 2 - $(scaled "$2")))"
}
click() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") sleep 0.15 click 1
}
# Presses where the player would put a finger down, drags there over a second, and lets go, in one run of xdotool.
drag() { # from x, from y, to x, to y
    local moves=() step
    for step in $(seq 1 10); do
        # shellcheck disable=SC2046,SC2207
        moves+=(mousemove $(at $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))) sleep 0.1)
    done
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") mousedown 1 "${moves[@]}" mouseup 1
}
# Whether the pixel at a canvas point is of a button's face: "green" for Accept, Play, OK and No, "blue" for the home
# button and No Thanks, "red" for Yes.
shows() { # canvas x, canvas y, colour
    local r g b
    # shellcheck disable=SC2046
    read -r r g b < <(python3 "$here/ScreenColour.py" "$data/Xvfb_screen0" $(at "$1" "$2"))
    [ -n "$b" ] || return 1
    case $3 in
    green) [ "$g" -gt 150 ] && [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 60)) ] ;;
    blue) [ "$b" -gt 180 ] && [ "$b" -gt $((r + 60)) ] ;;
    red) [ "$r" -gt 180 ] && [ "$r" -gt $((g + 60)) ] && [ "$r" -gt $((b + 60)) ] ;;
    esac
}
# Waits up to `seconds` until a test passes.
await() { # what, seconds, test and its arguments
    local what=$1 seconds=$2 deadline=$((SECONDS + $2))
    shift 2
    while [ "$SECONDS" -le "$deadline" ]; do
        alive "waiting for $what"
        "$@" && return 0
        sleep 0.2
    done
    fail "no $what after $seconds s"
}
alive() {
    kill -0 "$gamePid" 2>/dev/null || fail "the game ended while $1"
}

# Where the game's buttons stand, in canvas units, and a point of each button's face beside its text.
accept=(0 -590)
acceptFace=(-230 -590)
play=(0 -770)
playFace=(-200 -770)
tutorialOk=(0 -490)
tutorialOkFace=(-150 -490)
home=(-430 850)
homeFace=(-485 850)
leave=(-190 -16)
leaveFace=(-310 -16)
noThanks=(0 -610)
noThanksFace=(-160 -610)

# The level's island is green and blue as the buttons are, and a panel or popup dims what lies beneath it: the home
# button stands bright while the level plays, and a panel's or popup's button counts only while it is dimmed.
playing() {
    shows "${homeFace[@]}" blue
}
tutorialPanel() {
    shows "${tutorialOkFace[@]}" green && ! playing
}
pausePopup() {
    shows "${leaveFace[@]}" red && ! playing
}

# Busy machines draw slowly in software, and a click is taken in the game's next frame, which may come a good while
# later: each step waits for what it needs to see.
await "consent window" 60 shows "${acceptFace[@]}" green
click "${accept[@]}"
# The loading cover lifts once the stand-in ads have loaded.
await "menu" 60 shows "${playFace[@]}" green
click "${play[@]}"
# With an ad at hand and no boost running, Play first offers a boost for an ad.
deadline=$((SECONDS + 60))
until tutorialPanel; do
    alive "waiting for the level"
    [ "$SECONDS" -le "$deadline" ] || fail "neither the boosts nor the steering panel came after Play"
    shows "${noThanksFace[@]}" blue && click "${noThanks[@]}"
    sleep 0.3
done
click "${tutorialOk[@]}"
await "play after the steering panel" 60 playing
drag 0 0 300 0
# The right button sprints while the left one steers. The rivals come only once the tutorial is done, so the snake
# sprints with the island to itself.
xdotool mousedown 3
drag 0 0 -300 200
xdotool mouseup 3
# The sprint panel comes five seconds of play after the first.
await "sprint panel" 60 tutorialPanel
click "${tutorialOk[@]}"
# With the tutorial done the rivals come within a second of play, and a snake that nobody steers runs on until one
# of their bodies ends the level: it is paused as soon as play is back.
await "play after the sprint panel" 60 playing
click "${home[@]}"
# The popup slides in over half a second of frames; a busy machine draws few of them in that time.
await "pause popup" 60 pausePopup
click "${leave[@]}"
await "menu after the level" 60 shows "${playFace[@]}" green

python3 "$here/CloseWindow.py" "$window" || fail "could not ask the window to close"
for _ in $(seq 100); do
    kill -0 "$gamePid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$gamePid" 2>/dev/null && fail "the game did not close with its window"
wait "$gamePid"
status=$?
gamePid=""
[ "$status" -eq 0 ] || fail "the game exited with status $status when its window closed"

store="$data/Zorvek/Zorvek/zorvek.db"
[ -f "$store" ] || fail "no saved game at $store"
saved() {
    sqlite3 "$store" "SELECT value FROM progress WHERE key = '$1'"
}
[ "$(saved TutorialCompleted)" = "true" ] || fail "the tutorial was not saved as done: '$(saved TutorialCompleted)'"
played=$(saved TotalGamePlayTime)
[ -n "$played" ] && [ "$played" -gt 5 ] || fail "the time played was not saved: '$played'"
exit 0
