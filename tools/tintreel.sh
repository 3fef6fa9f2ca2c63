#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tintreel (installing whatever Debian packages are missing),
# builds it in build/, then runs it ("run") or the whole test suite ("test"). Two further checks
# run in build trees of their own:
# - "sanitize" builds the suite with the address, leak and undefined-behaviour sanitizers
#   (build-asan/) and runs it, then the tests of the engine, its controller, the film previews'
#   renderer and the banded JPEG road with the thread sanitizer (build-tsan/);
# - "fuzz [SECONDS [TARGET...]]" builds the fuzz targets with clang (build-fuzz/) and runs each
#   (or the TARGETs named) over its corpus with a fixed seed, for a fixed number of executions
#   (about a minute each: the smoke CI runs) or for SECONDS, then runs what it kept once more
#   with full leak checking;
# - "bench PHOTO [PAIRS]" sets tintreel-cli beside libjpeg's decode-and-encode pipe and Qt's
#   reader and writer on copies of PHOTO (bench/batchbench.sh).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

packages=(
    g++ make cmake pkg-config ccache
    qtbase5-dev qttools5-dev qttools5-dev-tools qt5-image-formats-plugins
    libraw-dev libexiv2-dev liblcms2-dev libpng-dev libjpeg-dev libtiff-dev zlib1g-dev
    libseccomp-dev
    fonts-dejavu-core fonts-noto-cjk clang-format-14
    qttranslations5-l10n desktop-file-utils appstream
    fiu-utils util-linux
)
# Only for "bench": libjpeg's djpeg and cjpeg, the floor the command-line tool is set beside, and
# GNU time for peak memory.
bench_packages=(libjpeg-turbo-progs time bc)
# Only for "fuzz": clang with libFuzzer and the sanitizer runtimes.
fuzz_packages=(clang-14 libclang-rt-14-dev)

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}" "$@"; do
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

run_sanitized_tests() {
    local tree="$root/build-asan"
    cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTREEL_SANITIZE=ON \
        -DTINTREEL_BUILD_BENCH=OFF
    cmake --build "$tree" --parallel "$(nproc)"
    (cd "$tree" && ctest --output-on-failure --parallel "$(nproc)")
    run_thread_sanitized_tests
}

# The threads of the engine, of its controller, of the film previews and of the banded JPEG road,
# under the thread sanitizer.
run_thread_sanitized_tests() {
    local tree="$root/build-tsan"
    local tests=(tst_iqenginecontroller tst_iqlooktilerenderer tst_iqfilmengine tst_filmrun
        tst_jpegbandroad)
    cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTREEL_TSAN=ON \
        -DTINTREEL_BUILD_BENCH=OFF
    cmake --build "$tree" --target "${tests[@]}" --parallel "$(nproc)"
    local pattern
    pattern="^($(IFS='|'; echo "${tests[*]}"))\$"
    (cd "$tree" && ctest --output-on-failure --parallel "$(nproc)" -R "$pattern")
}

# libFuzzer's limits per target: the picture reader's allocation limit is the pixel budget's
# picture in 32 bits (800 MB) with room for the reader's own buffers, so that an allocation the
# budget should have refused stops the run. The targets that reach LibRaw fuzz without leak
# checking (it needs slow stack unwinding to match the suppressions of LibRaw's own leaks); the
# replay after the run checks every input they kept.
fuzz_options() {
    case "$1" in
    handshake) echo "-max_len=4096" ;;
    rawplugin) echo "-max_len=200000 -detect_leaks=0" ;;
    pictureread) echo "-max_len=100000 -detect_leaks=0 -malloc_limit_mb=1100" ;;
    metadata) echo "-max_len=100000" ;;
    rawhelper) echo "-max_len=70000" ;;
    *) echo "" ;;
    esac
}

smoke_runs() {
    case "$1" in
    handshake) echo 1000000 ;;
    rawplugin) echo 20000 ;;
    pictureread) echo 10000 ;;
    metadata) echo 15000 ;;
    film) echo 2500 ;;
    rawhelper) echo 3000000 ;;
    *) echo 10000 ;;
    esac
}

# Fuzzes the named targets (all when none is named) for SECONDS each. What a target finds that
# reaches new code stays in build-fuzz/corpus/TARGET, so a later run goes on from there; the
# committed seeds in fuzz/corpus/ are only read.
run_fuzzers() {
    local seconds=$1
    shift
    local tree="$root/build-fuzz"
    CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTINTREEL_FUZZ=ON -DTINTREEL_BUILD_TESTS=OFF -DTINTREEL_BUILD_BENCH=OFF
    cmake --build "$tree" --target fuzz-targets --parallel "$(nproc)"
    export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
    export QT_QPA_PLATFORM=offscreen
    mkdir -p "$tree/artifacts"
    local names=("$@")
    if [ ${#names[@]} -eq 0 ]; then
        mapfile -t names < <(find "$root/fuzz/corpus" -mindepth 1 -maxdepth 1 -type d \
            -printf '%f\n' | sort)
    fi
    local name
    for name in "${names[@]}"; do
        fuzz_one "$tree" "$name" "$seconds"
    done
}

# A run that stopped at a report fuzz/TRIAGE.md keeps open in a third-party library (a frame of
# fuzz/known/TARGET/frames in its stack) is told and let pass: the library's fault is listed, and
# a new one must still fail the run.
stopped_at_known_report() {
    local name=$1 log=$2 frame
    local frames="$root/fuzz/known/$name/frames"
    [ -f "$frames" ] || return 1
    while IFS= read -r frame; do
        [ -n "$frame" ] && [[ $frame != \#* ]] || continue
        if grep -qF " in $frame" "$log"; then
            echo "   stopped at an open third-party report in $frame (fuzz/TRIAGE.md)"
            return 0
        fi
    done < "$frames"
    return 1
}

fuzz_one() {
    local tree=$1 name=$2 seconds=$3
    local fuzzer="$tree/fuzz/fuzz_$name" seeds="$root/fuzz/corpus/$name" grown="$tree/corpus/$name"
    [ -x "$fuzzer" ] && [ -d "$seeds" ] || { echo "no fuzz target $name" >&2; return 2; }
    mkdir -p "$grown"
    local options leaks=1
    options=$(fuzz_options "$name")
    # A long campaign goes on past a finding (each is kept in build-fuzz/artifacts), as a LibRaw
    # report would otherwise end it within minutes: TINTREEL_FUZZ_KEEP_GOING=1.
    local going=""
    [ -n "${TINTREEL_FUZZ_KEEP_GOING:-}" ] \
        && going="-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1"
    [[ $options == *-detect_leaks=0* ]] && leaks=0
    # Without SECONDS, a smoke of a fixed number of executions, about a minute each here: a slower
    # or faster machine fuzzes as much, not as long.
    local length="-max_total_time=$seconds"
    [ "$seconds" = smoke ] && length="-runs=$(smoke_runs "$name")"
    echo "== fuzz_$name: ${length#-}"
    local started=$SECONDS
    # shellcheck disable=SC2086
    ASAN_OPTIONS=detect_leaks=$leaks /usr/bin/time -f "   %U s user, %S s system, %M KB peak" \
        "$fuzzer" -seed=1 "$length" -timeout=25 -rss_limit_mb=3500 \
        -print_final_stats=1 -artifact_prefix="$tree/artifacts/" $options $going "$grown" "$seeds" \
        > "$tree/fuzz_$name.log" 2>&1 || stopped_at_known_report "$name" "$tree/fuzz_$name.log" \
        || { tail -60 "$tree/fuzz_$name.log"; return 1; }
    grep -E "^(Done |stat::number_of_executed_units| +[0-9.]+ s user)" "$tree/fuzz_$name.log"
    echo "   $((SECONDS - started)) s; replaying its $(find "$grown" "$seeds" -type f | wc -l)" \
        "inputs with leak checking"
    # shellcheck disable=SC2086
    find "$grown" "$seeds" -type f -print0 \
        | ASAN_OPTIONS=fast_unwind_on_malloc=0 xargs -0 -r -n 200 "$fuzzer" -runs=1 \
            ${options//-detect_leaks=0/} > "$tree/replay_$name.log" 2>&1 \
        || stopped_at_known_report "$name" "$tree/replay_$name.log" \
        || { tail -60 "$tree/replay_$name.log"; return 1; }
}

case "${1:-}" in
package)
    # The Debian package of the programs, the RAW helper and their files under /usr, in build/.
    install_missing_packages
    build_project
    (cd "$build" && cpack -G DEB)
    ;;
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
sanitize)
    install_missing_packages
    run_sanitized_tests
    ;;
bench)
    # tintreel-cli beside libjpeg's own decode-and-encode pipe: bench/batchbench.sh PHOTO [PAIRS].
    shift
    install_missing_packages "${bench_packages[@]}"
    build_project
    "$root/bench/batchbench.sh" "$@"
    ;;
fuzz)
    install_missing_packages "${fuzz_packages[@]}"
    shift
    run_fuzzers "${1:-smoke}" "${@:2}"
    ;;
*)
    echo "usage: $0 run|test|package|sanitize|bench PHOTO [PAIRS]|fuzz [SECONDS|smoke [TARGET...]]" >&2
    exit 2
    ;;
esac
