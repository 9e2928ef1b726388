# What ./play and ./check share: installing the packages the game needs and building it. Sourced, not run.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs, through apt, the packages of scripts/packages.txt that this machine lacks.
install_missing() {
    local wanted missing=()
    wanted=$(grep -v -e '^#' -e '^$' "$root/scripts/packages.txt")
    if ! command -v dpkg-query >/dev/null; then
        echo "This machine has no apt. Install these packages, or their counterparts, and run again:" >&2
        echo "$wanted" | tr '\n' ' ' >&2
        echo >&2
        return 1
    fi
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing what the game needs: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# Configures a preset on first use and brings its build up to date, showing progress.
build() {
    local preset=$1
    shift
    if [ ! -f "$root/build/$preset/build.ninja" ]; then
        echo "Configuring the $preset build"
        (cd "$root" && cmake --preset "$preset" >/dev/null)
    fi
    (cd "$root" && cmake --build --preset "$preset" "$@")
}
