#!/usr/bin/env bash
# The installed game starts from any folder:
#   installed.sh tree BUILD_DIR OUT_DIR   cmake --install into a fresh prefix
#   installed.sh deb  BUILD_DIR OUT_DIR   cpack's .deb, checked by lintian, through
#                                         dpkg (as root), removed again at the end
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

# dpkg LOG ARGS...: dpkg, waiting up to 5 minutes while another package
# manager (apt on a busy machine) holds its lock; dpkg itself does not wait.
DPKG_LOCK_WAIT=300
dpkg_when_free() {
    local log=$1 deadline=$((SECONDS + DPKG_LOCK_WAIT))
    shift
    until dpkg "$@" >"$log" 2>&1; do
        grep -q 'locked by another process' "$log" && ((SECONDS < deadline)) || return 1
        sleep 2
    done
}

finish() {
    if [[ -n "$package_installed" ]]; then
        dpkg_when_free "$E2E_OUT/dpkg-remove.log" -r drumash || echo "e2e: could not remove drumash" >&2
    fi
    rm -rf "$elsewhere"
}
trap 'finish; stop_display; stop_pid "$checker_pid"' EXIT

case "$mode" in
tree)
    prefix="$elsewhere/prefix"
    cmake --install "$build" --prefix "$prefix" >"$E2E_OUT/install.log"
    launcher="$prefix/bin/drumash"
    # Only the game: the program, its launcher (in bin: the package's games
    # folder is not on a player's PATH), data, manual page, licence,
    # changelog, desktop entry and icons.
    unexpected=$(cd "$prefix" && find . -type f \
        ! -path './bin/drumash' ! -path './libexec/drumash/drumash' \
        ! -path './share/drumash/data/*' ! -path './share/applications/drumash.desktop' \
        ! -path './share/man/man6/drumash.6.gz' ! -path './share/doc/drumash/copyright' \
        ! -path './share/doc/drumash/changelog.gz' ! -path './share/icons/hicolor/*/apps/drumash.png')
    [[ -z "$unexpected" ]] || fail "installed files that are not the game's: $unexpected"
    for needed in ./libexec/drumash/drumash ./share/drumash/data/font ./share/drumash/data/image \
                  ./share/drumash/data/sound ./share/icons/hicolor/256x256/apps/drumash.png \
                  ./share/man/man6/drumash.6.gz ./share/doc/drumash/copyright; do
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
    for needed in 'Package: drumash' 'Maintainer: ' libsdl2-2.0-0 libsdl2-mixer-2.0-0 \
                  libsdl2-ttf-2.0-0 libenet7 'Description: '; do
        grep -qF -- "$needed" <<<"$fields" || fail "the package lacks '$needed' (see $E2E_OUT/deb-fields.txt)"
    done
    contents=$(dpkg-deb --contents "$deb")
    grep -q 'test_\|drumash-' <<<"$contents" && fail "the package holds tests or tools"
    # Debian keeps games' programs in /usr/games, and only there.
    grep -q ' \./usr/games/drumash$' <<<"$contents" || fail "the package has no /usr/games/drumash"
    grep -q ' \./usr/bin/' <<<"$contents" && fail "the package installs into /usr/bin"
    # What a Debian packager would check first; its informational notes are allowed.
    lintian --fail-on error,warning "$deb" >"$E2E_OUT/lintian.txt" 2>&1 \
        || fail "lintian finds errors or warnings: $(grep '^[EW]: ' "$E2E_OUT/lintian.txt" || cat "$E2E_OUT/lintian.txt")"
    say "lintian: no errors or warnings after $((SECONDS - started)) s"
    package_installed=yes
    dpkg_when_free "$E2E_OUT/install.log" -i "$deb" \
        || fail "the package did not install (see $E2E_OUT/install.log)"
    # A version raised without its changelog entry would ship last release's notes.
    version=$(dpkg-deb --field "$deb" Version)
    changelog_head=$(zcat /usr/share/doc/drumash/changelog.gz | head -n1)
    [[ "$changelog_head" == "drumash ($version) "* ]] \
        || fail "the changelog's newest entry is '$changelog_head', not version $version"
    # Images that leave manual pages out (dpkg path-exclude) cannot show it.
    if grep -qs '^path-exclude[= ]/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
        say "dpkg here leaves manual pages out: 'man drumash' not checked"
    else
        MANPAGER=cat MANWIDTH=80 man drumash >"$E2E_OUT/man.txt" 2>&1 \
            || fail "'man drumash' shows no page (see $E2E_OUT/man.txt)"
        grep -q 'two-player fighting game' "$E2E_OUT/man.txt" \
            || fail "'man drumash' does not show the game's page (see $E2E_OUT/man.txt)"
    fi
    launcher=/usr/games/drumash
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
