# Shared by ./play and ./run-tests: installs missing packages and builds a preset. Meant to be sourced.

# Prints the packages needed for playing, or with "all" those for testing too.
listed_packages() {
    local last='/^# tests/'
    [ "$1" != all ] || last='$'
    sed -n "1,${last}p" tools/packages.txt | grep -v -e '^#' -e '^$'
}

install_packages() {
    local wanted missing
    wanted=$(listed_packages "$1")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -z "${KELTRA_SKIP_PACKAGES:-}" ] || return 0
        echo "Keltra sets itself up on Debian 12 only. On this system, install the equivalents of the" >&2
        echo "packages in tools/packages.txt and run the command again with KELTRA_SKIP_PACKAGES=1." >&2
        exit 1
    fi

    # shellcheck disable=SC2086
    missing=$(comm -23 <(sort <<<"$wanted") <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] && [ -z "${KELTRA_SKIP_PACKAGES:-}" ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root:" $missing >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing:" $missing
    # shellcheck disable=SC2086
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing || {
        echo "Could not install the packages of tools/packages.txt, which are those of Debian 12." >&2
        exit 1
    }
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build "$folder" --parallel "${KELTRA_JOBS:-$(nproc)}" ${1:+--target "$@"}
}
