#!/usr/bin/env python3
"""Runs a command and prints its wall time and peak resident memory, and its exit status."""
import resource
import subprocess
import sys
import time

start = time.monotonic()
status = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL).returncode
seconds = time.monotonic() - start
peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print(f"  {seconds:6.2f} s  {peak_kb / 1024:7.1f} MB peak  exit {status}", flush=True)
