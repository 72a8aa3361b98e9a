#!/usr/bin/env bash
# The installed game starts from any folder:
#   installed.sh tree BUILD_DIR OUT_DIR   cmake --install into a fresh prefix
#   installed.sh deb  BUILD_DIR OUT_DIR   cpack's .deb through dpkg (as root),
#                                         removed again at the end
# Either way the launcher is started from an unrelated folder on a virtual X
# display, must show the title, and must end with status 0 on Escape.
set -eEuo pipefail

mode=$1
build=$2
E2E_OUT=$3
mkdir -p "$E2E_OUT"
rm -f "$E2E_OUT"/*.png
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

started=$SECONDS
elsewhere=$(mktemp -d)
package_installed=
finish() {
    if [[ -n "$package_installed" ]]; then
        dpkg -r drumash >"$E2E_OUT/dpkg-remove.log" 2>&1 || echo "e2e: could not remove drumash" >&2
    fi
    rm -rf "$elsewhere"
}
trap 'finish; stop_display; stop_pid "$checker_pid"' EXIT

case "$mode" in
tree)
    prefix="$elsewhere/prefix"
    cmake --install "$build" --prefix "$prefix" >"$E2E_OUT/install.log"
    launcher="$prefix/bin/drumash"
    # Only the game: the program, its launcher, data, desktop entry and icons.
    unexpected=$(cd "$prefix" && find . -type f \
        ! -path './bin/drumash' ! -path './libexec/drumash/drumash' \
        ! -path './share/drumash/data/*' ! -path './share/applications/drumash.desktop' \
        ! -path './share/icons/hicolor/*/apps/drumash.png')
    [[ -z "$unexpected" ]] || fail "installed files that are not the game's: $unexpected"
    for needed in ./libexec/drumash/drumash ./share/drumash/data/font ./share/drumash/data/image \
                  ./share/drumash/data/sound ./share/icons/hicolor/256x256/apps/drumash.png; do
        [[ -e "$prefix/$needed" ]] || fail "not installed: $needed"
    done
    ;;
deb)
    # One package test at a time on a machine: they share the installed package.
    exec 9>/var/lock/drumash-e2e-package.lock
    flock -w 300 9 || fail "another package test holds the lock"
    cpack --config "$build/CPackConfig.cmake" -B "$elsewhere/package" >"$E2E_OUT/cpack.log" 2>&1 \
        || fail "cpack failed (see $E2E_OUT/cpack.log)"
    deb=$(ls "$elsewhere"/package/drumash_*.deb)
    say "built $(basename "$deb") in $((SECONDS - started)) s"
    fields=$(dpkg-deb --field "$deb" Package Version Maintainer Depends Description)
    echo "$fields" >"$E2E_OUT/deb-fields.txt"
    for needed in 'Package: drumash' 'Maintainer: ' libsdl2-2.0-0 libsdl2-image-2.0-0 \
                  libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 'Description: '; do
        grep -qF -- "$needed" <<<"$fields" || fail "the package lacks '$needed' (see $E2E_OUT/deb-fields.txt)"
    done
    contents=$(dpkg-deb --contents "$deb")
    grep -q 'test_\|drumash-' <<<"$contents" && fail "the package holds tests or tools"
    package_installed=yes
    dpkg -i "$deb" >"$E2E_OUT/install.log" 2>&1 \
        || fail "the package did not install (see $E2E_OUT/install.log)"
    launcher=/usr/bin/drumash
    ;;
*)
    fail "unknown mode '$mode'"
    ;;
esac

cd "$elsewhere"
start_display 1024x768
start_game installed "$launcher" -window
wait_window
SEE_SECONDS=15 see title --at "$window_at" || fail "the installed game shows no title"
quit_game
say "installed ($mode) run: $((SECONDS - started)) s"
