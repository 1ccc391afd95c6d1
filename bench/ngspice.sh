#!/bin/sh
# The render tool's whole RC low-pass run (start, dialog, 905-point response, one PNG) beside
# ngspice computing the same 905-point AC analysis of the same circuit in batch mode.
#
# usage: bench/ngspice.sh [BUILD-DIR ...]   (default: build; several set builds side by side)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/../build"

need=""
command -v ngspice >/dev/null 2>&1 || need="$need ngspice"
command -v hyperfine >/dev/null 2>&1 || need="$need hyperfine"
if [ -n "$need" ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# R = 4.7 kOhm, C = 100 nF, U1 = 10 V, then "j" and the result screen's picture.
cat >"$work/rc.txt" <<'SCRIPT'
wait 30
key 1
wait 30
key f
type 4.7
key Enter
type k
key Enter
type 100
key Enter
type n
key Enter
type 10
key Enter
wait 20
key j
wait 400
shot result
SCRIPT

# The program's sweep: five decades from 10 Hz, 181 points each in steps of a twentieth of the
# decade's start.
cat >"$work/rc.cir" <<'NETLIST'
RC low-pass
V1 in 0 AC 10
R1 in out 4.7k
C1 out 0 100n
.control
set filetype=ascii
ac lin 181 10 100
wrdata $inputdir/d1.txt vm(out) vp(out)
ac lin 181 100 1k
wrdata $inputdir/d2.txt vm(out) vp(out)
ac lin 181 1k 10k
wrdata $inputdir/d3.txt vm(out) vp(out)
ac lin 181 10k 100k
wrdata $inputdir/d4.txt vm(out) vp(out)
ac lin 181 100k 1meg
wrdata $inputdir/d5.txt vm(out) vp(out)
quit
.endc
.end
NETLIST
sed -i "s|\$inputdir|$work|" "$work/rc.cir"

mkdir -p "$work/shots"
set -- "$@" --
for build in "$@"; do
    [ "$build" = -- ] && break
    shift
    build=$(cd "$build" && pwd)
    set -- "$@" --command-name "bodelab-shot of $build, RC path with one PNG" \
        "$build/bodelab-shot $work/rc.txt $work/shots"
done
shift
hyperfine -N --warmup 5 --runs 100 --style basic "$@" \
    --command-name "ngspice -b, same 905-point AC analysis" "ngspice -b $work/rc.cir"
echo "points computed by ngspice: $(cat "$work"/d*.txt | wc -l)"
