#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tintreel (installing whatever Debian packages are missing),
# builds it in build/, then runs it ("run") or the whole test suite ("test").
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

packages=(
    g++ make cmake pkg-config ccache
    qtbase5-dev qttools5-dev qttools5-dev-tools qt5-image-formats-plugins
    libraw-dev libexiv2-dev liblcms2-dev libpng-dev libjpeg-dev libtiff-dev zlib1g-dev
    fonts-dejavu-core clang-format-14
    qttranslations5-l10n desktop-file-utils appstream
)

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
}

build_project() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" --parallel "$(nproc)"
}

run_program() {
    # Photos given after "run" are opened at once, as from a file manager.
    exec "$build/app/tintreel" "$@"
}

run_tests() {
    cd "$build"
    ctest --output-on-failure --parallel "$(nproc)"
}

case "${1:-}" in
run)
    shift
    install_missing_packages
    build_project
    run_program "$@"
    ;;
test)
    install_missing_packages
    build_project
    run_tests
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
