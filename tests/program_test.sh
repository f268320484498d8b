#!/usr/bin/env bash
# The shipped program itself: it starts in a real window, is clicked, is closed, and comes back with its state.
# Run it under xvfb-run, with the program's path.
set -euo pipefail
game=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
data=$XDG_DATA_HOME/vorlane
profile=$data/vorlanejogo2.json

launch() {
  # Start-up writes the presenter's store once the window is ready.
  rm -f "$data"/vorlanejogo3.json*
  "$game" &
  timeout 60 sh -c 'until [ -e "$0" ]; do sleep 0.1; done' "$data/vorlanejogo3.json"
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorlane$')
  # A window of another shape than the stage's: the stage lies 100 pixels in, at one pixel a unit.
  xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 480
  sleep 2
}

click() {
  xdotool mousemove --window "$window" $(($1 + 100)) "$2" sleep 0.2 click 1 sleep 0.8
}

# Waits for the profile to hold a text, and then closes the game, which must end well.
close_once_saved() {
  timeout 30 sh -c 'until grep -q "$1" "$0"; do sleep 0.1; done' "$profile" "$1" || { cat "$profile"; exit 1; }
  kill -TERM $!
  wait $!
}

# Flips the sound switch in the options and leaves them, which saves.
flip_sound() {
  click 746 146
  click 408 232
  click 692 440
}

# A player who is past the opening. Before the tutorial's first lesson no notice of the day covers the menu.
mkdir "$data"
echo '{"versaodojogo":6,"estrela":7}' >"$profile"
echo '{"semana":1}' >"$data/vorlanejogo.json"

launch
flip_sound
close_once_saved '"som":2'

# Only a game that came back with the sound off can switch it on again.
launch
flip_sound
close_once_saved '"som":1'
grep -q '"estrela":7' "$profile"
