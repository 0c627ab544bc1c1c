#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over its own sources, with the compile commands of the check build.
# A header is checked through the sources that include it.
#   tools/tidy.sh            every source: about 25 minutes on three cores (TIDY_JOBS, all of them by default)
#   tools/tidy.sh --changed  the sources that differ from main, committed or not, and those named like a changed header
#   tools/tidy.sh FILE...    these sources
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
work=build/check/tidy
command -v run-clang-tidy >/dev/null || { echo "tidy.sh: install clang-tidy" >&2; exit 1; }
[[ -f build/check/compile_commands.json ]] || { echo "tidy.sh: build the check preset first" >&2; exit 1; }

sources=("$@")
if [[ ${1-} == --changed ]]; then
    base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
    mapfile -t sources < <(
        { git diff --name-only "$base" && git ls-files --others --exclude-standard; } |
            grep -E '^(Classes|engine|host|sample|tools|tests)/.*\.(h|cpp)$' | sed 's/\.h$/.cpp/' | sort -u |
            while read -r file; do [[ -f $file ]] && echo "$file"; done
    )
    if ((${#sources[@]} == 0)); then
        echo "No changed sources to check"
        exit 0
    fi
fi

# clang cannot read the precompiled headers of g++: each source includes a copy of the header's text instead.
mkdir -p "$work"
python3 - "$PWD" "$work" <<'PYTHON'
import json, pathlib, shlex, shutil, sys

root, work = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]).resolve()
own = tuple(str(root / folder) + "/" for folder in ("Classes", "engine", "host", "sample", "tools", "tests"))
units = []
for unit in json.loads((root / "build/check/compile_commands.json").read_text()):
    if not unit["file"].startswith(own):
        continue
    words, kept = shlex.split(unit["command"]), []
    while words:
        word = words.pop(0)
        if word == "-include" and words[0].endswith("cmake_pch.hxx"):
            header = pathlib.Path(words.pop(0))
            copy = work / (header.parent.name + ".hxx")
            shutil.copyfile(header, copy)
            kept += ["-include", str(copy)]
        elif word == "-Winvalid-pch" or word.startswith("-fsanitize"):
            continue
        else:
            kept.append(word)
    units.append({**unit, "command": shlex.join(kept)})
(work / "compile_commands.json").write_text(json.dumps(units, indent=1))
PYTHON

# Only the findings are shown: not the command of each source, nor the count of what the filter kept out, nor what the
# analyzer finds inside the system's headers (google-benchmark's registration is taken for a leak).
patterns=()
for source in "${sources[@]}"; do
    patterns+=("^$(realpath "$source")\$")
done
# clang gives up on a constant expression far sooner than g++ does: give it g++'s limit.
# It fails when it shows a finding.
{ run-clang-tidy -p "$work" -j "${TIDY_JOBS:-$(nproc)}" -quiet -extra-arg=-fconstexpr-steps=33554432 "${patterns[@]:-.}" 2>&1 || true; } |
    { grep -Ev '^(clang-tidy-[0-9]+ |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$)' || true; } |
    awk 'BEGIN { shown = 1 } { plain = $0; gsub(/\033\[[0-9;]*m/, "", plain) }
         plain ~ /^[^ ]+:[0-9]+:[0-9]+: (error|warning): / { shown = plain !~ /^\/usr\//; found = found || shown }
         shown != 0
         END { exit found }'

