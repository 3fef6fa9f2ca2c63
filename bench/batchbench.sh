#!/usr/bin/env bash
# tintreel-cli beside two floors that do no more than decode and encode the same photo as JPEG
# at quality 92:
# - libjpeg's own pipe, `djpeg photo.jpg | cjpeg -quality 92` (Debian's libjpeg-turbo-progs),
#   which overlaps decoding and encoding in two processes; for a batch of eight copies of the
#   photo, as many pipes at once as there are cores;
# - codecfloor, the files decoded with QImageReader and encoded with QImageWriter, as many at
#   once as there are cores.
# The tool writes the photo alone and the batch of eight, with no look and with a film look (film
# 7, contrast 1, saturation 2, the film's grain). Each comparison runs floor and tool in turn,
# pair after pair, after one warm-up pair of each; it prints the medians of both and of the
# pairs' ratios, with the lowest and highest ratio. Then the peak memory and system time of
# single runs (/usr/bin/time).
#
#   bench/batchbench.sh PHOTO.jpg [pairs] [build folder]
#
# `tools/tintreel.sh bench PHOTO.jpg [pairs]` installs what it needs (djpeg, cjpeg, bc and GNU
# time), builds, and runs it.
set -euo pipefail

photo=$(realpath "$1")
pairs=${2:-7}
build=$(realpath "${3:-$(dirname "$0")/../build}")
cli="$build/tools/cli/tintreel-cli"
floor="$build/bench/codecfloor"
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/out" "$work/floor" "$work/pipe"
for i in 1 2 3 4 5 6 7 8; do cp "$photo" "$work/in/photo$i.jpg"; done
inputs=("$work"/in/*.jpg)
pixels=$(python3 -c "import struct,sys
d=open(sys.argv[1],'rb').read(); i=2
while i < len(d):
    m=d[i+1]; n=d[i+2]*256+d[i+3]
    if m in (0xc0,0xc1,0xc2): print(struct.unpack('>H',d[i+7:i+9])[0]*struct.unpack('>H',d[i+5:i+7])[0]); break
    i+=2+n" "$photo")
look="--film 7 --contrast 1 --saturation 2 --grain film"

# Wall seconds of one run of a shell command line.
seconds() {
    local start end
    start=$(date +%s%N)
    sh -c "$1" > /dev/null 2>&1
    end=$(date +%s%N)
    echo "scale=6; ($end - $start) / 1000000000" | bc
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# floor and tool in turn, pair after pair; prints the medians and the ratios' median and range
compare() { # label floor-command tool-command
    local label=$1 f t i
    seconds "$2" > /dev/null
    seconds "$3" > /dev/null
    : > "$work/pairs"
    for ((i = 0; i < pairs; i++)); do
        f=$(seconds "$2")
        t=$(seconds "$3")
        echo "$f $t" >> "$work/pairs"
    done
    local mf mt
    mf=$(awk '{ print $1 }' "$work/pairs" | median)
    mt=$(awk '{ print $2 }' "$work/pairs" | median)
    awk '{ print $2 / $1 }' "$work/pairs" | sort -g > "$work/ratios"
    awk -v label="$label" -v f="$mf" -v t="$mt" -v m="$(median < "$work/ratios")" \
        -v lo="$(head -1 "$work/ratios")" -v hi="$(tail -1 "$work/ratios")" 'BEGIN {
        printf "%-44s floor %6.3f s  tool %6.3f s  %5.2f x floor (%.2f-%.2f)\n", label, f, t, m, lo, hi }'
}

pipe_one="djpeg $photo | cjpeg -quality 92 > $work/pipe/one.jpg"
pipe_batch="printf '%s\n' ${inputs[*]} | xargs -P $cores -I{} sh -c 'djpeg {} | cjpeg -quality 92 > $work/pipe/\$(basename {})'"
floor_one="$floor --quality 92 -o $work/floor/one.jpg $photo"
floor_batch="$floor --quality 92 -o $work/floor ${inputs[*]}"
tool_one="$cli --quality 92 $look $photo -o $work/out/one.jpg"
tool_one_plain="$cli --quality 92 --grain none $photo -o $work/out/one.jpg"
tool_batch="$cli --format jpg --quality 92 $look ${inputs[*]} -o $work/out"
tool_batch_plain="$cli --format jpg --quality 92 --grain none ${inputs[*]} -o $work/out"

echo "$pairs pairs each, $cores cores, $photo ($pixels pixels)"
echo "beside the djpeg | cjpeg pipe:"
compare "one photo, film look (goal 1.0 x)" "$pipe_one" "$tool_one"
compare "one photo, no look" "$pipe_one" "$tool_one_plain"
compare "batch of 8, film look, $cores pipes (goal 1.1 x)" "$pipe_batch" "$tool_batch"
compare "batch of 8, no look, $cores pipes at once" "$pipe_batch" "$tool_batch_plain"
echo "beside Qt's reader and writer (codecfloor):"
compare "one photo, film look" "$floor_one" "$tool_one"
compare "batch of 8, film look" "$floor_batch" "$tool_batch"

# peak memory and system time of one run
peak() { # label command...
    local label=$1
    shift
    local kilobytes system
    read -r kilobytes system < <(/usr/bin/time -f "%M %S" "$@" 2>&1 >/dev/null | tail -1)
    awk -v k="$kilobytes" -v p="$pixels" -v s="$system" -v label="$label" \
        'BEGIN { printf "%-44s peak %6.0f MB  %5.2f bytes per pixel of the photo, system time %.2f s\n", label, k / 1024, k * 1024 / p, s }'
}
# shellcheck disable=SC2086 # the look is several words
peak "batch of 8, film look" "$cli" --format jpg --quality 92 $look "${inputs[@]}" -o "$work/out"
# shellcheck disable=SC2086
peak "one photo, film look" "$cli" --quality 92 $look "$photo" -o "$work/out/one.jpg"
peak "djpeg alone (of the pipe)" djpeg -outfile /dev/null "$photo"
peak "codecfloor, batch of 8" $floor_batch
