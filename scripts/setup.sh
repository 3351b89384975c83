# Sourced by the top-level commands.

# Prints the packages under the given sections of packages.txt.
packages_of() {
  awk -v wanted=" $* " '
    /^\[/ { take = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
    take && /^[^#]/' scripts/packages.txt
}

is_debian_12() {
  [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

# Installs whatever is missing of the given sections. The package manager runs only if something is.
install_packages() {
  local package missing=() sudo=()
  if ! is_debian_12; then
    echo "This is not Debian 12. The build needs your system's equivalents of:" >&2
    packages_of "$@" | xargs | fold -sw 100 >&2
    return
  fi
  for package in $(packages_of "$@"); do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures the preset and builds all of it, then runs its tests. Further arguments go to ctest.
build_and_test() {
  local preset=$1
  shift
  cmake --preset "$preset" -DMAREVANE_TESTS=ON --log-level=WARNING
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
