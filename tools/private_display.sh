# Sourced by the measuring scripts: starts a private virtual X display (Xvfb picks a free
# display number itself and writes it to the given descriptor; -noreset keeps it from
# resetting whenever its last client leaves), exports DISPLAY for it, and stops it when
# the script ends.
startPrivateDisplay() {
  displayNumberFile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayNumberFile" 2>/dev/null &
  privateDisplayServer=$!
  trap 'kill $privateDisplayServer 2>/dev/null; rm -f "$displayNumberFile"' EXIT
  for _ in $(seq 100); do [ -s "$displayNumberFile" ] && break; sleep 0.05; done
  [ -s "$displayNumberFile" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$displayNumberFile")"
  unset KEMO_BACKEND
}
