# Shared by ./run and ./test, which set $root to the project's folder.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt if the build fails." >&2
        return
    fi
    local package missing=() as_root=() log=$root/build/packages.log
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    mkdir -p "$root/build"
    echo "Installing ${missing[*]} (apt-get writes to build/packages.log)" >&2
    ((EUID == 0)) || as_root=(sudo)
    # sudo asks for the password on the terminal, not on the redirected output.
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    } >"$log" 2>&1; then
        tail -n 15 "$log" >&2
        echo "apt-get could not install them; all it said is in $log" >&2
        return 1
    fi
}

# What a failed configuration names when something is missing (a CMake package or module, a pkg-config module, a file
# or a program), and the Debian package that brings it.
debian_packages='
CMAKE_CXX_COMPILER g++
Ninja ninja-build
PkgConfig pkg-config
fmt libfmt-dev
GTest libgtest-dev
GMock libgmock-dev
benchmark libbenchmark-dev
sdl2 libsdl2-dev
egl libegl-dev
glesv2 libgles-dev
bullet-float64 libbullet-dev
openal libopenal-dev
freetype2 libfreetype-dev
stb libstb-dev
cairo libcairo2-dev
fontconfig libfontconfig-dev
RECAST_INCLUDE librecast-dev
'

# name_missing_packages < CMAKE-OUTPUT: prints a line "Missing: ..." for each thing that the output says is missing,
# with the Debian package that brings it.
name_missing_packages() {
    local name package
    sed -nE -e "s/.*No package '([^']+)' found.*/\1/p" -e "s/.*Package '([^']+)', required by .*not found.*/\1/p" \
        -e 's/.*provided by "([^"]+)".*/\1/p' \
        -e 's/.*Could NOT find ([A-Za-z0-9_]+).*/\1/p' -e 's/.*Could not find ([A-Za-z0-9_]+) using.*/\1/p' \
        -e 's/.*build program corresponding to "(Ninja)".*/\1/p' -e 's/.*No (CMAKE_CXX_COMPILER) could be found.*/\1/p' |
        sort -u | while read -r name; do
            package=$(awk -v name="$name" '$1 == name { print $2 }' <<<"$debian_packages")
            if [[ ! $package ]]; then
                echo "Missing: $name, which no Debian package is known for"
            elif grep -qx "$package" <(sed 's/#.*//; s/[[:space:]]//g' "$root/packages.txt"); then
                echo "Missing: $name, which the Debian package $package brings"
            else
                echo "Missing: $name, which the Debian package $package brings (not in packages.txt)"
            fi
        done
}

# build PRESET [TARGET...]
build() (
    cd "$root"
    if [[ ! -f build/$1/build.ninja ]] && ! log=$(cmake --preset "$1" 2>&1); then
        echo "$log" >&2
        name_missing_packages <<<"$log" >&2
        exit 1
    fi
    ninja -C "build/$1" -j "$(nproc)" "${@:2}"
)
