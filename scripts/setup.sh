# Shared by play, test and bench: installs the Debian packages the build needs.
# Sourced, not run.

BUSLINE_PACKAGES=(
  cmake g++ pkg-config
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libcli11-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb
  libepoxy-dev libegl-dev libgl-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
)
# The second compiler's build, with its sanitizer runtime.
BUSLINE_CLANG_PACKAGES=(clang libclang-rt-dev)

# Extra packages a script needs beyond the build's may be passed.
busline_install_packages() {
  local missing=()
  for package in "${BUSLINE_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

busline_jobs() {
  nproc 2>/dev/null || echo 2
}
