# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the end-to-end scripts: a private Xorg server with the dummy video
# driver at 1920 x 1080 that also offers 1600 x 900, the program under test on
# it, and the checks the scripts share. Xorg picks its own free display number
# (-displayfd); the server is always stopped when the script ends. With
# E2E_KEEP=1 the temporary folder (xorg.conf, Xorg.log, program.log) stays.

E2E_TITLE='Лабораторные работы, 11 класс'
E2E_SKIP=77

export LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY XAUTHORITY

e2e_skip() {
    echo "SKIP: $*" >&2
    exit "$E2E_SKIP"
}

e2e_fail() {
    echo "FAIL: $*" >&2
    e2e_show_logs
    exit 1
}

e2e_note() {
    echo "$*" >&2
}

e2e_show_logs() {
    if [ -n "${E2E_APP_LOG:-}" ] && [ -s "$E2E_APP_LOG" ]; then
        echo "--- program output" >&2
        tail -n 40 "$E2E_APP_LOG" >&2
    fi
}

# Stops whatever this script started: the program first, then a panel and
# the window manager, then the server.
e2e_cleanup() {
    local pid
    if [ -n "${E2E_OTHER_PID:-}" ]; then
        rm -f "$E2E_TMP/other-display"
        wait "$E2E_OTHER_PID" 2>/dev/null
    fi
    [ -n "${E2E_WATCHDOG_PID:-}" ] && kill "$E2E_WATCHDOG_PID" 2>/dev/null
    for pid in ${E2E_APP_PID:-} ${E2E_DOCK_PID:-} ${E2E_WM_PID:-} ${E2E_XORG_PID:-}; do
        if kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -KILL "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
    if [ -n "${E2E_TMP:-}" ] && [ -z "${E2E_KEEP:-}" ]; then
        rm -rf "$E2E_TMP"
    fi
}

# Waits until "$@" succeeds, for at most $1 seconds. Returns 1 on time-out.
e2e_within() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The server set-ups the tests run on are xorg.conf files in servers/, each
# named after its set-up; "standard" is the lab's own.
E2E_SERVERS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/servers

e2e_write_config() {
    local name=$2
    [ -f "$E2E_SERVERS_DIR/$name.conf" ] || e2e_fail "no server set-up named $name in $E2E_SERVERS_DIR"
    cp "$E2E_SERVERS_DIR/$name.conf" "$1"
}

e2e_dummy_driver_present() {
    local dir
    for dir in /usr/lib/xorg/modules/drivers /usr/lib/*/xorg/modules/drivers /usr/lib64/xorg/modules/drivers; do
        [ -e "$dir/dummy_drv.so" ] && return 0
    done
    return 1
}

e2e_display_ready() {
    [ -s "$E2E_TMP/display" ] || ! kill -0 "$E2E_XORG_PID" 2>/dev/null
}

# Starts the server with the set-up servers/NAME.conf (default: standard) and
# exports DISPLAY and E2E_SERVER. Skips when Xorg cannot be run here.
e2e_start_server() {
    E2E_SERVER=${1:-standard}
    command -v Xorg >/dev/null || e2e_skip "Xorg is not installed (Debian package xserver-xorg-core)"
    e2e_dummy_driver_present || e2e_skip "Xorg's dummy video driver is not installed (xserver-xorg-video-dummy)"
    local tool
    for tool in xdotool xdpyinfo xrandr; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is missing (tools/setup installs it)"
    done

    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/lab11-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM

    e2e_write_config "$E2E_TMP/xorg.conf" "$E2E_SERVER"
    # With E2E_AUTHORIZED set, the server lets in only the clients that show
    # its cookie, kept in $E2E_TMP/xauthority (XAUTHORITY for the tests' own
    # tools); without it, every local client.
    local auth=() cookie=
    if [ -n "${E2E_AUTHORIZED:-}" ]; then
        command -v xauth >/dev/null || e2e_fail "xauth is missing (tools/setup installs it)"
        # The server takes every cookie of its file, whatever display the
        # entry names: its number is not known yet.
        cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
        xauth -q -f "$E2E_TMP/server-auth" add :0 . "$cookie"
        auth=(-auth "$E2E_TMP/server-auth")
    fi
    # An own configuration directory keeps the host's xorg.conf.d snippets out.
    mkdir "$E2E_TMP/xorg.conf.d"
    echo '# nothing beyond xorg.conf' >"$E2E_TMP/xorg.conf.d/00-none.conf"
    mkdir -m 700 "$E2E_TMP/runtime"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    # The user's folders, where the program keeps a pupil's entries, are the
    # test's own: nothing of a real user's is offered, nothing is left there.
    export XDG_DATA_HOME="$E2E_TMP/data" XDG_STATE_HOME="$E2E_TMP/state"

    # -sharevts and -novtswitch: the server neither takes over nor switches
    # the console; AutoAddDevices off: it does not open the machine's input
    # devices. Input comes from xdotool through XTEST.
    local fd
    exec {fd}>"$E2E_TMP/display"
    Xorg -displayfd "$fd" "${auth[@]}" -config "$E2E_TMP/xorg.conf" -configdir "$E2E_TMP/xorg.conf.d" \
        -logfile "$E2E_TMP/Xorg.log" -noreset -nolisten tcp -sharevts -novtswitch \
        </dev/null >"$E2E_TMP/Xorg.out" 2>&1 &
    E2E_XORG_PID=$!
    exec {fd}>&-
    # Should this script be killed outright (a time-out's SIGKILL runs no
    # trap), the watchdog still stops the server (the program loses its
    # display with it and ends) and removes the temporary folder.
    local script=$$
    (
        trap '' HUP INT TERM
        while kill -0 "$script" 2>/dev/null; do sleep 1; done
        kill -TERM "$E2E_XORG_PID" 2>/dev/null
        sleep 2
        [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"
    ) </dev/null >/dev/null 2>&1 &
    E2E_WATCHDOG_PID=$!

    if ! e2e_within 30 e2e_display_ready || ! kill -0 "$E2E_XORG_PID" 2>/dev/null; then
        local why
        why=$(grep -E '\(EE\)|Fatal' "$E2E_TMP/Xorg.log" "$E2E_TMP/Xorg.out" 2>/dev/null | tail -n 5)
        if [ "$(id -u)" -ne 0 ]; then
            e2e_skip "Xorg would not start as an ordinary user; run the tests as root. Xorg said: $why"
        fi
        e2e_fail "Xorg did not start: $why"
    fi
    DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
    export DISPLAY
    if [ -n "$cookie" ]; then
        xauth -q -f "$E2E_TMP/xauthority" add "$DISPLAY" . "$cookie"
        export XAUTHORITY="$E2E_TMP/xauthority"
    fi
    e2e_within 10 xdpyinfo >/dev/null 2>&1 || e2e_fail "Xorg on $DISPLAY takes no connection"
    e2e_note "Xorg with the dummy driver on $DISPLAY"
    if [ "$E2E_SERVER" = standard ] && [ "$(e2e_screen_size)" != 1920x1080 ]; then
        e2e_fail "the server starts at $(e2e_screen_size), not 1920x1080"
    fi
}

# Starts a second server with the set-up NAME, in a shell of its own that
# stops it when this script ends; sets E2E_OTHER_DISPLAY.
e2e_start_other_server() {
    local script=$$ library=${BASH_SOURCE[0]} told=$E2E_TMP/other-display
    (
        trap - EXIT
        unset E2E_APP_PID E2E_WM_PID E2E_WATCHDOG_PID E2E_XORG_PID E2E_TMP
        # shellcheck source=xserver.sh
        . "$library"
        e2e_start_server "$1" 2>/dev/null
        echo "$DISPLAY" >"$told"
        while kill -0 "$script" 2>/dev/null && [ -e "$told" ]; do sleep 0.2; done
    ) </dev/null >/dev/null 2>&1 &
    E2E_OTHER_PID=$!
    other_ready() { [ -s "$told" ] || ! kill -0 "$E2E_OTHER_PID" 2>/dev/null; }
    e2e_within 30 other_ready
    [ -s "$told" ] || e2e_fail "a second Xorg does not start"
    E2E_OTHER_DISPLAY=$(cat "$told")
}

# Starts openbox, with its own configuration as Debian ships it, on the
# server, and waits until it manages the screen.
e2e_start_openbox() {
    command -v openbox >/dev/null || e2e_fail "openbox is missing (tools/setup installs it)"
    openbox --sm-disable </dev/null >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    # It names itself early, and has taken over the screen once it publishes
    # the work area.
    managed() {
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='
    }
    e2e_within 10 managed || e2e_fail "openbox does not manage the screen: $(tail -n 3 "$E2E_TMP/openbox.log")"
}

# The root window's size as a new client sees it, such as 1920x1080.
e2e_screen_size() {
    xdpyinfo 2>/dev/null | awk '/dimensions:/ { print $2; exit }'
}

# The size of the mode on the primary output, such as 1920x1080.
e2e_primary_mode() {
    xrandr --current 2>/dev/null | awk '/ connected primary / { split($4, g, "+"); print g[1]; exit }'
}

# The whole layout in one line: the screen's size, then each lit output as
# NAME:MODE@RATE+X+Y, such as "3840x1080 DUMMY0:1920x1080@59.96+0+0
# DUMMY1:1920x1080@59.96+1920+0"; empty where the server has no RandR.
e2e_layout() {
    xrandr --current 2>/dev/null | awk '
        /^Screen / { sub(",", "", $10); line = $8 "x" $10; next }
        / connected / {
            output = $1; geometry = ($3 == "primary") ? $4 : $3
            n = split(geometry, g, "+"); place = (n == 3) ? "+" g[2] "+" g[3] : ""
            next
        }
        / disconnected / { output = ""; next }
        /^   / && output != "" {
            for (i = 2; i <= NF; i++) if ($i ~ /\*/) {
                rate = $i; gsub(/[*+]/, "", rate)
                line = line " " output ":" $1 "@" rate place
            }
        }
        END { print line }'
}

# The layout, or the screen's size where the server has no RandR.
e2e_display_state() {
    local layout
    layout=$(e2e_layout)
    if [ -n "$layout" ]; then
        echo "$layout"
    else
        echo "$(e2e_screen_size) (no RandR)"
    fi
}

# Clicks a point given in the window's own pixels, on a window that may be
# shown scaled down: the point is scaled with the window's shown width.
e2e_click_scaled() {
    e2e_read_geometry
    xdotool mousemove $((E2E_X + $1 * E2E_WIDTH / 1600)) $((E2E_Y + $2 * E2E_WIDTH / 1600)) click 1
}

# A checksum of what the program's window shows now.
e2e_window_picture() {
    import -silent -window "$E2E_WINDOW" rgb:- 2>/dev/null | md5sum
}

# Both must agree: the screen and the primary output's mode.
e2e_expect_display() {
    local want=$1 when=$2 screen mode
    screen=$(e2e_screen_size)
    mode=$(e2e_primary_mode)
    if [ "$screen" != "$want" ] || [ "$mode" != "$want" ]; then
        e2e_fail "$when: the screen is ${screen:-unknown} and the primary output's mode ${mode:-unknown}, expected $want"
    fi
}

# Gives each keysym a keycode of its own in the server's keymap, for good,
# before the program starts. xdotool presses a keysym the keymap lacks by
# binding a spare keycode to it and unbinding it right after the press; a
# program still busy when the press arrives looks the keycode up in the map
# as it is by then, finds nothing there and loses the key.
e2e_bind_keysyms() {
    local keysym free
    mapfile -t free < <(xmodmap -pke | awk 'NF == 3 { print $2 }')
    [ "${#free[@]}" -ge $# ] || e2e_fail "the keymap has ${#free[@]} free keycodes, $# are needed"
    for keysym in "$@"; do
        xmodmap -e "keycode ${free[0]} = $keysym" || e2e_fail "xmodmap cannot bind $keysym"
        free=("${free[@]:1}")
    done
}

# Starts the program on the server; its signals at their defaults, as a
# program started from a desktop has them (a shell would leave SIGINT ignored).
e2e_start_program() {
    E2E_APP_LOG="$E2E_TMP/program.log"
    env --default-signal QT_QPA_PLATFORM=xcb "$@" </dev/null >"$E2E_APP_LOG" 2>&1 &
    E2E_APP_PID=$!
}

e2e_find_window() {
    E2E_WINDOW=$(xdotool search --onlyvisible --name "^${E2E_TITLE}\$" 2>/dev/null | head -n 1)
    [ -n "$E2E_WINDOW" ] && return 0
    kill -0 "$E2E_APP_PID" 2>/dev/null || return 0
    return 1
}

# Sets E2E_WINDOW to the program's window once it is shown.
e2e_wait_window() {
    E2E_WINDOW=
    e2e_within 30 e2e_find_window || e2e_fail "no window titled \"$E2E_TITLE\" within 30 s"
    [ -n "$E2E_WINDOW" ] || e2e_fail "the program ended before its window appeared"
}

# Sets E2E_X, E2E_Y, E2E_WIDTH and E2E_HEIGHT: the program's window (its
# client area) on the screen. xwininfo, because xdotool counts the frame of a
# window manager in twice.
e2e_read_geometry() {
    local key value
    E2E_X='?' E2E_Y='?' E2E_WIDTH='?' E2E_HEIGHT='?'
    # Without an id, xwininfo would wait for a click on a window.
    [ -n "$E2E_WINDOW" ] || return 0
    while IFS=: read -r key value; do
        value=${value// /}
        case "$key" in
            *'Absolute upper-left X') E2E_X=$value ;;
            *'Absolute upper-left Y') E2E_Y=$value ;;
            *Width) E2E_WIDTH=$value ;;
            *Height) E2E_HEIGHT=$value ;;
        esac
    done < <(xwininfo -id "$E2E_WINDOW" 2>/dev/null)
}

# X,Y WIDTHxHEIGHT of the program's window on the screen.
e2e_window_geometry() {
    e2e_read_geometry
    echo "$E2E_X,$E2E_Y ${E2E_WIDTH}x$E2E_HEIGHT"
}

e2e_window_at() {
    [ "$(e2e_window_geometry)" = "$1" ]
}

e2e_program_ended() {
    ! kill -0 "$E2E_APP_PID" 2>/dev/null
}

# Waits for the program to end and sets E2E_STATUS to its exit status.
e2e_wait_end() {
    e2e_within 20 e2e_program_ended || e2e_fail "the program is still running 20 s after $1"
    wait "$E2E_APP_PID"
    # shellcheck disable=SC2034 # read by the scripts that source this file
    E2E_STATUS=$?
    E2E_APP_PID=
}

# Moves the pointer to a point of the window's client area.
e2e_point() {
    e2e_read_geometry
    xdotool mousemove $((E2E_X + $1)) $((E2E_Y + $2))
}

# Clicks the window at a point of its client area.
e2e_click() {
    e2e_point "$1" "$2"
    xdotool click 1
}

# Presses the primary button at one client point and moves, holding it, to
# another in eight steps; leaves the button down.
e2e_drag_to() {
    local x1=$1 y1=$2 x2=$3 y2=$4 i
    e2e_point "$x1" "$y1"
    xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        e2e_point $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
        sleep 0.02
    done
}
