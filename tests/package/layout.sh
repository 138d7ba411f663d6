# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by check-install and check-deb: what an installed tree must hold
# under its prefix, and the validators the desktop entry and the AppStream
# metainfo must pass.

export LC_ALL=C.UTF-8
PKG_APP_ID=ru.fizlab.lab11
PKG_ICON_SIZES="16 22 24 32 48 64 128 256"

pkg_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files an installation puts under its prefix, one a line, sorted.
pkg_expected_files() {
    {
        echo bin/lab11
        echo share/applications/$PKG_APP_ID.desktop
        echo share/metainfo/$PKG_APP_ID.metainfo.xml
        echo share/icons/hicolor/scalable/apps/$PKG_APP_ID.svg
        echo share/man/man1/lab11.1.gz
        echo share/man/ru/man1/lab11.1.gz
        echo share/doc/lab11/copyright
        echo share/doc/lab11/changelog.gz
        for size in $PKG_ICON_SIZES; do
            echo "share/icons/hicolor/${size}x$size/apps/$PKG_APP_ID.png"
        done
    } | LC_ALL=C sort
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
pkg_desktop_value() {
    awk -F= -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; exit }
    ' "$1"
}

# The version of the newest (first) release the metainfo lists.
pkg_metainfo_version() {
    sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$1" | head -n 1
}

# Checks the tree under PREFIX: exactly the expected files, the validators,
# the icon sizes, the names the three files give one another and the
# project's VERSION in the desktop entry and the metainfo.
pkg_check_tree() {
    local prefix=$1 version=$2 tool
    for tool in desktop-file-validate appstreamcli identify; do
        command -v "$tool" >/dev/null || pkg_fail "$tool is missing (tools/setup installs it)"
    done
    [ -d "$prefix" ] || pkg_fail "nothing installed at $prefix"

    # A package with a Debian revision names its changelog changelog.Debian.gz.
    local found
    found=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||; s|/changelog\.Debian\.gz$|/changelog.gz|' |
        LC_ALL=C sort)
    if [ "$found" != "$(pkg_expected_files)" ]; then
        diff <(pkg_expected_files) <(echo "$found") >&2
        pkg_fail "the installed files under $prefix differ from the expected ones (- missing, + extra)"
    fi
    [ -x "$prefix/bin/lab11" ] || pkg_fail "bin/lab11 is not executable"

    local desktop=$prefix/share/applications/$PKG_APP_ID.desktop
    local metainfo=$prefix/share/metainfo/$PKG_APP_ID.metainfo.xml
    desktop-file-validate "$desktop" || pkg_fail "desktop-file-validate rejects $desktop"
    appstreamcli validate --no-net "$metainfo" || pkg_fail "appstreamcli rejects $metainfo"

    [ "$(pkg_desktop_value "$desktop" Name)" = "Лабораторные работы, 11 класс" ] ||
        pkg_fail "the desktop entry's Name is not the window caption"
    [ "$(pkg_desktop_value "$desktop" Categories)" = "Education;Science;Physics;" ] ||
        pkg_fail "the desktop entry's Categories are not Education;Science;Physics;"
    pkg_desktop_value "$desktop" Comment | grep -qP '\p{Cyrillic}' || pkg_fail "the desktop entry has no Russian Comment"
    [ "$(pkg_desktop_value "$desktop" Icon)" = "$PKG_APP_ID" ] ||
        pkg_fail "the desktop entry's Icon does not name the installed icon $PKG_APP_ID"
    local exec
    exec=$(pkg_desktop_value "$desktop" Exec)
    [ "${exec%% *}" = lab11 ] || pkg_fail "the desktop entry starts \"$exec\", not the installed lab11"
    grep -q "<launchable type=\"desktop-id\">$PKG_APP_ID.desktop</launchable>" "$metainfo" ||
        pkg_fail "the metainfo does not launch $PKG_APP_ID.desktop"

    [ "$(pkg_desktop_value "$desktop" X-Lab11-Version)" = "$version" ] ||
        pkg_fail "the desktop entry's X-Lab11-Version is not the project's version $version"
    [ "$(pkg_metainfo_version "$metainfo")" = "$version" ] ||
        pkg_fail "the metainfo's newest release is not the project's version $version"

    local size geometry
    for size in $PKG_ICON_SIZES; do
        geometry=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/$PKG_APP_ID.png")
        [ "$geometry" = "${size}x$size" ] || pkg_fail "the ${size}x$size icon is $geometry"
    done
    grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$PKG_APP_ID.svg" || pkg_fail "the scalable icon is no SVG"
}
