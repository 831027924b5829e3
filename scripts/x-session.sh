# Sourced by the scripts that need a display: starts a private X server, and
# a window manager when asked, with a fresh HOME so that nothing touches the
# user's own settings. Every process started through it, and its folder,
# are gone when the calling script exits.

korvane_pids=()
korvane_work=

korvane_stop_x() {
    local pid
    for pid in "${korvane_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "$korvane_work" ] && rm -rf "$korvane_work"
}

# korvane_start_x NAME SCREEN [wm]: a folder /tmp/NAME.XXXXXX ($korvane_work),
# Xvfb with SCREEN (such as 1024x768x24) on a free display, and openbox
# with "wm".
korvane_start_x() {
    korvane_work=$(mktemp -d "/tmp/$1.XXXXXX")
    trap korvane_stop_x EXIT
    export HOME="$korvane_work/home" XDG_RUNTIME_DIR="$korvane_work/runtime"
    unset XDG_CONFIG_HOME QT_QPA_PLATFORM QT_SCALE_FACTOR
    mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$korvane_work/display" \
        2>"$korvane_work/xvfb.log" &
    korvane_pids+=($!)
    local _
    for _ in $(seq 100); do [ -s "$korvane_work/display" ] && break; sleep 0.1; done
    if [ ! -s "$korvane_work/display" ]; then
        echo "Xvfb did not start: $(cat "$korvane_work/xvfb.log")" >&2
        exit 1
    fi
    export DISPLAY=":$(cat "$korvane_work/display")"
    if [ "${3:-}" = wm ]; then
        openbox >"$korvane_work/openbox.log" 2>&1 &
        korvane_pids+=($!)
        sleep 0.5
    fi
}
