# Sourced by the other scripts: installs the Debian packages the build needs when they are
# missing (as root), or says the one line to run. A script may name more in extra_packages.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev libmuparser-dev fonts-dejavu-core ${extra_packages[@]+"${extra_packages[@]}"})
# The window icon is an SVG; desktop-file-validate, appstreamcli, man, file and
# dpkg-shlibdeps check the installed files and the Debian package.
packages+=(libqt6svg6 desktop-file-utils appstream man-db file dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Run: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
