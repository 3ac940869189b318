#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed programs as a user would:
# velcli answers and prints a return, velmain keeps its sets in the user's data folder and writes
# nothing beside the installed programs, velupd leaves updating to the package manager.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
velmain_pid=""
cleanup() {
    [ -n "$velmain_pid" ] && kill "$velmain_pid" 2>/dev/null || true
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stage=$work/stage
cmake --install "$build" --prefix "$stage" >/dev/null
programs=$stage/libexec/velunor2006
chmod -R a-w "$stage"

"$stage/bin/velcli" --version | grep -q '^velcli (Velunor 2006) [0-9]' || fail "velcli --version"
"$stage/bin/velcli" --help | grep -q '^Użycie:' || fail "velcli --help"
"$stage/bin/velcli" pdf "$source/docs/przyklad-pit37.ip6" "$work/pit37.pdf"
[ "$(head -c 5 "$work/pit37.pdf")" = "%PDF-" ] || fail "velcli pdf wrote no PDF"

mkdir "$work/cwd" && chmod 555 "$work/cwd"
(cd "$work/cwd" && exec env XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    QT_QPA_PLATFORM=offscreen "$stage/bin/velunor2006") &
velmain_pid=$!
for _ in $(seq 1 300); do
    [ -d "$work/data/velunor2006/SAVE" ] && break
    kill -0 "$velmain_pid" 2>/dev/null || fail "velmain ended at start"
    sleep 0.1
done
[ -d "$work/data/velunor2006/SAVE" ] || fail "velmain made no SAVE folder in XDG_DATA_HOME"
[ "$(stat -c %a "$work/data/velunor2006/SAVE")" = 700 ] || fail "SAVE folder is not 0700"
kill -0 "$velmain_pid" 2>/dev/null || fail "velmain ended"
kill "$velmain_pid"
velmain_pid=""
[ ! -e "$programs/SAVE" ] || fail "velmain wrote beside the installed programs"

set +e
notice=$("$programs/velupd" --console 2>&1)
code=$?
set -e
[ "$code" = 1 ] || fail "velupd --console on an installed copy ended with $code"
grep -q 'menedżer pakietów' <<<"$notice" || fail "velupd did not name the package manager"
echo "installed copy: all checks passed"
