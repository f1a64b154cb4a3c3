# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the CI stages: the repository root, root rights for installs, and packages. The
# stages' own packages are listed in scripts/stage_packages.sh; the test command installs them.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

can_be_root() {
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages (name or name:arch) that are not installed yet, adding the foreign
# architectures they name. Without root and sudo it stops at once with the one line an
# administrator needs, rather than failing halfway.
ensure_packages() {
    local missing=() package arch
    for package in "$@"; do
        arch=${package#*:}
        if [ "$arch" != "$package" ] && [ "$arch" != "$(dpkg --print-architecture)" ] &&
            ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            can_be_root || { echo "Not root and no sudo: as root, run: dpkg --add-architecture $arch" >&2; exit 1; }
            as_root dpkg --add-architecture "$arch"
        fi
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        if ! can_be_root; then
            echo "Not root and no sudo: as root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        # Another install may hold apt's locks for a while: wait for it rather than fail.
        as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install \
            -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Every installed package with its version, one "name:arch version" a line, sorted: what a build
# compiles against. Written before the first compile and compared at the end of a test run.
installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package} ${Version}\n' |
        awk '$1 ~ /^.i/ { print $2, $3 }' | LC_ALL=C sort
}

# Names every package installed, removed or upgraded between two lists of "name version" lines,
# each sorted, one a line; prints nothing when both hold the same.
versions_moved() {
    LC_ALL=C join -a 1 -a 2 -e - -o 0,1.2,2.2 "$1" "$2" |
        awk '$2 == "-" { print "installed: " $1 " " $3; next }
             $3 == "-" { print "removed: " $1 " " $2; next }
             $2 != $3 { print "changed: " $1 " " $2 " -> " $3 }'
}

# Names every package installed, removed or upgraded since the list in the given file (as
# installed_packages writes it).
packages_moved_since() {
    versions_moved "$1" <(installed_packages)
}

# A release's record of what its builds used (as Debian's .buildinfo does): the version's line,
# then "kind/package version" a line, sorted, from each build folder's built-with record. The
# arguments: the version, then the native, Windows and web build folders.
buildinfo() {
    local version=$1 kind
    shift
    echo "# Ferrowid $version: the packages its builds used, as kind/package version"
    for kind in native windows web; do
        sed "s|^|$kind/|" "$1/built-with"
        shift
    done | LC_ALL=C sort
}

# The packages whose files go into a build's bytes, by kind of build: compilers, the C and C++
# libraries, the libraries linked in, and the tools that generate, pack and compress. A toolkit's
# key stands for the sources it was built from.
declare -A build_packages=(
    [native]="gcc-12 g++-12 cpp-12 binutils libc6-dev libgcc-12-dev libstdc++-12-dev linux-libc-dev
              qt6-base-dev qt6-base-dev-tools libjpeg62-turbo-dev libfontconfig-dev libfreetype-dev
              libgl-dev libxcb1-dev cmake ninja-build pkg-config dpkg-dev fonts-liberation2"
    [windows]="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               mingw-w64-x86-64-dev qt6-base-dev-tools cmake ninja-build nsis zip
               strip-nondeterminism"
    [web]="emscripten nodejs cmake ninja-build python3-fonttools python3-brotli fonts-liberation2
           node-jsdom zip strip-nondeterminism"
)

# The versions of one kind's build packages, "name version" a line, sorted; the Windows and web
# builds add their toolkit's key.
build_package_versions() {
    local kind=$1 package version
    {
        for package in ${build_packages[$kind]}; do
            version=$(dpkg-query -W -f='${db:Status-Abbrev}${Version}' "$package" 2>/dev/null) || true
            [[ $version == ?i* ]] && version=${version:3} || version=none
            echo "$package $version"
        done
        if [ "$kind" != native ]; then
            echo "$kind-toolkit $(bash "$root/scripts/$kind/toolkit.sh" --key | tail -n 1)"
        fi
    } | LC_ALL=C sort
}

# Builds in a build folder (the kind of build, the folder, then cmake --build's arguments)
# against the packages installed now, and records their versions in the folder's built-with
# file. A package upgrade brings headers and libraries with their older file times, so Ninja
# would keep objects made against the old ones: where the folder was built against other
# versions, or unknown ones, it says which moved and builds from clean.
build_against_installed() {
    local kind=$1 dir=$2
    shift 2
    local record=$dir/built-with now moved
    now=$(build_package_versions "$kind")
    if [ -f "$record" ]; then
        moved=$(versions_moved "$record" <(echo "$now"))
        if [ -n "$moved" ]; then
            echo "$dir was built against other packages; it is built again from clean:" >&2
            echo "$moved" >&2
            cmake --build "$dir" --target clean >/dev/null || return
        fi
    elif [ -f "$dir/.ninja_log" ]; then
        echo "$dir holds a build against unknown packages; it is built again from clean" >&2
        cmake --build "$dir" --target clean >/dev/null || return
    fi
    rm -f "$record"
    # Called in a condition, the function runs without errexit: a failed build must still stop it.
    cmake --build "$dir" "$@" || return
    echo "$now" >"$record"
}

# A package's version as dpkg-query's field (Version or source:Version) gives it: the installed
# package's, or else the one apt would install, so that a toolkit's key is known before its
# packages are installed and asking for it installs nothing.
package_version() {
    local field=$1 package=$2 record version source_version
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        dpkg-query -W -f="\${$field}" "$package"
        return
    fi
    record=$(apt-cache show --no-all-versions "$package" 2>/dev/null) || true
    version=$(sed -n 's/^Version: //p' <<<"$record" | head -n 1)
    if [ -z "$version" ]; then
        echo "apt knows no package $package" >&2
        return 1
    fi
    if [ "$field" = source:Version ]; then
        source_version=$(sed -n 's/^Source: [^ ]* (\(.*\))$/\1/p' <<<"$record" | head -n 1)
        version=${source_version:-$version}
    fi
    echo "$version"
}

# The toolkit scripts' shared steps (scripts/windows/toolkit.sh, scripts/web/toolkit.sh): each
# builds once into <cache>/<key>, the key a hash of everything that shapes the toolkit, and its
# packages are those of its stage in scripts/stage_packages.sh.

# The key of the given lines, the name the prefix and a cache of it go by.
toolkit_key() {
    printf '%s\n' "$@" | sha256sum | cut -c1-16
}

# Sets prefix, work and log for the toolkit of the key. With --key, prints the key and ends the
# script. When the toolkit is complete, prints its prefix and ends the script; with --cached,
# ends the script with a failure when it is not. Otherwise it makes Debian's source packages
# available, which come from the same archive as the binary ones, and returns holding the key's
# lock, so that one build runs at a time; whoever waited for the lock finds the toolkit complete.
claim_toolkit() {
    local what=$1 cache=$2 key=$3 mode=$4
    if [ "$mode" = --key ]; then
        echo "$key"
        exit 0
    fi
    prefix=$cache/$key
    work=$cache/work-$key
    log=$cache/$key.log
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    elif [ "$mode" = --cached ]; then
        exit 1
    fi

    if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
        sed -n '/^Types: deb$/,/^$/{s/^Types: deb$/Types: deb-src/;p}' \
            /etc/apt/sources.list.d/debian.sources |
            as_root tee /etc/apt/sources.list.d/ferrowid-deb-src.sources >/dev/null
        as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
    fi

    mkdir -p "$cache"
    exec 9>"$cache/$key.lock"
    if ! flock -n 9; then
        echo "Waiting for the $what that is being built (log: $cache/$key.log)" >&2
        flock 9
    fi
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
}

# Runs the toolkit's build function (in a subshell), timed, with its output added to the log;
# then marks the prefix complete, removes the work folder and prints the prefix. On a failure it
# shows the log's end and ends the script.
build_toolkit() {
    local what=$1 build=$2
    echo "Building the $what into $prefix (log: $log)" >&2
    export TIMEFORMAT='CPU seconds: user %U, system %S; wall %R s'
    if ! { time ("$build") >>"$log" 2>&1; } 2>>"$log"; then
        tail -n 30 "$log" >&2
        echo "The $what failed to build; the whole log is $log" >&2
        exit 1
    fi
    tail -n 1 "$log" >&2
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$prefix"
}

# Configures and builds one build directory of calc and its tests with the given options; the
# tests need no heavy optimisation, and -O1 compiles in about half the time of -O3.
build_calc_tests() {
    local dir=$1
    shift
    cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE=-O1 -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
        -DFERROWID_GUI=OFF -DBUILD_TESTING=ON -DFERROWID_BENCH=OFF "$@" >/dev/null
    cmake --build "$root/$dir"
}

# The time every packed file carries, so that the same commit gives the same bytes: the last
# commit's time in a git checkout, otherwise (an unpacked source tarball) the newest changelog
# entry's date.
source_date_epoch() {
    if [ -e "$root/.git" ]; then
        git -C "$root" log -1 --format=%ct
    else
        date -d "$(sed -n 's/^ -- .*>  //p' "$root/CHANGELOG" | head -n 1)" +%s
    fi
}
