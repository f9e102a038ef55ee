#!/usr/bin/env bash
# The set-up waits for the package manager's lock that another program holds
# (automatic updates after a boot), saying so, instead of stopping at once. A
# stand-in apt-get answers as the real one does while the lock is held.
set -uo pipefail
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
# Refuses with apt's lock message while calls are left in the count file, then
# does what it is told; "broken" fails with another error. Its messages are
# in German, as apt's on a German system, unless LC_ALL is C.
count=$(cat "$FAKE_LOCKED_CALLS")
echo $((count - 1)) >"$FAKE_LOCKED_CALLS"
if [ "$1" = broken ]; then
  echo "E: The repository 'x' does not have a Release file." >&2; exit 100
fi
if [ "$count" -gt 0 ] && [ "${LC_ALL:-}" != C ]; then
  echo "E: Sperre /var/lib/apt/lists/lock konnte nicht erlangt werden. Sie wird von Prozess 4242 (unattended-upgr) gehalten." >&2
  exit 100
fi
if [ "$count" -gt 0 ]; then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (unattended-upgr)" >&2
  echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
  exit 100
fi
echo "did $*"
FAKE
chmod +x "$work/bin/apt-get"
export PATH="$work/bin:$PATH" FAKE_LOCKED_CALLS="$work/locked" LC_ALL=de_DE.UTF-8

failures=0
check() {  # name, locked calls, timeout, apt-get argument, succeeds (yes/no), expected text, times "Waiting" is said
  local name=$1 output succeeded=yes
  echo "$2" >"$FAKE_LOCKED_CALLS"
  output=$(
    source "$project/scripts/install-deps"
    ferlo_sudo="" FERLO_APT_LOCK_TIMEOUT=$3 FERLO_APT_LOCK_POLL=0.2
    ferlo_apt_get "$4" 2>&1
  ) || succeeded=no
  if [ "$succeeded" != "$5" ] || ! grep -qF -- "$6" <<<"$output" || [ "$(grep -c Waiting <<<"$output")" -ne "$7" ]; then
    echo "FAILED: $name"
    echo "$output"
    failures=$((failures + 1))
  fi
}
waiting="Waiting for the package manager's lock, which another program holds (held by process 4242 (unattended-upgr))"
check "waits while the lock is held, says so once, then goes on" 3 60 update yes "$waiting" 1
check "does the work once the lock is free" 3 60 update yes "did update" 1
check "goes on at once when the lock is free" 0 60 update yes "did update" 0
check "another error stops at once" 0 60 broken no "does not have a Release file" 0
check "gives up after the time-out with apt's reason" 1000 1 update no "Could not get lock" 1
[ "$failures" -eq 0 ] && echo "all cases passed"
exit "$failures"
