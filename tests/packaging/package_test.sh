#!/usr/bin/env bash
# The Debian package as a user gets it: made with CPack from the build, checked with lintian,
# unpacked into a scratch root, whose programs must find their data beside themselves.
#   package_test.sh BUILD_FOLDER SOURCE_FOLDER VERSION
set -euo pipefail
build=$1
source=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { printf 'package test: %s\n' "$*" >&2; exit 1; }

cd "$build"
cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$work/out/velkaro_${version}_amd64.deb"
[ -s "$deb" ] || fail "no package $deb"
lintian --fail-on error --no-tag-display-limit "$deb" 2>&1 | grep -v 'root privileges' || true
lintian --fail-on error "$deb" > /dev/null 2>&1 || fail "lintian reports errors"

# Names in any script need Noto's fonts; the desktop installs recommended packages.
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in fonts-noto-core fonts-noto-cjk qt6-translations-l10n; do
    [[ ", $recommends," == *", $package,"* ]] || fail "does not recommend $package: $recommends"
done

dpkg -x "$deb" "$work/root"
bin="$work/root/usr/bin"
share="$work/root/usr/share"
[ "$("$bin/velkaro-cli" --version)" = "velkaro-cli $version" ] || fail "velkaro-cli --version"
[ "$("$bin/velkaro" --version)" = "velkaro $version" ] || fail "velkaro --version"
info=$("$bin/velkaro-cli" info "$share/velkaro/Tellwyn.velk")
[ "$info" = '{"persons": 62, "format": "velk"}' ] || fail "info on the installed family: $info"
# The sample's facts come with it: a person's facts, not the record alone.
person=$("$bin/velkaro-cli" person "$share/velkaro/Tellwyn.velk" 17 --format json)
[[ "$person" == *'"facts_known": true'* ]] || fail "the installed family lacks its facts"
# The meshes it draws with are the installed ones, found from the program's own folder.
QT_QPA_PLATFORM=offscreen "$bin/velkaro-cli" render "$share/velkaro/Tellwyn.velk" \
    --type bloodline --start 17 --size 320x240 -o "$work/graph.png" || fail "render"
[ -s "$work/graph.png" ] || fail "render wrote no picture"
# Published pages carry the installed web viewer.
"$bin/velkaro-cli" publish "$share/velkaro/Tellwyn.velk" --type bloodline --start 17 \
    -o "$work/graph.html" > /dev/null || fail "publish"
grep -q "velkaro_load" "$work/graph.html" || fail "the published page lacks the viewer"

desktop-file-validate "$share/applications/velkaro.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$share/metainfo/com.quenvik.velkaro.metainfo.xml" \
    || fail "AppStream metadata"
for size in 16 32 48 64 128 256; do
    [ -s "$share/icons/hicolor/${size}x${size}/apps/velkaro.png" ] || fail "icon $size"
done
for page in velkaro velkaro-cli; do
    gzip -t "$share/man/man1/$page.1.gz" || fail "manual page $page"
done
python3 "$source/tests/packaging/check_man_pages.py" "$bin/velkaro-cli" \
    "$share/man/man1/velkaro-cli.1.gz" || fail "the manual page misses options"
bash -n "$share/bash-completion/completions/velkaro-cli" || fail "bash completion"
echo "package test: $(basename "$deb") passes lintian and works from a scratch root"
