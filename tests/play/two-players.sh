#!/usr/bin/env bash
# Two players of ./play, each with its real game in an offscreen window: the sample server that the first started stays
# while the second plays after the first window has closed, and ends with the last window.
#   tests/play/two-players.sh SOURCE_FOLDER
# It runs in namespaces of its own: port 47100 and the build/play folder of ./play are its own, so neither another
# test nor a player's game is touched, and whatever it leaves running ends with it.
set -euo pipefail
root=$(realpath "$1")

if [[ ${2-} != --inside ]]; then
    unshare --map-root-user --net --mount --pid --fork --mount-proc true 2>/dev/null || {
        echo "SKIPPED: this machine gives no namespaces to a user"
        exit 77
    }
    "$root/play" --build-only
    exec unshare --map-root-user --net --mount --pid --fork --mount-proc bash "$0" "$root" --inside
fi

ip link set lo up
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/build/play" "$work/state"
mount --bind "$work/state" "$root/build/play"
export XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
port=47100

failed() {
    echo "FAILED: $*"
    for player in A B; do
        [[ -f $work/$player.log ]] && sed "s/^/$player: /" "$work/$player.log"
    done
    exit 1
}

# until_true SECONDS WHAT COMMAND...: waits for the command to succeed.
until_true() {
    local seconds=$1 what=$2
    local deadline=$((SECONDS + seconds))
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || failed "no $what within $seconds s"
        sleep 0.1
    done
}

answers() { (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
said() { grep --quiet --line-regexp --fixed-strings "$2" "$work/$1.log"; }
ended() { ! kill -0 "$1" 2>/dev/null; }
game_of() { pgrep --parent "$1" --exact tavik; }
# The game prints each reply's id; an empty one, id 0, is the end of the connection, which shows "Connection lost".
connection_lost() { grep --quiet '^msg = 0$' "$work/$1.log"; }

# play NAME: a player's ./play, on until its game has had a reply from the server; its pid is in $played.
play() {
    "$root/play" --user-dir "$work/$1" >"$work/$1.log" 2>&1 &
    played=$!
    until_true 120 "reply to the game of $1" grep --quiet '^msg = [1-9]' "$work/$1.log"
}

play A
first=$played
said A "==> Starting the sample server" || failed "the first did not start the server"
play B
second=$played
said B "==> Joining the sample server that is already running" || failed "the second did not join the first's server"

kill -TERM "$(game_of "$first")"
until_true 60 "end of the first ./play" ended "$first"
answers || failed "the server went with the first window"
game_of "$second" >/dev/null || failed "the second game ended with the first"
! connection_lost B || failed "the second game lost its connection when the first window closed"

kill -TERM "$(game_of "$second")"
until_true 60 "end of the second ./play" ended "$second"
! answers || failed "the server still answers after the last window closed"
! pgrep --exact --runstates D,R,S,T,t tavik-server >/dev/null || failed "the server still runs after the last window closed"
! connection_lost B || failed "the second game lost its connection"
echo "the server stayed for the second player and ended with the last window"
