# Shared by the scripts in this folder: installing packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages that packages.txt lists for the given purposes.
packages_for() {
    local purpose
    for purpose in "$@"; do
        sed -n "s/^$purpose //p" "$root/scripts/packages.txt"
    done
}

# Installs whichever packages of the given purposes are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install what these Debian packages hold, then build with" >&2
        echo "'cmake --preset release && cmake --build build':" $(packages_for "$@") >&2
        exit 1
    fi

    local package missing=()
    for package in $(packages_for "$@"); do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Prints the build folder of a preset.
build_dir() {
    if [[ $1 == release ]]; then echo "$root/build"; else echo "$root/build/$1"; fi
}

# build PRESET TESTS [TARGET...]: configures with the tests ON or OFF and builds.
build() {
    local preset=$1 tests=$2
    shift 2
    cmake -S "$root" --preset "$preset" -DZORVADIN_TESTS="$tests" --log-level=WARNING >/dev/null
    cmake --build "$(build_dir "$preset")" --target "${@:-all}" >&2
}

# Runs a command on a virtual display of its own, without a sound card.
headless_prefix=(env SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp -noreset')
headless() {
    "${headless_prefix[@]}" "$@"
}

# Prints the C++ files of the project.
cpp_files() {
    find "$root"/{src,tests,bench,fuzz,tools,cmake} -name '*.h' -o -name '*.cpp'
}
