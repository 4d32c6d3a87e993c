#!/usr/bin/env python3
"""The source check's choice of files, on a small repository of its own: a base that is not an ancestor of
the head is refused, and every changed file that is not checked is named with its reason.

    /usr/bin/python3 tools/check_sources/test_check_sources.py
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_sources.py")


def git(root, *arguments):
    return subprocess.run(["git", "-c", "user.name=check", "-c", "user.email=check@example.invalid", *arguments],
                          cwd=root, capture_output=True, text=True, check=True).stdout.strip()


def write(root, name, text=""):
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CheckSources(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.folder.name, "repo")
        self.build = os.path.join(self.folder.name, "build")
        os.makedirs(self.root)
        os.makedirs(self.build)
        git(self.root, "init", "-q", "-b", "main")
        write(self.root, "lib/a.cpp", "int a;\n")
        write(self.root, "lib/gone.cpp", "int gone;\n")
        git(self.root, "add", "-A")
        git(self.root, "commit", "-q", "-m", "first")
        self.first = git(self.root, "rev-parse", "HEAD")
        # A side branch the head never had.
        git(self.root, "checkout", "-q", "-b", "side")
        write(self.root, "lib/side.cpp", "int side;\n")
        git(self.root, "add", "-A")
        git(self.root, "commit", "-q", "-m", "side")
        self.side = git(self.root, "rev-parse", "HEAD")
        git(self.root, "checkout", "-q", "main")
        write(self.root, "lib/a.cpp", "int a = 1;\n")
        write(self.root, "lib/a.h", "int b();\n")
        write(self.root, "tools/orphan.cpp", "int orphan;\n")
        write(self.root, "tools/orphan.h", "int orphan();\n")
        write(self.root, "notes.md", "notes\n")
        write(self.root, ".ci/hidden.cpp", "int hidden;\n")
        os.remove(os.path.join(self.root, "lib/gone.cpp"))
        git(self.root, "add", "-A")
        git(self.root, "commit", "-q", "-m", "second")
        # `true` as the compiler: every check passes, what matters is which files are checked.
        source = os.path.join(self.root, "lib/a.cpp")
        with open(os.path.join(self.build, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([{"directory": self.build, "file": source, "arguments": ["true", "-c", source]}], f)

    def tearDown(self):
        self.folder.cleanup()

    def run_check(self, *base):
        return subprocess.run([sys.executable, SCRIPT, self.build, self.root, "1", *base], capture_output=True,
                              text=True)

    def test_a_base_the_head_does_not_descend_from_is_refused(self):
        done = self.run_check(self.side)
        self.assertEqual(done.returncode, 1)
        self.assertIn("is not an ancestor of HEAD", done.stderr)
        self.assertNotIn("sources and headers", done.stdout)

    def test_changed_files_not_checked_are_named_with_their_reason(self):
        done = self.run_check(self.first)
        self.assertEqual(done.returncode, 0, done.stderr)
        not_checked = sorted(line for line in done.stdout.splitlines() if "not checked" in line)
        self.assertEqual(not_checked, [
            "check_sources: not checked: .ci/hidden.cpp (in a hidden folder)",
            "check_sources: not checked: lib/gone.cpp (deleted)",
            "check_sources: not checked: notes.md (not a C++ source or header)",
            "check_sources: not checked: tools/orphan.cpp (no compile command: no target of the build compiles it)",
            "check_sources: not checked: tools/orphan.h "
            "(no compiled source beside it or in a folder above it to take flags from)",
        ])
        self.assertIn("check_sources: 2 sources and headers, 0 failing", done.stdout)  # lib/a.cpp and lib/a.h

    def test_a_header_takes_the_flags_of_its_own_source_or_of_one_that_includes_it(self):
        # Two targets' sources in one folder: `false` stands for flags a header cannot compile with.
        base = git(self.root, "rev-parse", "HEAD")
        write(self.root, "mixed/aaa_other.cpp", "int other;\n")
        write(self.root, "mixed/own.cpp", '#include "own.h"\n')
        write(self.root, "mixed/own.h", "int own();\n")
        write(self.root, "mixed/user.cpp", '#include "mixed/used.h"\n')
        write(self.root, "mixed/used.h", "int used();\n")
        write(self.root, "mixed/alone.h", "int alone();\n")
        git(self.root, "add", "-A")
        git(self.root, "commit", "-q", "-m", "mixed")
        entries = [("mixed/aaa_other.cpp", "false"), ("mixed/own.cpp", "true"), ("mixed/user.cpp", "true")]
        with open(os.path.join(self.build, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([{"directory": self.build, "file": os.path.join(self.root, name),
                        "arguments": [compiler, "-c", os.path.join(self.root, name)]} for name, compiler in entries], f)
        done = self.run_check(base)
        self.assertEqual(done.returncode, 1)
        failing = sorted(line for line in done.stderr.splitlines() if line.startswith("=="))
        # The header no source includes takes the first source's flags; so does that source itself.
        self.assertEqual(failing, ["== mixed/aaa_other.cpp does not compile alone:",
                                   "== mixed/alone.h does not compile alone:"])
        self.assertIn("check_sources: 6 sources and headers, 2 failing", done.stdout)

    def test_a_support_header_takes_the_flags_of_a_source_elsewhere_that_includes_it_through_its_folder(self):
        # The support folder's own source compiles with flags the header cannot take (`false`); the source
        # that uses the header has the support folder on its include path.
        base = git(self.root, "rev-parse", "HEAD")
        write(self.root, "support/kit.cpp", "int kit;\n")
        write(self.root, "support/frame.h", "int frame();\n")
        write(self.root, "support/spare.h", "int spare();\n")
        write(self.root, "tests/user.cpp", '#include "frame.h"\n')
        git(self.root, "add", "-A")
        git(self.root, "commit", "-q", "-m", "support")
        support = os.path.join(self.root, "support")
        entries = [("support/kit.cpp", ["false"]), ("tests/user.cpp", ["true", "-I" + support])]
        with open(os.path.join(self.build, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([{"directory": self.build, "file": os.path.join(self.root, name),
                        "arguments": compiler + ["-c", os.path.join(self.root, name)]} for name, compiler in entries], f)
        done = self.run_check(base)
        failing = sorted(line for line in done.stderr.splitlines() if line.startswith("=="))
        # The header no source uses keeps its folder's flags.
        self.assertEqual(failing, ["== support/kit.cpp does not compile alone:",
                                   "== support/spare.h does not compile alone:"])
        self.assertIn("check_sources: 4 sources and headers, 2 failing", done.stdout)

    def test_the_head_itself_is_a_base(self):
        done = self.run_check(git(self.root, "rev-parse", "HEAD"))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("check_sources: 0 sources and headers, 0 failing", done.stdout)


if __name__ == "__main__":
    unittest.main()
