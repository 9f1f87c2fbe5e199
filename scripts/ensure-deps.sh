#!/usr/bin/env bash
# Makes sure the packages a command needs are present. "run" needs the
# compiler, CMake and ncurses, libpng and libsixel (the convergence plot's
# image file and terminal graphics), console-setup-linux (whose public
# domain console font Lat15-VGA8 becomes the plot's 8 x 8 font at build time),
# and CLI11 and nlohmann-json (the command-line options and the JSON output;
# both are headers only, needed to build);
# "package" adds what builds the Debian package (dpkg-shlibdeps of dpkg-dev
# and file, which CPack uses to find the libraries the programs need);
# "test" adds GoogleTest, Google Benchmark, tmux and Python for the test
# suite, what checks the package and its manual pages (lintian, man-db), and
# clang 14 with its libFuzzer runtime for the fuzz targets, ccache, which
# the build uses for unchanged sources when it is there, and strace, which
# shows that a replaced file reaches the disk before its rename.
# Installs what is missing when run as root; otherwise says what to install.
set -euo pipefail

packages=(g++ cmake make pkg-config libncurses-dev libpng-dev libsixel-dev console-setup-linux
  libcli11-dev nlohmann-json3-dev)
case "${1:-run}" in
  package) packages+=(dpkg-dev file) ;;
  test) packages+=(dpkg-dev file libgtest-dev libbenchmark-dev tmux python3 lintian man-db
    clang-14 libclang-rt-14-dev ccache strace) ;;
esac
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installation des paquets manquants : ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Paquets manquants : ${missing[*]}" >&2
  echo "Installez-les avec : sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
