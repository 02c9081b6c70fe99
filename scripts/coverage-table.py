#!/usr/bin/env python3
"""Line coverage per source file from the gcov notes and counts of one build.

    coverage-table.py BUILD_DIR [--below PERCENT] [--functions]

Prints a table of src/, bridge/, interface/ and platform/ files with their line coverage,
then the total of each folder. A line counts as run when any program ran it.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

FOLDERS = ("src", "bridge", "interface", "platform")


def run_gcov(notes):
    out = subprocess.run(["gcov", "-t", "--json-format", notes], cwd=os.path.dirname(notes),
                         capture_output=True, text=True).stdout
    return json.loads(out) if out.strip() else {"files": []}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--below", type=float, default=101.0, help="list only files under this")
    parser.add_argument("--functions", action="store_true", help="list the functions never run")
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    notes = [os.path.join(d, f) for d, _, files in os.walk(os.path.abspath(args.build))
             for f in files if f.endswith(".gcno")]
    lines = {}      # file -> {line: count}
    functions = {}  # file -> {name: (line, count)}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for report in pool.map(run_gcov, notes):
            cwd = report.get("current_working_directory", "")
            for entry in report["files"]:
                path = os.path.relpath(os.path.normpath(os.path.join(cwd, entry["file"])), root)
                if not path.startswith(tuple(f + "/" for f in FOLDERS)):
                    continue
                counts = lines.setdefault(path, {})
                for line in entry["lines"]:
                    n = line["line_number"]
                    counts[n] = counts.get(n, 0) + line["count"]
                names = functions.setdefault(path, {})
                for fn in entry["functions"]:
                    name = fn["demangled_name"]
                    old = names.get(name, (fn["start_line"], 0))
                    names[name] = (old[0], old[1] + fn["execution_count"])

    totals = {}
    for path in sorted(lines):
        counts = lines[path]
        run = sum(1 for c in counts.values() if c > 0)
        total = len(counts)
        top = path.split("/")[0]
        t = totals.setdefault(top, [0, 0])
        t[0] += run
        t[1] += total
        percent = 100.0 * run / total if total else 100.0
        if percent < args.below:
            print(f"{percent:6.1f}%  {run:5d}/{total:<5d}  {path}")
            if args.functions:
                for name, (start, count) in sorted(functions[path].items(), key=lambda i: i[1][0]):
                    if count == 0:
                        print(f"            line {start:5d}  {name}")
    print()
    for top in FOLDERS:
        run, total = totals.get(top, (0, 0))
        print(f"{top + '/':11s} {100.0 * run / max(total, 1):6.1f}%  {run}/{total} lines")


if __name__ == "__main__":
    sys.exit(main())
