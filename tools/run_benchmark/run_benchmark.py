#!/usr/bin/env python3
"""Runs a Google Benchmark program and fails when it does, or when any of its benchmarks reported an error.

A benchmark that stops with SkipWithError leaves the program's exit status 0; its JSON report marks it with
"error_occurred". The program runs with a HOME of its own and LUMETRA_HOME and PAVEX_HOME unset, and fails when
it wrote into the default data folders below that HOME: a benchmark takes a data folder of its own.
Usage: run_benchmark.py PROGRAM [ARGUMENTS...]; the console report goes to standard output.
"""
import json
import os
import subprocess
import sys
import tempfile

# Where the programs keep their data when LUMETRA_HOME and PAVEX_HOME are unset.
DEFAULT_DATA_FOLDERS = (".local/share/lumetra", ".local/share/pavex")


def written_files(home):
    return sorted(os.path.relpath(os.path.join(root, name), home)
                  for folder in DEFAULT_DATA_FOLDERS
                  for root, _, names in os.walk(os.path.join(home, folder))
                  for name in names)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program, arguments = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, "report.json")
        home = os.path.join(folder, "home")
        os.mkdir(home)
        environment = {k: v for k, v in os.environ.items() if k not in ("LUMETRA_HOME", "PAVEX_HOME")}
        environment["HOME"] = home
        status = subprocess.run([program, *arguments, f"--benchmark_out={report}", "--benchmark_out_format=json"],
                                env=environment).returncode
        if status != 0:
            print(f"{os.path.basename(program)}: ended with {status}", file=sys.stderr)
            return 1
        written = written_files(home)
        if written:
            print(f"{os.path.basename(program)}: wrote into the default data folders below HOME: {', '.join(written)}",
                  file=sys.stderr)
            return 1
        try:
            with open(report, encoding="utf-8") as f:
                benchmarks = json.load(f).get("benchmarks", [])
        except (OSError, ValueError) as error:
            print(f"{os.path.basename(program)}: no readable report ({error})", file=sys.stderr)
            return 1
    failed = [b for b in benchmarks if b.get("error_occurred")]
    for b in failed:
        print(f"{os.path.basename(program)}: {b.get('name')} failed: {b.get('error_message', '')}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
