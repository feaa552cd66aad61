# shellcheck shell=bash
# Shared by ./play and ./test, which set $root to the checkout.
# PRESET picks another preset of CMakePresets.json, such as debug or sanitize.
: "${root:?}"
preset=${PRESET:-release}
build=$root/build
[ "$preset" = release ] || build=$root/build-$preset

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    grep -vE '^(#|$)' "$root/packages.txt" | grep -vxFf <(echo "$installed") || true
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt-get: see that it has what packages.txt lists." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Install those packages as root, then try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2 || echo "The package lists could not all be updated; trying anyway." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

# One compiler for each core, but no more than the free memory holds at about 700 MB each.
build_jobs() {
    awk -v cores="$(nproc)" '/^MemAvailable/ { n = int($2 / 700000); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo
}

# Builds the named targets, or everything. It talks on standard error, and leaves standard output to the game.
prepare() {
    install_packages
    [ -f "$build/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" -- "$@" >&2
}
