"""Drives a program through its scripted backend and reads its screen log."""
import os
import re
import shutil
import subprocess
import sys
import tempfile


class Run:
    """One run of a program in a fresh working folder holding the data files."""

    def __init__(self, keys, files=None, data_subdir="telimor", timeout=60, setup=None,
                 preexec=None, prefix=()):
        self.program = os.path.abspath(sys.argv[1])
        data = os.path.join(sys.argv[2], data_subdir)
        self.folder = tempfile.mkdtemp(prefix="e2e_")
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), self.folder)
        for name, content in (files or {}).items():
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(content)
        if setup:
            setup(self.folder)  # links, permissions: what plain file contents cannot say
        if isinstance(keys, str):
            keys = keys.encode("utf-8")
        # No print spooler on PATH: printing goes to the file LPT1.
        env = {"PATH": self.folder, "LANG": "C.UTF-8"}
        # preexec runs in the child before the program: another user, resource limits. prefix
        # is a command that runs the program, such as a tracer.
        done = subprocess.run([*prefix, self.program], input=keys, cwd=self.folder, env=env,
                              capture_output=True, timeout=timeout, preexec_fn=preexec)
        self.status = done.returncode
        self.stderr = done.stderr.decode("utf-8", "replace")
        text = done.stdout.decode("utf-8")
        pages = text.split("\f\n")
        assert pages[-1] == "", "the log must end with a form-feed line"
        self.screens = []
        for page in pages[:-1]:
            rows = page.split("\n")
            assert rows[-1] == "" and len(rows) == 26, f"a screen has 25 rows, got {len(rows) - 1}"
            self.screens.append(rows[:25])

    def file(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            return f.read()

    def exists(self, name):
        return os.path.exists(os.path.join(self.folder, name))

    def cleanup(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def find(self, text):
        """Index of the first screen holding text."""
        for i, screen in enumerate(self.screens):
            if any(text in row for row in screen):
                return i
        raise AssertionError(f"no screen shows {text!r}")


def at(screen, row, column, text):
    """True when text stands on screen row and column (both 1-based)."""
    line = screen[row - 1]
    return line[column - 1:column - 1 + len(text)] == text


def check(condition, message):
    if not condition:
        raise AssertionError(message)


NOT_A_NUMBER = re.compile(r"(?<![A-Za-z])(nan|inf)(?![A-Za-z])", re.IGNORECASE)


def check_finite(run):
    """No screen of the run shows a number that is nan or infinite."""
    for i, screen in enumerate(run.screens):
        for row in screen:
            check(not NOT_A_NUMBER.search(row), f"screen {i} shows {row!r}")


def main(test):
    try:
        test()
    except AssertionError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
    print("ok")
