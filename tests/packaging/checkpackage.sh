#!/usr/bin/env bash
# Builds the Debian package from the build tree into a folder of its own and checks what an
# installation would get: the files under /usr, the RAW helper where the programs look for it,
# and the control fields. Skips (77) where dpkg-deb or cpack is missing.
set -euo pipefail
build=$1
command -v dpkg-deb > /dev/null && command -v cpack > /dev/null || exit 77
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=$(find "$out" -maxdepth 1 -name 'tintreel_*_amd64.deb' | head -1)
[ -n "$deb" ] || { echo "no tintreel_*_amd64.deb"; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
fail=0
for expected in /usr/bin/tintreel /usr/bin/tintreel-cli /usr/libexec/tintreel/tintreel-raw \
    /usr/share/applications/com.velmora.Tintreel.desktop \
    /usr/share/metainfo/com.velmora.Tintreel.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/com.velmora.Tintreel.svg \
    /usr/share/icons/hicolor/256x256/apps/com.velmora.Tintreel.png \
    /usr/share/tintreel/help/guide.html /usr/share/tintreel/help/de/guide.html \
    /usr/share/tintreel/help/zh_TW/faq.html /usr/share/tintreel/help/images/jp/batch.jpg \
    /usr/share/doc/tintreel/copyright \
    /usr/share/doc/tintreel/changelog.gz /usr/share/man/man1/tintreel-cli.1.gz; do
    grep -qxF "$expected" <<< "$files" || { echo "missing: $expected"; fail=1; }
done
# Nothing outside /usr, and none of the test pictures (tests/data).
if grep -v '^/usr' <<< "$files" | grep -qv '^/$'; then
    echo "outside /usr:"; grep -v '^/usr' <<< "$files" | grep -v '^/$'; fail=1
fi
tests=$(cd "$(dirname "$0")/../data" && ls)
while IFS= read -r picture; do
    if grep -q "/$picture\$" <<< "$files"; then
        echo "a test picture ships: $picture"; fail=1
    fi
done <<< "$tests"

[ "$(dpkg-deb -f "$deb" Package)" = tintreel ] || { echo "Package field"; fail=1; }
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || { echo "Architecture field"; fail=1; }
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libraw20 libseccomp2 libqt5widgets5 qt5-image-formats-plugins \
    qttranslations5-l10n fonts-noto-cjk; do
    grep -q "$dependency" <<< "$depends" || { echo "Depends lacks $dependency: $depends"; fail=1; }
done
exit $fail
