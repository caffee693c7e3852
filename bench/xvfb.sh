# Sourced by the start-up scripts: starts an Xvfb of its own for the script's run, with a
# scratch folder in $tmp that ends with it, and points Qt at it.
command -v Xvfb >/dev/null || { echo "${0##*/} needs Xvfb: apt-get install xvfb" >&2; exit 1; }
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 300); do [ -s "$tmp/display" ] && break; sleep 0.01; done
export DISPLAY=:$(head -n 1 "$tmp/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$tmp LC_ALL=C
