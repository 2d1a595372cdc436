# Sourced by the Windows build scripts: where the cross-built libraries live and how to become root.
# They are kept outside the clone so that a fresh clone on the same machine reuses them.
triple=x86_64-w64-mingw32
if [ -n "${ORVANTA_WINDOWS_CACHE:-}" ]; then
  win_cache=$ORVANTA_WINDOWS_CACHE
elif [ "$(id -u)" -eq 0 ]; then
  win_cache=/var/cache/orvanta
else
  win_cache=${XDG_CACHE_HOME:-$HOME/.cache}/orvanta
fi
jobs=$(nproc 2>/dev/null || echo 2)
# The exit status of a step that failed for want of something from outside (a package, a source).
unavailable=75

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

# The version of the host Qt, which the cross-built one must match.
host_qt_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev | sed -E 's/^([0-9.]+).*/\1/'
}

# A short digest of the words given, to tell one set of build options from another.
options_key() {
  printf '%s\n' "$@" | sha256sum | cut -c1-10
}
