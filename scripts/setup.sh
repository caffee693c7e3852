# Sourced by the other scripts: installs the Debian packages that building and running the
# program need when they are missing (as root), or says the one line to run. A script that
# needs more (the tests, the benchmarks) names them in extra_packages.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev qt6-svg-dev libmuparser-dev libginac-dev
          libgmp-dev
          pkg-config qt6-translations-l10n fonts-dejavu-core ${extra_packages[@]+"${extra_packages[@]}"})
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
