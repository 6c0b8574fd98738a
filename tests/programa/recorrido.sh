#!/usr/bin/env bash
# Usage: recorrido.sh PROGRAM
#        recorrido.sh --installed BUILD-FOLDER
# A student's visit to the real program, with real keys and clicks, on an X server of its own.
set -euo pipefail

scratch=$(mktemp -d)
finish() {
    local status=$?
    ((status == 0)) || cat "$scratch/output" >&2
    jobs -pr | tac | xargs -r kill
    wait
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits until a command succeeds.
await() {
    local deadline=$((SECONDS + 30))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "line ${BASH_LINENO[-2]}: gave up waiting for: $*"
        sleep 0.02
    done
}

focus_is_on() { [[ $(xdotool getwindowfocus getwindowname) == "$1" ]]; }
frame_is_up() { [[ $(xdotool getwindowfocus getwindowgeometry) == *" 1024x"* ]]; }
frame_has_focus() { [[ $(xdotool getwindowfocus) == "$frame" ]]; }
box_has_focus() { focus_is_on "$1" && ! frame_has_focus; }
clipboard_holds() { [[ $(xclip -out -selection clipboard) == "$1" ]]; }
has_ended() { ! kill -0 "$1"; }
click() { xdotool mousemove --window "$frame" "$1" "$2" click --repeat "${3:-1}" --delay 20 1; }

touch "$scratch/output"
program=$1
if [[ $1 == --installed ]]; then
    cmake --install "$2" --prefix "$scratch/prefix" >/dev/null
    program=$scratch/prefix/bin/Quarnelis
    [[ -f $scratch/prefix/share/applications/quarnelis.desktop ]] || fail "no desktop entry"
    [[ -f $scratch/prefix/share/icons/hicolor/scalable/apps/quarnelis.svg ]] || fail "no icon"
fi

# Nothing of the desktop from which the test was started may reach the program.
mkdir -m 700 "$scratch"/{home,runtime,tmp}
cd "$scratch/home"
unset "${!QT_@}" "${!XDG_@}" WAYLAND_DISPLAY SESSION_MANAGER
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime LC_ALL=C.UTF-8

# Under the sanitizers: D-Bus never frees a buffer of its own, nor Qt 6.8 its question to D-Bus.
printf 'leak:%s\n' libdbus-1.so QGenericUnixServices >"$scratch/leaks"
export LSAN_OPTIONS=suppressions=$scratch/leaks:print_suppressions=0

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>"$scratch/display" 2>/dev/null &
await test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY
openbox --startup "touch $scratch/managed" &>/dev/null &
await test -e "$scratch/managed"

TMPDIR=$scratch/tmp "$program" &>"$scratch/output" &
pid=$!
await frame_is_up
frame=$(xdotool getwindowfocus)

echo "Digest a text, and copy the result"
click 22 36
xdotool type abc
xdotool key alt+t
click 100 195 2
xdotool key ctrl+c
await clipboard_holds 900150983CD24FB0D6963F7D28E17F72
xdotool key alt+c

echo "Trace it step by step, and save the trace"
xdotool key alt+s s
xdotool type abc
xdotool key alt+p Return alt+g
await box_has_focus "Guardar como"
xdotool type traza
xdotool key Return
await test -e traza.txt
sha256sum --check --quiet <<<"72067d34cd984dde3134ff7a515499e409c01399d0505f314d1f27b212e05ccb  traza.txt"
cmp traza.txt "$scratch"/tmp/*.TMP
await frame_has_focus

echo "Simulate the birthday paradox"
click 250 36
await box_has_focus "Introduzca número de iteraciones"
xdotool type 100
xdotool key Return
await box_has_focus Quarnelis
xdotool key Escape
await box_has_focus Información
xdotool key Return
await box_has_focus Confirmación
xdotool key Escape
await frame_has_focus

echo "Open the help"
xdotool key F1
await box_has_focus "Ayuda de Quarnelis"
xdotool key Escape
await frame_has_focus

echo "Leave, with the trace window still open"
click 28 8
xdotool key s
await has_ended "$pid"
wait "$pid" || fail "the program ended with status $?"
[[ ! -s $scratch/output ]] || fail "the program printed warnings"
[[ -z $(ls -A "$scratch/tmp") ]] || fail "left in the temporary folder: $(ls -A "$scratch/tmp")"
