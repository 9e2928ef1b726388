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

# The canvas is 1080 x 1920 units with its origin in the middle and y up, scaled to fit the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
scale=$(python3 -c "print(min($WIDTH / 1080, $HEIGHT / 1920))")
at() { # canvas x, canvas y -> screen pixels
    python3 -c "print(round($X + $WIDTH / 2 + $1 * $scale), round($Y + $HEIGHT / 2 - $2 * $scale))"
}
click() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") sleep 0.15 click 1
}
# Presses where the player would put a finger down, drags there over a second, and lets go.
drag() {
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") mousedown 1
    for step in $(seq 1 10); do
        # shellcheck disable=SC2046
        xdotool mousemove $(at "$(python3 -c "print($1 + ($3 - $1) * $step / 10)")" \
            "$(python3 -c "print($2 + ($4 - $2) * $step / 10)")") sleep 0.1
    done
    xdotool mouseup 1
}
# Whether the pixel at a canvas point is of a button's face: "green" for Accept, Play and OK, "blue" for the home
# button and No Thanks.
shows() { # canvas x, canvas y, colour
    local colour
    # shellcheck disable=SC2046
    colour=$(python3 "$here/ScreenColour.py" "$data/Xvfb_screen0" $(at "$1" "$2"))
    python3 -c "
r, g, b = map(int, '$colour'.split())
wanted = {'green': g > 150 and g > r + 40 and g > b + 60, 'blue': b > 180 and b > r + 60}['$3']
raise SystemExit(0 if wanted else 1)"
}
# Waits up to `seconds` for a button's face at a canvas point.
await() { # what, canvas x, canvas y, colour, seconds
    local deadline=$((SECONDS + $5))
    while [ "$SECONDS" -le "$deadline" ]; do
        alive "waiting for $1"
        shows "$2" "$3" "$4" && return 0
        sleep 0.2
    done
    fail "no $1 after $5 s"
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
noThanks=(0 -610)
noThanksFace=(-160 -610)

# Busy machines draw slowly in software, so each step waits for what it needs to see.
await "consent window" "${acceptFace[@]}" green 60
click "${accept[@]}"
# The loading cover lifts once the stand-in ads have loaded.
await "menu" "${playFace[@]}" green 60
click "${play[@]}"
# With an ad at hand and no boost running, Play first offers a boost for an ad.
deadline=$((SECONDS + 60))
until shows "${tutorialOkFace[@]}" green; do
    alive "waiting for the level"
    [ "$SECONDS" -le "$deadline" ] || fail "neither the boosts nor the steering panel came after Play"
    shows "${noThanksFace[@]}" blue && click "${noThanks[@]}"
    sleep 0.3
done
click "${tutorialOk[@]}"
sleep 0.5
drag 0 0 300 0
drag 0 0 -300 200
# The sprint panel comes five seconds of play after the first.
await "sprint panel" "${tutorialOkFace[@]}" green 60
click "${tutorialOk[@]}"
sleep 0.5
# The right button sprints while the left one steers.
xdotool mousedown 3
drag 0 0 200 -200
xdotool mouseup 3
await "home button" "${homeFace[@]}" blue 30
click "${home[@]}"
sleep 1
click "${leave[@]}"
await "menu after the level" "${playFace[@]}" green 60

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
