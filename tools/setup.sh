# Shared by ./play, ./test and the tools, which source it from the repository's root.

is_installed() {
    [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# install_missing_packages [all]: installs what is missing from packages.txt, its last section only with "all".
# Without apt it can only say what is needed.
install_missing_packages() {
    local packages package missing=() as_root=() cut='/^# On demand/,$d'
    [ "${1:-}" != all ] || cut=
    mapfile -t packages < <(sed -e "$cut" -e '/^#/d' -e '/^$/d' packages.txt)
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Pupcast needs your system's counterparts of these packages:"
        printf '    %s\n' "${packages[@]}"
        return
    fi

    for package in "${packages[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || echo "Some package lists could not be fetched; trying with what there is." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]: configures on first use, then builds the target, or everything.
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${3:-all}"
}
