#!/usr/bin/env python3
"""Compiles sources and headers of the project alone, syntax only, with the flags their targets have.

The sanitized and demonstration builds compile sources in batches, where a source that does not include
what it uses still compiles after another one that does; run with clang's compile database, this also
finds code that only GCC accepts. Usage:
    check_sources.py BUILD_DIR SOURCE_ROOT JOBS [BASE]
BUILD_DIR holds compile_commands.json of a build configured without batches (LUMETRA_UNITY=OFF). With BASE (a
commit), only what changed since it is checked: the sources and headers changed, and the sources and headers
that include a header which lost an #include line; without it, everything. BASE must be an ancestor of HEAD
(else the difference would hold what the head never had), and every changed file that is not checked is
named with the reason.
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

HEADER_SUFFIXES = (".h", ".hpp")
SKIPPED_FOLDERS = ("build",)


def own_file(path, root):
    relative = os.path.relpath(path, root)
    return not relative.startswith("..") and not relative.split(os.sep)[0].startswith(SKIPPED_FOLDERS)


def syntax_only(arguments, source, as_header):
    """The compile command turned into a syntax check of `source`."""
    command = []
    skip = False
    for i, argument in enumerate(arguments):
        if skip:
            skip = False
            continue
        if i == 0 and os.path.basename(argument) == "ccache":
            continue
        if argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if argument in ("-c", "-MD", "-MMD") or argument == arguments[-1]:
            continue
        command.append(argument)
    if as_header:
        command += ["-Wno-pragma-once-outside-header", "-x", "c++"]
    return command + ["-fsyntax-only", source]


def git(root, *arguments):
    return subprocess.run(["git", *arguments], cwd=root, capture_output=True, text=True, check=True).stdout


def is_ancestor(root, base):
    """Whether the commit `base` is HEAD or one of its ancestors."""
    return subprocess.run(["git", "merge-base", "--is-ancestor", base, "HEAD"], cwd=root,
                          capture_output=True).returncode == 0


def changed_since(root, base):
    """The files to check: those changed since `base`, and the includers of headers that lost an #include.
    Deleted files are left in; they are named as not checked."""
    changed = {os.path.join(root, name) for name in git(root, "diff", "--name-only", base, "--").splitlines()}
    lost = set()
    for name in git(root, "diff", "--name-only", base, "--", "*.h", "*.hpp").split():
        diff = git(root, "diff", "-U0", base, "--", name)
        if any(line.startswith("-#include") for line in diff.splitlines()):
            lost.add(os.path.basename(name))
    if lost:
        for folder, _, files in os.walk(root):
            if not own_file(folder, root) or "/." in folder[len(root):]:
                continue
            for name in files:
                if not name.endswith((".cpp", ".cc", ".cxx") + HEADER_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                try:
                    with open(path, encoding="utf-8", errors="replace") as f:
                        includes = [line for line in f if line.startswith("#include")]
                except OSError:
                    continue
                if any(f"/{header}\"" in line or f"\"{header}\"" in line for line in includes for header in lost):
                    changed.add(path)
    return changed


def included_names(source, cache):
    """The file names (without folders) that `source` includes with quotes."""
    if source not in cache:
        names = set()
        try:
            with open(source, encoding="utf-8", errors="replace") as f:
                for line in f:
                    stripped = line.strip()
                    if stripped.startswith("#") and "include" in stripped and stripped.count('"') >= 2:
                        names.add(os.path.basename(stripped.split('"')[1]))
        except OSError:
            pass
        cache[source] = names
    return cache[source]


def searches(arguments, folder):
    """Whether the compile command has `folder` on its include path."""
    for i, argument in enumerate(arguments):
        if argument in ("-I", "-isystem", "-iquote") and i + 1 < len(arguments):
            argument = arguments[i + 1]
        else:
            for flag in ("-I", "-isystem", "-iquote"):
                if argument.startswith(flag) and len(argument) > len(flag):
                    argument = argument[len(flag):]
                    break
            else:
                continue
        if os.path.normpath(argument) == folder:
            return True
    return False


def header_flags(header, folder_sources, folder_flags, root, cache):
    """The compile command a header is checked with: that of the source of its own name beside it, else of a
    source beside it that includes it (a folder may hold the sources of several targets, each with its own
    flags), else of a source elsewhere that includes it with its folder on the include path, else of the first
    source beside it or in the nearest folder above; None without any."""
    folder, name = os.path.split(header)
    stem = os.path.splitext(name)[0]
    beside = folder_sources.get(folder, [])
    for source, directory, arguments in beside:
        if os.path.splitext(os.path.basename(source))[0] == stem:
            return directory, arguments
    for source, directory, arguments in beside:
        if name in included_names(source, cache):
            return directory, arguments
    # A header of a support folder that only other folders' sources use (with the folder on their include
    # path) compiles with their flags, not with those of the folder's own library.
    for sources in folder_sources.values():
        for source, directory, arguments in sources:
            if searches(arguments, folder) and name in included_names(source, cache):
                return directory, arguments
    near = folder
    while near not in folder_flags and near.startswith(root) and near != root:
        near = os.path.dirname(near)
    return folder_flags.get(near)


def why_not_checked(path, root):
    """The reason a changed file that has no check gets none."""
    if not os.path.exists(path):
        return "deleted"
    relative = os.path.relpath(path, root)
    if not own_file(path, root):
        return "in a build folder"
    if not path.endswith((".cpp", ".cc", ".cxx") + HEADER_SUFFIXES):
        return "not a C++ source or header"
    if any(part.startswith(".") for part in relative.split(os.sep)[:-1]):
        return "in a hidden folder"
    if path.endswith(HEADER_SUFFIXES):
        return "no compiled source beside it or in a folder above it to take flags from"
    return "no compile command: no target of the build compiles it"


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    build, root = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    jobs = int(sys.argv[3])
    base = sys.argv[4] if len(sys.argv) > 4 else None
    if base is not None and not is_ancestor(root, base):
        print(f"check_sources: {base} is not an ancestor of HEAD; set .ci/landed-base to the head this change "
              "builds on (scripts/landed-base)", file=sys.stderr)
        return 1
    wanted = changed_since(root, base) if base is not None else None
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        database = json.load(f)

    checks = {}
    folder_flags = {}
    folder_sources = {}
    for entry in database:
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if not own_file(source, root) or not source.endswith((".cpp", ".cc", ".cxx")):
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        if arguments[-1] != entry["file"] and arguments[-1] != source:
            arguments = arguments + [source]
        if source not in checks:
            folder_sources.setdefault(os.path.dirname(source), []).append((source, entry["directory"], arguments))
        checks.setdefault(source, (entry["directory"], syntax_only(arguments, source, False)))
        folder_flags.setdefault(os.path.dirname(source), (entry["directory"], arguments))

    # A header is checked with the flags of a source beside it (header_flags), or of the nearest folder above
    # that has one.
    included = {}
    for folder, _, files in os.walk(root):
        if not own_file(folder, root) or any(part.startswith(".") for part in os.path.relpath(folder, root).split(os.sep)):
            continue
        for name in files:
            if not name.endswith(HEADER_SUFFIXES):
                continue
            header = os.path.join(folder, name)
            if wanted is not None and header not in wanted:
                continue
            flags = header_flags(header, folder_sources, folder_flags, root, included)
            if flags is None:
                continue
            directory, arguments = flags
            checks[header] = (directory, syntax_only(arguments, header, True))

    if wanted is not None:
        checks = {path: check for path, check in checks.items() if path in wanted}
        for path in sorted(wanted - checks.keys()):
            print(f"check_sources: not checked: {os.path.relpath(path, root)} "
                  f"({why_not_checked(path, root)})")

    def run(item):
        path, (directory, command) = item
        done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        return path, done.returncode, done.stderr

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, status, output in pool.map(run, sorted(checks.items())):
            if status != 0:
                failed += 1
                print(f"== {os.path.relpath(path, root)} does not compile alone:\n{output}", file=sys.stderr)
    print(f"check_sources: {len(checks)} sources and headers, {failed} failing")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
