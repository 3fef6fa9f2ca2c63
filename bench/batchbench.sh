#!/usr/bin/env bash
# tintreel-cli beside its floor, codecfloor (the same files decoded with QImageReader and encoded
# with QImageWriter, as many at once as there are cores, nothing else): a batch of eight copies
# of one photo and the photo alone, written as JPEG at quality 92, with no look and with a film
# look (film 7, contrast 1, saturation 2, the film's grain). Prints, for each, the mean wall
# time of both (hyperfine, alternating runs) and their ratio, then the peak memory of the batch
# and of one photo in bytes per pixel of the photo, with the run's system time (/usr/bin/time).
# Needs hyperfine.
#
#   bench/batchbench.sh PHOTO.jpg [runs] [build folder]
set -euo pipefail

photo=$(realpath "$1")
runs=${2:-5}
build=$(realpath "${3:-$(dirname "$0")/../build}")
cli="$build/tools/cli/tintreel-cli"
floor="$build/bench/codecfloor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/out" "$work/floor"
for i in 1 2 3 4 5 6 7 8; do cp "$photo" "$work/in/photo$i.jpg"; done
inputs=("$work"/in/*.jpg)
pixels=$(python3 -c "import struct,sys
d=open(sys.argv[1],'rb').read(); i=2
while i < len(d):
    m=d[i+1]; n=d[i+2]*256+d[i+3]
    if m in (0xc0,0xc1,0xc2): print(struct.unpack('>H',d[i+7:i+9])[0]*struct.unpack('>H',d[i+5:i+7])[0]); break
    i+=2+n" "$photo")
look=(--film 7 --contrast 1 --saturation 2 --grain film)

# mean wall seconds of a floor command and a tool command, the same number of runs each
compare() { # label floor-command tool-command
    local label=$1
    hyperfine --warmup 1 --runs "$runs" -N --export-csv "$work/t.csv" "$2" "$3" > /dev/null
    awk -F, -v label="$label" 'NR == 2 { f = $(NF - 6) } NR == 3 { t = $(NF - 6) }
        END { printf "%-34s floor %6.3f s  tool %6.3f s  %5.2f x floor\n", label, f, t, t / f }' \
        "$work/t.csv"
}

floor_batch="$floor --quality 92 -o $work/floor ${inputs[*]}"
floor_one="$floor --quality 92 -o $work/floor/one.jpg $photo"
compare "batch of 8, no look" "$floor_batch" \
    "$cli --format jpg --quality 92 --grain none ${inputs[*]} -o $work/out"
compare "batch of 8, film look" "$floor_batch" \
    "$cli --format jpg --quality 92 ${look[*]} ${inputs[*]} -o $work/out"
compare "one photo, no look" "$floor_one" "$cli --quality 92 --grain none $photo -o $work/out/one.jpg"
compare "one photo, film look" "$floor_one" "$cli --quality 92 ${look[*]} $photo -o $work/out/one.jpg"

# peak memory and system time of one run
peak() { # label command...
    local label=$1
    shift
    local kilobytes system
    read -r kilobytes system < <(/usr/bin/time -f "%M %S" "$@" 2>&1 >/dev/null | tail -1)
    awk -v k="$kilobytes" -v p="$pixels" -v s="$system" -v label="$label" \
        'BEGIN { printf "%-34s peak %6.0f MB  %5.2f bytes per pixel of the photo, system time %.2f s\n", label, k / 1024, k * 1024 / p, s }'
}
peak "batch of 8, film look" "$cli" --format jpg --quality 92 "${look[@]}" "${inputs[@]}" -o "$work/out"
peak "one photo, film look" "$cli" --quality 92 "${look[@]}" "$photo" -o "$work/out/one.jpg"
peak "floor, batch of 8" $floor_batch
