# Shared by ./play, ./test and .ci/run, which source it from the repository's root.

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format clang-tidy git
    libbox2d-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libsdl2-dev libopenal-dev
    libavformat-dev libavcodec-dev libswresample-dev libpng-dev libturbojpeg0-dev libfreetype-dev libfontconfig-dev
    libplist-dev nlohmann-json3-dev locales libglm-dev libfmt-dev libcli11-dev default-jdk-headless
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool xdg-utils
    python3 python3-numpy python3-pil librsvg2-bin flite ffmpeg ca-certificates
    fonts-comic-neue fonts-dejavu-core fonts-dseg fonts-liberation
)

install_missing() {
    local missing=() sudo=() installed package
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    # Debian's npm cannot be installed beside a Node.js that brings its own.
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build
    shift
    [[ $preset == release ]] || folder=build/$preset
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
