"""Random-key soak: seeded random key streams driven through the scripted backend of each
program. A run passes when the program ends by itself (status 0) or because its input ran
out (status 3), within the time limit, with no sanitizer report, and with no nan or inf on
any screen or in any file it leaves.

    python3 tests/soak/soak.py --telimor build-tests/telimor --kovaren build-tests/kovaren \\
        --data data --keys 100000 --seed 1

Each run's keys come from its own seed (printed on a failure, with the keys kept in a file),
so a failing run can be replayed by itself with --seed and --runs 1.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

DOWN, UP, RIGHT, LEFT = "\x1b[B", "\x1b[A", "\x1b[C", "\x1b[D"
MENU_KEYS = ["\r", " ", "+", "-", "0", "1", "2", "3", "4", "5", "6", DOWN, UP, RIGHT, LEFT,
             "\x1b[H", "\x1b[F", "\x1b[21~", "\x1b"]
NUMBERS = ["0", "1", "2", "3", "4", "7", "10", "17", "20", "30", "50", "70", "80", "81", "106",
           "110", "125", "150", "200", "1000", "-1", "-0", "-20", "0.5", "2.25", "1e3", "1E-3", "1e308", "1e999", "-1e400",
           "4.9e-324", "0.0000001", "1,5", ".", "-", "+", "e5", "1e", "--3", "3.", ".5",
           "99999999999999999999", "0" * 40 + "1", "1" + "0" * 40]
ANSWERS = ["o", "o", "o", "O", "n", "N", "p", "P", "x", "q", "0"]
# Letters without n or f, so that no typed word can read as nan or inf on a screen.
LETTERS = "abcdeghijklmopqrstuvwxyzABCDEGHIJKLMOPQRSTUVWXYZ"
ACCENTED = ["é", "è", "à", "ç", "ù", "ê", "ô", "°", "É", "€", "\u2500", "\U0001F600"]
RAW_BYTES = [b"\xe9", b"\xff", b"\xc3", b"\x80", b"\xe2\x82", b"\xf0\x9f"]

# A way into each road, some through a whole dialogue to its results, so that a good share
# of the keys lands beyond the first menus.
GEOMETRY = "\r\r\r\r\r\r" "106\r\r" "\r\r\r\r" "o\r"
POWER = "\r" * 14 + "2\r1\r\r1\r2\r" "o\r"
ROADS = {
    "telimor": [" \r\r", " \r" + DOWN + "\r", " \r" + DOWN * 2 + "\r", " " + DOWN + "\r",
                " \r\r" + GEOMETRY, " \r" + DOWN + "\r" "\r\r" "\r\r" + GEOMETRY[:-2] + POWER],
    "kovaren": [" \r\r" "\r3\r" + "\r" * 7 + "o\r",
                " " + DOWN + "\r" + DOWN + "\r\r" "n\r4\r30\r3\ro\r" "o\r\r\r\ro\r" + POWER,
                " " + DOWN + "\r" + DOWN + "\r" + DOWN * 2 + "\r" "n\r6\r27\r2\ro\r" "p\r\r\r"
                + POWER,
                " \r\r", " \r" + DOWN + "\r", " " + DOWN + "\r\r",
                " " + DOWN + "\r" + DOWN + "\r\r", " " + DOWN + "\r" + DOWN + "\r" + DOWN + "\r",
                " " + DOWN + "\r" + DOWN * 2 + "\r\r", " " + DOWN + "\r" + DOWN * 2 + "\r",
                " " + DOWN + "\r" + DOWN * 3 + "\r"],
}

NOT_A_NUMBER = re.compile(r"(?<![A-Za-zÀ-ÿ])(nan|inf)(?![A-Za-zÀ-ÿ])", re.IGNORECASE)
SANITIZER = re.compile(r"Sanitizer|runtime error:")
BINARY_FILES = re.compile(r"\.(png|SGA)$", re.IGNORECASE)


def key_stream(rng, count, program):
    """count keys of the mix, as bytes; a typed line counts one key a character."""
    keys, out = 0, []
    if rng.random() < 0.6:
        prefix = rng.choice(ROADS[program])
        out.append(prefix.encode())
        keys += len(prefix)
    while keys < count:
        kind = rng.random()
        if kind < 0.25:
            key = rng.choice(MENU_KEYS)
            out.append(key.encode())
            keys += 1
        elif kind < 0.40:  # defaults kept, often confirmed: the way through a dialogue
            burst = b"\r" * rng.randint(1, 25) + (b"o\r" if rng.random() < 0.5 else b"")
            out.append(burst)
            keys += len(burst) - burst.count(b"o")
        elif kind < 0.60:
            number = rng.choice(NUMBERS)
            out.append((number + "\r").encode())
            keys += len(number) + 1
        elif kind < 0.72:
            out.append((rng.choice(ANSWERS) + "\r").encode())
            keys += 2
        elif kind < 0.80:
            word = "".join(rng.choice(LETTERS) for _ in range(rng.randint(1, 12)))
            out.append((word + rng.choice(["\r", ""])).encode())
            keys += len(word) + 1
        elif kind < 0.90:
            out.append(rng.choice(ACCENTED).encode() if rng.random() < 0.7
                       else rng.choice(RAW_BYTES))
            keys += 1
        elif kind < 0.99:
            out.append(bytes([rng.choice(list(range(0, 32)) + [127])]))
            keys += 1
        else:
            length = rng.randint(80, 400)
            line = "".join(rng.choice(LETTERS + "0123456789 .-é") for _ in range(length))
            out.append((line + "\r").encode())
            keys += length + 1
    return b"".join(out), keys


def findings_of(status, stderr, screens_text, folder, timed_out):
    found = []
    if timed_out:
        found.append("no end within the time limit (hang)")
    elif status not in (0, 3):
        found.append(f"exit status {status}")
    if SANITIZER.search(stderr):
        found.append("sanitizer report: " + SANITIZER.search(stderr).string[:2000])
    match = NOT_A_NUMBER.search(screens_text)
    if match:
        line = screens_text[screens_text.rfind("\n", 0, match.start()) + 1:][:80]
        found.append(f"screen shows {match[0]!r}: {line!r}")
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if BINARY_FILES.search(name) or not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
        if NOT_A_NUMBER.search(text):
            found.append(f"file {name} holds {NOT_A_NUMBER.search(text)[0]!r}")
    return found


def one_run(program_path, program, data, keys, timeout):
    folder = tempfile.mkdtemp(prefix=f"soak_{program}_")
    try:
        for name in os.listdir(os.path.join(data, program)):
            shutil.copy(os.path.join(data, program, name), folder)
        env = {"PATH": folder, "LANG": "C.UTF-8"}
        try:
            done = subprocess.run([program_path], input=keys, cwd=folder, env=env,
                                  capture_output=True, timeout=timeout)
            status, out, err, timed_out = done.returncode, done.stdout, done.stderr, False
        except subprocess.TimeoutExpired as expired:
            status, out, err, timed_out = None, expired.stdout or b"", expired.stderr or b"", True
        return status, findings_of(status, err.decode("utf-8", "replace"),
                                   out.decode("utf-8", "replace"), folder, timed_out)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def soak(program_path, program, data, total_keys, seed, run_keys, timeout, keep):
    runs = keys_sent = ended = exhausted = 0
    failures = []
    start = time.monotonic()
    while keys_sent < total_keys:
        run_seed = seed * 1_000_003 + runs
        rng = random.Random(f"{program}-{run_seed}")
        stream, count = key_stream(rng, rng.randint(run_keys // 4, run_keys), program)
        status, found = one_run(program_path, program, data, stream, timeout)
        runs += 1
        keys_sent += count
        ended += status == 0
        exhausted += status == 3
        if found:
            kept = os.path.join(keep, f"soak-{program}-{run_seed}.keys")
            with open(kept, "wb") as f:
                f.write(stream)
            failures.append((run_seed, found, kept))
            print(f"{program}: run seed {run_seed}: {'; '.join(found)} (keys in {kept})",
                  file=sys.stderr)
    elapsed = time.monotonic() - start
    print(f"{program}: {runs} runs, {keys_sent} keys, {elapsed:.1f} s, "
          f"{ended} ended by the menus, {exhausted} by input exhaustion, "
          f"{len(failures)} findings")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--telimor")
    parser.add_argument("--kovaren")
    parser.add_argument("--data", required=True)
    parser.add_argument("--keys", type=int, default=3000, help="keys per program")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--run-keys", type=int, default=600, help="most keys of one run")
    parser.add_argument("--timeout", type=float, default=120, help="seconds a run may take")
    parser.add_argument("--keep", default=tempfile.gettempdir(),
                        help="folder for the key streams of failing runs")
    args = parser.parse_args()
    failures = []
    for program in ("telimor", "kovaren"):
        path = getattr(args, program)
        if path:
            failures += soak(os.path.abspath(path), program, os.path.abspath(args.data),
                             args.keys, args.seed, args.run_keys, args.timeout, args.keep)
    sys.exit(1 if failures else 0)


main()
