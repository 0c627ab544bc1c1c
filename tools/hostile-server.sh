#!/usr/bin/env bash
# Records the real replies that the journeys receive, then spoils each on the screen that asked for it, and others'
# replies after it, and those of tests/stress/unasked-replies. tests/stress/HostileServer.h has the details.
#   tools/hostile-server.sh [REPLIES_AT_LEAST [SECONDS_AT_MOST]]
# The seconds are those of the spoiling, counted from the end of the recording, which takes as long as the tests do.
# The run fails when it spoilt no reply or attacked no recorded id, whatever the reason.
# TAVIK_JOBS sets how many tests run at once; it is the number of cores unless set.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
total=${1:-200000}
seconds=${2:-1200}
work=$PWD/build/check/hostile
jobs=${TAVIK_JOBS:-$(nproc)}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
started=$(date +%s)
TAVIK_RECORD=$work/seen ctest --preset check --parallel "$jobs" --exclude-regex '^(Short|Long)/' >"$work/record.log" || true
# A disabled test runs only as the second half of another, so it cannot be attacked alone.
shopt -s nullglob
seen=("$work"/seen.*)
shopt -u nullglob
((${#seen[@]} > 0)) || fail "the recording recorded no reply (see $work/record.log)"
sort -k1,1n -k2,2 "${seen[@]}" | awk '$1 >= 1000 && $2 !~ /DISABLED_/ && !seen[$1]++' >"$work/replies"
ids=$(wc -l <"$work/replies")
((ids > 0)) || fail "the recording saw no reply that can be attacked (see $work/record.log)"
recorded=$(date +%s)
echo "recorded $ids ids in $((recorded - started)) s; spoiling for $seconds s at most"
deadline=$((recorded + seconds))
each=$((total / ids + 1))
# The replies that no screen asks for come among the others, in their real form.
awk 'NR == FNR { seen[$1]; next } /^[0-9]/ && !($1 in seen)' "$work/replies" tests/stress/unasked-replies >"$work/unasked"
cat "$work/replies" "$work/unasked" >"$work/pool"

attack() {
    local order="$1 $each $work/pool $round"
    (($(date +%s) < deadline)) || return 0
    TAVIK_HOSTILE=$order timeout 900 build/check/bin/tavik-tests --gtest_filter="$2" >"$work/$1.$round.log" 2>&1 && return
    echo "FAILED: TAVIK_HOSTILE='$order' build/check/bin/tavik-tests --gtest_filter=$2 (see $work/$1.$round.log)"
    return 1
}
export -f attack
export work each deadline

logs() { find "$work" -maxdepth 1 -name '[0-9]*.log' -exec "$@" {} + || true; }
delivered() { logs cat | awk '/^delivered / { n += $2 } END { print n + 0 }'; }

# An attack ends early when the game does, so further rounds, each spoiling in other ways, make up the total.
status=0
for ((round = 0; $(delivered) < total && $(date +%s) < deadline; ++round)); do
    export round
    cut -d' ' -f1,2 "$work/replies" | xargs -L 1 -P "$jobs" bash -c 'attack "$@"' attack || status=1
done
attacked=$(logs grep -l '^delivered ' | sed 's|.*/||; s|\..*||' | sort -u | wc -l)
spoilt=$(delivered)
echo "$spoilt spoilt replies in $round rounds and $(($(date +%s) - recorded)) s, from $attacked of $ids recorded ids," \
    "with $(wc -l <"$work/unasked") unasked ids among them"
((spoilt > 0)) || fail "no reply was spoilt in $seconds s"
((attacked > 0)) || fail "no recorded id was attacked in $seconds s"
exit $status
