"""geo.don made read-only or a symbolic link, the save dialogue left or done, and printing
through the spooler, to LPT1 and to a spooler that hangs."""
import os
import time

from e2e import Run, at, check, main

DOWN = "\x1b[B"

# Title, Analyse, Géométrie, the dialogue kept as it is, confirmed.
GEOMETRY = " \r\r" "\r\r\r\r\r\r" "106\r\r" "\r\r\r\r" "o\r"
LEAVE = "0000\r"  # display, analysis and main menus, end screen

GEO_DON = b"20\r\n50\r\n0\r\n0\r\n3\r\n20\r\n0\r\n10\r\n1500\r\n"


def script(body):
    """A stand-in lp; PATH holds only the run's folder, so commands are named in full."""
    return ("#!/bin/sh\n" + body).encode()


def executable(name):
    return lambda folder: os.chmod(os.path.join(folder, name), 0o755)


def read_only_geo_don_is_left_alone():
    def protect(folder):
        os.chmod(os.path.join(folder, "geo.don"), 0o444)

    run = Run(GEOMETRY + "\r" + "00\r", files={"geo.don": GEO_DON}, setup=protect)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    box = run.screens[run.find("Fichier : geo.don")]
    check(at(box, 12, 8, "Motif : fichier protégé en écriture"), "the reason in French")
    check(run.file("geo.don") == GEO_DON, "geo.don unchanged")
    mode = os.stat(os.path.join(run.folder, "geo.don")).st_mode & 0o777
    check(mode == 0o444, f"geo.don stays read-only: {oct(mode)}")
    run.cleanup()


def linked_geo_don_is_written_through():
    def link(folder):
        os.mkdir(os.path.join(folder, "donnees"))
        os.rename(os.path.join(folder, "geo.don"), os.path.join(folder, "donnees", "geo.don"))
        os.chmod(os.path.join(folder, "donnees", "geo.don"), 0o600)
        os.symlink("donnees/geo.don", os.path.join(folder, "geo.don"))

    run = Run(GEOMETRY + "0" + LEAVE, files={"geo.don": GEO_DON}, setup=link)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    path = os.path.join(run.folder, "geo.don")
    check(os.path.islink(path), "geo.don is still a link")
    target = os.path.join(run.folder, "donnees", "geo.don")
    check(run.file("donnees/geo.don").startswith(b" 2.0000000000E+01\r\n"), "target rewritten")
    check(run.file("donnees/geo.don") != GEO_DON, "target holds the confirmed values")
    check(os.stat(target).st_mode & 0o777 == 0o600, "target keeps its permissions")
    run.cleanup()


def save_is_left_by_escape_then_done():
    keys = (GEOMETRY
            + DOWN + "\r" + "ess\x1b"  # Escape: back to the display menu
            + "\r" + "\r"              # Sauvegarde again: an empty name leaves too
            + "\r" + "essai\r" + "\r"  # saved, then Enter
            + "0" + LEAVE[1:])
    run = Run(keys, files={"geo.don": GEO_DON})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    done = run.screens[run.find("Fichier écrit : essai.geo")]
    check(at(done, 13, 5, "Fichier écrit : essai.geo"), "the file written is named")
    check(sorted(n for n in os.listdir(run.folder) if n.endswith(".geo")) == ["essai.geo"],
          "only the last save wrote a file")
    run.cleanup()


def printing_says_where_the_pages_went():
    keys = GEOMETRY + DOWN + DOWN + "\r" + "\r" + "0" + "0" + LEAVE[1:]
    run = Run(keys, files={"geo.don": GEO_DON})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    menu = run.screens[run.find("Ajouté au fichier LPT1")]
    check(at(menu, 19, 9, "Ajouté au fichier LPT1"), "printed to the file LPT1")
    check(run.file("LPT1") == run.file("sortie.imp"), "LPT1 holds the pages")
    run.cleanup()

    lp = script("/bin/cat > job.txt\n")
    run = Run(keys, files={"geo.don": GEO_DON, "lp": lp}, setup=executable("lp"))
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    menu = run.screens[run.find("Envoyé à l'imprimante (lp)")]
    check(at(menu, 19, 7, "Envoyé à l'imprimante (lp)"), "printed through the spooler")
    check(run.file("job.txt") == run.file("sortie.imp"),
          "the spooler received the pages")
    check(not run.exists("LPT1"), "nothing went to the file LPT1")
    run.cleanup()


def hanging_spooler_is_stopped_with_its_child():
    lp = script("/bin/sleep 60 &\necho $! > child.pid\nwait\n")
    keys = GEOMETRY + DOWN + DOWN + "\r" + "\r" + "\r" + "0" + "0" + LEAVE[1:]
    start = time.monotonic()
    run = Run(keys, files={"geo.don": GEO_DON, "lp": lp}, setup=executable("lp"))
    elapsed = time.monotonic() - start
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    box = run.screens[run.find("Fichier : LPT1")]
    check(at(box, 12, 8, "Motif : le spouleur d'impression ne répond pas"), "the reason")
    check(elapsed < 30, f"the program waited {elapsed:.1f} s")
    child = int(run.file("child.pid"))
    try:
        with open(f"/proc/{child}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
    except FileNotFoundError:
        state = "gone"
    check(state in ("gone", "Z"), f"the spooler's child outlived it (state {state})")
    run.cleanup()


def test():
    read_only_geo_don_is_left_alone()
    linked_geo_don_is_written_through()
    save_is_left_by_escape_then_done()
    printing_says_where_the_pages_went()
    hanging_spooler_is_stopped_with_its_child()


main(test)
