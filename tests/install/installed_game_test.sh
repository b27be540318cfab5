#!/usr/bin/env bash
# The installed game as a player gets it, from `cmake --install` into a temporary prefix
# ("tree") or from the Debian package unpacked into a temporary root ("package"): the tree
# holds only what a player needs, the desktop entry, icon and metainfo are valid, and the menu's
# command, started with a new player's home and no XDG_DATA_HOME, reaches the title with the
# installed data and writes nothing outside the player's saves folder.
#
#   installed_game_test.sh tree <cmake> <build folder>
#   installed_game_test.sh package <cpack> <build folder>
set -euo pipefail
mode=$1 tool=$2 build=$3
id=example.corvale.Corvale

work=$(mktemp -d)
game=
cleanup() {
    if [ -n "$game" ]; then kill "$game" 2> /dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case "$mode" in
    tree)
        prefix=$work/prefix
        "$tool" --install "$build" --prefix "$prefix" > "$work/install.log" ||
            fail "cmake --install: $(cat "$work/install.log")"
        ;;
    package)
        "$tool" -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1 ||
            fail "cpack: $(cat "$work/cpack.log")"
        deb=$(find "$work/deb" -maxdepth 1 -name '*.deb')
        [ -f "$deb" ] || fail "cpack made no package"
        contents=$(dpkg-deb --contents "$deb")
        for path in ./usr/bin/corvale ./usr/libexec/corvale/corvale_audio.so \
            ./usr/share/applications/$id.desktop \
            ./usr/share/icons/hicolor/48x48/apps/corvale.png ./usr/share/corvale/names.txt; do
            grep -q " $path\$" <<< "$contents" || fail "the package lacks $path"
        done
        # dpkg-shlibdeps worked out the libraries from the executable and its audio module; the
        # fonts are the package's own list (the round gothic's words and figures are
        # fonts-gotico-antiqua's).
        depends=$(dpkg-deb --field "$deb" Depends)
        for package in libqt6widgets6 libqt6multimedia6 libstdc++6 fonts-blankenburg \
            fonts-gotico-antiqua; do
            grep -q "\b$package\b" <<< "$depends" || fail "the package does not depend on $package: $depends"
        done
        dpkg-deb -x "$deb" "$work/root"
        prefix=$work/root/usr
        ;;
    *) fail "unknown mode $mode" ;;
esac

# Only what a player needs: no tests, benchmarks or screenshot driver.
extra=$(cd "$prefix" && find . -type f ! -path './share/corvale/*' \
    ! -path './share/icons/hicolor/*/apps/corvale.png' ! -path ./bin/corvale \
    ! -path ./libexec/corvale/corvale ! -path ./libexec/corvale/corvale_audio.so \
    ! -path "./share/applications/$id.desktop" \
    ! -path "./share/metainfo/$id.metainfo.xml")
[ -z "$extra" ] || fail "installed beyond what a player needs: $extra"
[ -f "$prefix/share/corvale/names.txt" ] || fail "the data is not installed in share/corvale"

desktop=$prefix/share/applications/$id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx 'Categories=Game;.*' "$desktop" || fail "the desktop entry is not in the Game category"
command=$(sed -n 's/^Exec=//p' "$desktop")
[ "$command" = corvale ] || fail "the desktop entry runs '$command', not the launcher"
[ -x "$prefix/bin/$command" ] || fail "no launcher $prefix/bin/$command"

# The icon theme needs at least the 48-pixel icon; every size is in its own size's folder.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no 48x48 icon named $icon"
for file in "$prefix"/share/icons/hicolor/*/apps/"$icon".png; do
    folder=$(basename "$(dirname "$(dirname "$file")")")
    read -r width height <<< "$(od -An -tu1 -j16 -N8 "$file" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')"
    [ "${width}x${height}" = "$folder" ] || fail "the icon in $folder is ${width}x${height}"
done

# The metainfo, with its launchable desktop entry; --no-net: the screenshots are not fetched.
report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli: $report"

# A first start from the menu's command. The runtime folder stands for the login session's
# (XDG_RUNTIME_DIR), where the sound library keeps its sockets.
home=$work/home elsewhere=$work/elsewhere runtime=$work/runtime tmp=$work/tmp
mkdir -p "$home" "$elsewhere" "$runtime" "$tmp"
chmod 700 "$runtime"
saves=$home/.local/share/corvale
touch "$work/started"
env -i -C "$elsewhere" HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" XDG_RUNTIME_DIR="$runtime" \
    TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen "$command" > "$work/game.log" 2>&1 &
game=$!
# The title screen writes "hof.sav" as it opens, and the game reaches it only with its lists
# read from the data folder.
for _ in $(seq 600); do
    [ -z "$(find "$home" "$elsewhere" -name hof.sav)" ] || break
    kill -0 "$game" 2> /dev/null || break
    sleep 0.1
done
sleep 0.5
kill -0 "$game" 2> /dev/null || fail "the game stopped before or at the title: $(cat "$work/game.log")"
kill "$game"
wait "$game" || true
game=
[ -f "$saves/hof.sav" ] ||
    fail "no hof.sav in $saves within a minute: the game did not reach the title there; it" \
        "wrote: $(find "$home" "$elsewhere" -type f); it said: $(cat "$work/game.log")"
written=$(find "$home" "$elsewhere" "$tmp" -mindepth 1 ! -path "$home/.local" \
    ! -path "$home/.local/share" ! -path "$saves" ! -path "$saves/*")
[ -z "$written" ] || fail "the game wrote outside its saves folder: $written"
changed=$(find "$prefix" -newer "$work/started")
[ -z "$changed" ] || fail "the game wrote into its install: $changed"
echo "installed game ($mode): reached the title, saves in ~/.local/share/corvale only"
