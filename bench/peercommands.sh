#!/usr/bin/env bash
# The colour-table step of two command-line image tools on the benchmark's 24 MP picture:
# whole-process time with the table minus the same process without it (decoding and encoding),
# means of hyperfine runs. Needs Debian's gmic, imagemagick and hyperfine.
set -euo pipefail

runs=${1:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The picture of filmbench, and an identity table of 17 nodes per axis (the cost does not depend
# on the values).
gmic -v -1 6000,4000,1,3,"c==0?x*255/w:c==1?y*255/h:(x*7+y*13)%256" -o picture.ppm,uchar
gmic -v -1 17,17,17,3,"c==0?x*255/16:c==1?y*255/16:z*255/16" -o table.cimg

mean_ms() { # command... -> mean wall time in ms
    hyperfine --warmup 1 --runs "$runs" -N --export-csv times.csv "$*" > /dev/null
    # Counted from the end: the command, first, may itself hold commas.
    awk -F, 'NR == 2 { printf "%.0f", $(NF - 6) * 1000 }' times.csv
}

gmic_base=$(mean_ms gmic -v -1 picture.ppm o out.ppm,uchar)
gmic_table=$(mean_ms gmic -v -1 picture.ppm table.cimg "map_clut[0]" "[1]" "rm[1]" o out.ppm,uchar)
magick_base=$(mean_ms /usr/bin/convert picture.ppm out.ppm)
magick_table=$(mean_ms /usr/bin/convert picture.ppm hald:8 -hald-clut out.ppm)

echo "gmic map_clut (17^3 table):        $((gmic_table - gmic_base)) ms (${gmic_table} - ${gmic_base})"
echo "ImageMagick -hald-clut (level 8):  $((magick_table - magick_base)) ms (${magick_table} - ${magick_base})"
