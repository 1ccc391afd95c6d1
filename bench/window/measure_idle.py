"""CPU share of one core and wake-ups a second of a running process over a span of time.

Usage: measure_idle.py PID SECONDS. Prints "CPU% WAKEUPS/s". Wake-ups are the voluntary context
switches of all its threads: each is a sleep that ended.
"""
import os
import sys
import time


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime, all threads


def wakeups(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def main():
    pid, seconds = int(sys.argv[1]), float(sys.argv[2])
    hz = os.sysconf("SC_CLK_TCK")
    t0, c0, w0 = time.monotonic(), cpu_ticks(pid), wakeups(pid)
    time.sleep(seconds)
    t1, c1, w1 = time.monotonic(), cpu_ticks(pid), wakeups(pid)
    span = t1 - t0
    print(f"{100.0 * (c1 - c0) / hz / span:.2f} {(w1 - w0) / span:.1f}")


main()
