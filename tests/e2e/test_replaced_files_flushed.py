"""A file the program replaces is flushed to the disk before its new name replaces the old
one: under strace, every rename of a temporary file follows an fsync of that file."""
import os
import re
import shutil
import tempfile

from e2e import Run, check, main

DOWN = "\x1b[B"

KEYS = (
    " \r\r"                  # title screen, Analyse, Géométrie
    "\r\r\r\r\r\r"           # Z1, Z2, u, mno, alpha, beta kept
    "106\r\r"                # centre distance to reach, then Enter after the proposal
    "\r\r\r\r"               # x1, x2, K, N1 kept
    "o\r"                    # confirmation: geo.don is replaced
    + DOWN + "\r"            # display menu: Sauvegarde sur un fichier
    "essai\r\r"              # essai.geo is replaced
    "000\r"                  # display, analysis and main menus left; end screen
)

OPEN = re.compile(r'openat\([^,]+, "([^"]+)", .*\) = (\d+)$')
SYNC = re.compile(r"f(?:data)?sync\((\d+)\)\s+= 0$")
CLOSE = re.compile(r"close\((\d+)\)")
RENAME = re.compile(r'rename(?:at2?)?\((?:[^,"]+, )?"([^"]+)", (?:[^,"]+, )?"([^"]+)"')


def renamed_after_sync(trace):
    """The names renamed from a temporary file, each with whether that file's descriptor was
    synced between its opening and the rename."""
    names, synced, renamed = {}, set(), []
    for line in trace.splitlines():
        if m := OPEN.search(line):
            names[m[2]] = m[1]
        elif m := SYNC.search(line):
            synced.add(names.get(m[1]))
        elif m := CLOSE.search(line):
            names.pop(m[1], None)
        elif m := RENAME.search(line):
            renamed.append((m[2], m[1] in synced))
            synced.discard(m[1])
    return renamed


def test():
    strace = shutil.which("strace")
    if not strace:
        print("skipped: strace is not installed (scripts/ensure-deps.sh test installs it)")
        return
    log = tempfile.NamedTemporaryFile(prefix="strace_", suffix=".txt", delete=False)
    log.close()
    try:
        # The leak checker of a sanitizer build cannot work under a tracer: it is left out.
        run = Run(KEYS, prefix=(
            strace, "-f", "-o", log.name, "-E", "ASAN_OPTIONS=detect_leaks=0",
            "-e", "trace=openat,close,fsync,fdatasync,rename,renameat,renameat2"))
        with open(log.name, encoding="utf-8", errors="replace") as f:
            trace = f.read()
    finally:
        os.unlink(log.name)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    renamed = renamed_after_sync(trace)
    targets = [name for name, _ in renamed]
    check("geo.don" in targets and "essai.geo" in targets, f"files replaced: {targets}")
    for name, synced in renamed:
        check(synced, f"{name} was renamed before its content was flushed:\n{trace}")
    run.cleanup()


main(test)
