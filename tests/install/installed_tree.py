"""Installs both programs into a temporary prefix, moves the installed tree, and runs each
program from an empty folder: it reads its own installed data and writes only there.

Arguments: the cmake command and the build folder."""
import os
import shutil
import subprocess
import sys
import tempfile

DOWN = "\x1b[B"


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def run(program, folder, keys="", arguments=()):
    """Runs program in folder with keys on standard input; returns status, screens, stderr."""
    env = {"PATH": folder, "LANG": "C.UTF-8"}  # no print spooler: printing goes to LPT1
    done = subprocess.run([program, *arguments], input=keys.encode(), cwd=folder, env=env,
                          capture_output=True, timeout=60)
    pages = done.stdout.decode("utf-8").split("\f\n")[:-1]
    return done.returncode, [page.split("\n")[:25] for page in pages], done.stdout.decode(
        "utf-8"), done.stderr.decode("utf-8")


def shows(screen, text):
    return any(text in row for row in screen)


def numbers(path):
    with open(path, "rb") as f:
        return [float(token) for token in f.read().split()]


def empty_folder(root, name):
    folder = os.path.join(root, name)
    os.mkdir(folder)
    return folder


def test(cmake, build):
    root = tempfile.mkdtemp(prefix="installed_")
    try:
        prefix = os.path.join(root, "prefix")
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                       capture_output=True)
        # The installed tree still works once moved as a whole.
        moved = os.path.join(root, "moved")
        os.rename(prefix, moved)
        for program in ("telimor", "kovaren"):
            check(os.path.isfile(os.path.join(moved, "share", "man", "man1", program + ".1.gz")),
                  f"manual page of {program}")
            data = os.path.join(moved, "share", "engrenages", program)
            check(os.path.isfile(os.path.join(data, "geo.don")), f"installed data of {program}")
            binary = os.path.join(moved, "bin", program)

            folder = empty_folder(root, program + "_quit")
            status, screens, _, stderr = run(binary, folder, " 0\r")
            check(status == 0, f"{program}: exit status {status}: {stderr}")
            check(shows(screens[-1], "FIN"), f"{program}: the run ends at the end screen")
            check(os.listdir(folder) == [], f"{program} left {os.listdir(folder)}")

            status, _, out, stderr = run(binary, folder, arguments=["--version"])
            check((status, out, stderr) == (0, f"{program} 1.0.0\n", ""),
                  f"{program} --version: {status} {out!r} {stderr!r}")

        # The geometry road of each program reads that program's own installed geo.don
        # (telimor's holds Z2, kovaren's u) and writes the confirmed values beside the user.
        roads = {
            # Analyse, Géométrie; Z1 Z2 u mno alpha beta kept; centre distance 106; the
            # proposed shifts, K and N1 kept; confirmed; back out to the end screen.
            "telimor": " \r\r" + "\r" * 6 + "106\r\r" + "\r" * 4 + "o\r" + "000\r",
            # The analysis menu, Géométrie; Z1 u x1 x2 mno alpha beta K N1 kept; confirmed.
            "kovaren": " \r\r" + "\r" * 9 + "o\r" + "000\r",
        }
        for program, keys in roads.items():
            folder = empty_folder(root, program + "_geometry")
            status, screens, _, stderr = run(os.path.join(moved, "bin", program), folder, keys)
            check(status == 0, f"{program} geometry road: exit status {status}: {stderr}")
            check(any(shows(s, "Nombre de dents du pignon : Z1= ( 20)") for s in screens),
                  f"{program}: the dialogue shows the installed Z1")
            check(sorted(os.listdir(folder)) == ["geo.don"], f"{program} left {os.listdir(folder)}")
            installed = os.path.join(moved, "share", "engrenages", program, "geo.don")
            check(numbers(os.path.join(folder, "geo.don")) == numbers(installed),
                  f"{program}: geo.don holds the installed values, confirmed")

        # A run file is never read from the installed data: the plot before any run names
        # the missing statistics file.
        folder = empty_folder(root, "kovaren_plot")
        keys = " " + DOWN + "\r" + DOWN + DOWN + "\r" + "\r" + "00\r"
        status, screens, _, stderr = run(os.path.join(moved, "bin", "kovaren"), folder, keys)
        check(status == 0, f"kovaren plot: exit status {status}: {stderr}")
        check(any(shows(s, "Fichier : stockage.SGA") and shows(s, "fichier introuvable")
                  for s in screens), "the plot reports stockage.SGA missing")
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    try:
        test(sys.argv[1], sys.argv[2])
    except AssertionError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
    print("ok")


main()
