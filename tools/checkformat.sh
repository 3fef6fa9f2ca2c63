#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the project differs from what clang-format
# makes of it. The version is pinned: another one formats some lines differently.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
formatter=${CLANG_FORMAT:-clang-format-14}

mapfile -t sources < <(find "$root" \( -path "$root/build*" -o -path "$root/.git" \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
unformatted=()
for source in "${sources[@]}"; do
    "$formatter" --style=file --dry-run --Werror "$source" >/dev/null 2>&1 \
        || unformatted+=("${source#"$root"/}")
done
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "Not formatted (run $formatter -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "${#sources[@]} source files formatted"
