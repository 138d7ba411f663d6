# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, after xserver.sh, by the end-to-end scripts that need a desktop
# session around the program: a home of the test's own, a session bus of its
# own, the desktop's accessibility settings and the accessibility bus
# launched as a session launches it. Nothing of the machine's settings is
# read or changed: every service of the session is started from the bus with
# the test's home.

# Runs the calling script again inside a private session bus, with HOME and
# the XDG folders in a temporary folder; returns in that second run
# (DESKTOP_HOME names the folder), and the first run exits with its status.
desktop_session() {
    [ -n "${DESKTOP_HOME:-}" ] && return 0
    command -v dbus-run-session >/dev/null || e2e_skip "dbus-run-session is missing (Debian package dbus-daemon)"
    command -v gsettings >/dev/null || e2e_skip "gsettings is missing (Debian package libglib2.0-bin)"
    [ -x /usr/libexec/at-spi-bus-launcher ] ||
        e2e_skip "the accessibility bus launcher is missing (Debian package at-spi2-core)"
    local home status
    home=$(mktemp -d "${TMPDIR:-/tmp}/lab11-desktop.XXXXXX")
    mkdir -m 700 "$home/runtime"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
        XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/runtime DESKTOP_HOME=$home \
        dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
    status=$?
    rm -rf "$home"
    exit "$status"
}

# Sets the desktop's accessibility settings ("SCHEMA KEY" pairs, each switched
# on), then starts the accessibility bus as a session's autostart does and
# waits until it and its registry answer. Call it after e2e_start_server.
desktop_accessibility() {
    export XDG_RUNTIME_DIR=$DESKTOP_HOME/runtime
    local setting
    for setting in "$@"; do
        # shellcheck disable=SC2086 # "SCHEMA KEY"
        gsettings set $setting true || e2e_fail "gsettings cannot switch on $setting"
    done
    /usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null >"$DESKTOP_HOME/launcher.log" 2>&1 &
    DESKTOP_LAUNCHER_PID=$!
    e2e_within 30 desktop_bus_owned ||
        e2e_fail "the accessibility bus launcher does not start: $(tail -n 3 "$DESKTOP_HOME/launcher.log")"
    local address
    address=$(dbus-send --session --print-reply=literal --reply-timeout=60000 --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress) || e2e_fail "the accessibility bus gives no address"
    address=${address#"${address%%[![:space:]]*}"}
    dbus-send --bus="$address" --print-reply --reply-timeout=60000 --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping >/dev/null ||
        e2e_fail "the accessibility registry does not start on $address"
}

desktop_bus_owned() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}

# What the accessibility bus says of a flag of org.a11y.Status, true or false.
desktop_status() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Get string:org.a11y.Status "string:$1" 2>/dev/null |
        awk '{ print $NF }'
}

desktop_stop() {
    [ -n "${DESKTOP_LAUNCHER_PID:-}" ] && kill "$DESKTOP_LAUNCHER_PID" 2>/dev/null
    DESKTOP_LAUNCHER_PID=
}
