#!/usr/bin/env bash
# A session of the program creates, writes, renames or removes no file
# anywhere. Runs a scripted session (the monkey's random actions and its
# open-and-close cycles, then the program's own start-up probe) under
# strace -f and fails on every system call that would change a file.
#   tests/nowrites.sh TST_MONKEY [ZAVEVU]
#
# The session gets a clean environment, as a desktop login gives one: an
# empty home folder and a private runtime folder (XDG_RUNTIME_DIR). Both are
# checked to be still empty afterwards.
#
# What the platform layer itself may do, and nothing else:
#  - fontconfig keeps a cache of the fonts it has scanned. When the system's
#    cache (/var/cache/fontconfig, made when the fonts were installed) is
#    older than a font folder, fontconfig writes a fresh one under
#    $XDG_CACHE_HOME/fontconfig (here inside the empty home). That is the
#    font library's own cache, not the program's; it never happens on a
#    machine whose font packages ran fc-cache, as Debian's do.
#  - Qt makes sure the runtime folder exists while it chooses its platform
#    (it looks there for a Wayland socket): a mkdir of XDG_RUNTIME_DIR that
#    finds it already there (EEXIST) and so creates nothing. Were
#    XDG_RUNTIME_DIR unset, Qt would create /tmp/runtime-$USER instead; a
#    desktop session always sets it, and so does this script, so that is
#    not allowed.
set -euo pipefail

monkey=${1:?usage: tests/nowrites.sh TST_MONKEY [ZAVEVU]}
program=${2:-}
command -v strace >/dev/null || { echo "nowrites: strace is missing (scripts/deps.sh test installs it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/run"

# Every call that creates, opens for writing, renames, removes, links,
# truncates or changes the attributes of a file, or binds a socket to a path.
calls=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat
calls+=,link,linkat,symlink,symlinkat,truncate,mknodat,chmod,fchmodat,chown,fchownat,lchown
calls+=,utimensat,setxattr,lsetxattr,removexattr,lremovexattr,bind

traced() { # NAME COMMAND...
  local name=$1; shift
  env -i PATH="$PATH" HOME="$work/home" USER="${USER:-root}" LANG=C.UTF-8 \
      XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
      ZAVEVU_MONKEY_ACTIONS=3000 ZAVEVU_MONKEY_CYCLES=3 \
      strace -ff --seccomp-bpf -qq -e signal=none -e trace="$calls" -o "$work/$name.trace" \
      "$@" >"$work/$name.out" 2>&1 || { cat "$work/$name.out"; echo "nowrites: $name failed"; exit 1; }
}

traced monkey "$monkey"
[ -n "$program" ] && traced program "$program" --startup-probe

# One trace per thread (-ff): the program's threads make calls at the same
# time, and one file for all would split a call over two lines.
# Opens that only read are fine; so are sockets with no path (abstract or
# network ones). Everything else is a change to a file, unless it is
# fontconfig's cache. Lines that only finish an interrupted call carry no
# name and are skipped: the line that started the call is judged.
traces=("$work"/*.trace.*)
changes=$( { grep -hEv '^([0-9]+ +)?(open|openat|openat2)\(|resumed>' "${traces[@]}" \
               | grep -v 'sun_path=@' | grep -Ev 'bind\([0-9]+, \{sa_family=AF_(INET6?|NETLINK)' || true
             grep -hE '^([0-9]+ +)?(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)' "${traces[@]}" || true
           } | grep -v "\"$work/home/.cache/fontconfig" \
             | grep -Ev "mkdir\(\"$work/run\", 0700\) += -1 EEXIST" || true)

left=$(find "$work/home" "$work/run" -mindepth 1 -not -path "$work/home/.cache" \
       -not -path "$work/home/.cache/fontconfig*" -print)

calls_seen=$(cat "${traces[@]}" | wc -l)
if [ -n "$changes" ] || [ -n "$left" ]; then
  echo "nowrites: the session changed files:"
  printf '%s\n' "$changes" | head -40
  [ -n "$left" ] && printf 'left behind: %s\n' $left
  exit 1
fi
echo "nowrites: no file created or written ($calls_seen file calls traced, all of them reads)"
