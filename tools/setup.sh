# What ./play and ./check share. They source it from the repository's root.

step() { printf '==> %s\n' "$*"; }

fail() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

# install_packages play|check
install_packages() {
    local last='^\[check\]' package wanted missing=()
    [[ $1 == check ]] && last='^\[end\]'
    mapfile -t wanted < <(sed -n "/$last/q; /^[a-z]/p" packages.txt)

    if ! command -v apt-get >/dev/null; then
        command -v cmake >/dev/null && command -v ninja >/dev/null && pkg-config --exists sdl2 pangocairo && return
        fail "install your system's equivalents of these Debian packages: ${wanted[*]}"
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    step "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    mkdir -p "$folder"
    (
        # Two runs at once must not build in one folder.
        flock 9
        [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
        cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
    ) 9>"$folder/.lock"
}
