"""kovaren's size-capacity front: the choice after the mode, the chart saved, the list with the
smallest design for Ptrans marked, front.csv read as CSV and equal to the command line's, the
re-analysis of the marked design, and a front stopped by Escape."""
import csv
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

from e2e import Run, check, check_finite, main

DOWN = "\x1b[B"
ESCAPE = "\x1b"
HOME = "\x1b[H"
TO_MODES = " " + DOWN + "\r" + DOWN + "\r"  # title screen, main menu, optimisation menu
SEARCH = DOWN * 3 + "\r"  # the mode menu's "Recherche exhaustive"
MODE2 = DOWN + "\r"
RATING = "\r"  # the capacity: the simplified rating, as Enter keeps it
FRONT = DOWN + "\r" + RATING  # "Compromis volume - puissance"
LEAVE = "0" "00\r"  # mode, optimisation and main menus, end screen
POWER = "\r" * 14 + "2\r1\r\r1\r2\r" + "o\r"  # the delivered values, steel 2, tooth 1, machines
# The result pages on screen: the admissible powers' page, then back.
REANALYSIS = "\r" + DOWN * 3 + "\r" + "\r" + "0" "0"
HEADER = "rang  P kW Vol1cm3    aw Z1  Z2   x1    x2  mno   mat  K     b   dw1 PadmH PadmF"
CSV_HEADER = ["rang", "P (kW)", "Vol1 (mm3)", "aw (mm)", "Z1", "Z2", "x1", "x2", "mno (mm)",
              "mat", "K", "b (mm)", "dw1 (mm)", "PadmH (kW)", "PadmF (kW)"]
LINE = re.compile(r"([ ►]) *(\d+) +(\d+\.\d) +(\d+\.\d) +(\d+\.\d) +(\d+) +(\d+) +(-?\d\.\d\d) +"
                  r"(-?\d\.\d\d) +(\d+\.\d\d) +(\d+) +(\d+) +(\d+\.\d) +(\d+\.\d) +(\d+(?:\.\d)?) +"
                  r"(\d+(?:\.\d)?)")


def exponent(value):
    mantissa, power = f"{value:.10E}".split("E")
    return f"{'-' if value < 0 else ' '}{mantissa.lstrip('-')}E{power[0]}{int(power[1:]):02d}"


# Modules 3, 4 and 5 mm only, as in the ranked search's test: a short search in a debugging
# build.
MODULES = "".join(exponent(m) + "\r\n" for m in [100] * 5 + [3, 4, 5] + [100] * 8).encode("ascii")


def listed(screens):
    rows = []
    for screen in screens:
        for row in screen:
            m = LINE.fullmatch(row.rstrip())
            if m and (m.group(2), row) not in [(r.group(2), x) for r, x in rows]:
                rows.append((m, row))
    return [m for m, _ in rows]


def test_front_chart_list_and_reanalysis():
    # Ptrans 10 kW with Csecu 1.5, the delivered data.
    keys = TO_MODES + SEARCH + MODE2 + FRONT + POWER + "\r"
    # Enough Enter for every screen of the list; the rank question asks again after an empty
    # answer.
    probe = Run(keys + "\r" * 60 + "0\r" + LEAVE, data_subdir="kovaren",
                files={"module.don": MODULES})
    check_finite(probe)
    text = probe.file("front.txt").decode("utf-8")
    marked = re.search(r"rang (\d+), P = ", text)
    check(marked, f"front.txt names the smallest design for Ptrans: {text}")
    rank = marked.group(1)
    rows = list(csv.reader(io.StringIO(probe.file("front.csv").decode("utf-8"))))
    # The command line, given the same choices in a fresh folder, writes the same front.csv.
    where = tempfile.mkdtemp(prefix="e2e_")
    data = os.path.join(sys.argv[2], "kovaren")
    for name in os.listdir(data):
        shutil.copy(os.path.join(data, name), where)
    with open(os.path.join(where, "module.don"), "wb") as f:
        f.write(MODULES)
    done = subprocess.run([probe.program, "--compromis", "2", "--format", "csv", "--donnee",
                           "typeacier=2", "--donnee", "typedenture=1", "--donnee", "menante=1",
                           "--donnee", "menee=2", "--silencieux"], cwd=where,
                          capture_output=True, env={"PATH": where, "LANG": "C.UTF-8"}, timeout=120)
    with open(os.path.join(where, "front.csv"), "rb") as f:
        written = f.read()
    check(done.returncode == 0 and done.stdout == written == probe.file("front.csv"),
          f"the command line's front: status {done.returncode}, {done.stderr!r}")
    shutil.rmtree(where, ignore_errors=True)
    probe.cleanup()
    pages = (len(rows) - 2) // 15
    # The list opens at the marked design's page: Home goes to the first, Enter turns the pages.
    # A rank past the end of the list is refused with the range before the marked one is taken.
    keys += (HOME + "\r" * pages + "9999\r" + rank + "\r" + REANALYSIS + "\r" * pages + "0\r"
             + LEAVE)
    run = Run(keys, data_subdir="kovaren", files={"module.don": MODULES})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    check_finite(run)
    menu = run.screens[run.find("Compromis volume - puissance")]
    check(any("Classement selon un objectif" in row for row in menu), "both kinds of search")

    check(rows[0] == CSV_HEADER, f"front.csv header: {rows[0]}")
    body = rows[1:]
    check(len(body) >= 3, f"a front of several designs: {body}")
    capacity = [float(r[1]) for r in body]
    volume = [float(r[2]) for r in body]
    check(capacity == sorted(set(capacity)) and volume == sorted(set(volume)),
          "capacity and volume both rise along the front")
    for r in body:
        z1, mno, k, b = float(r[4]), float(r[8]), float(r[10]), float(r[11])
        padm_h, padm_f = float(r[13]), float(r[14])
        check(abs(float(r[2]) - (mno * z1) ** 2 * b) <= 1e-9 * float(r[2]), f"Vol1 of {r}")
        check(abs(float(r[1]) - min(padm_h, padm_f) / 1.5) <= 2e-9 * float(r[1]), f"P of {r}")
        check(b == k * mno and b <= 60 and float(r[12]) <= 120 and mno in (3, 4, 5), f"{r}")
    i = int(rank) - 1
    check(capacity[i] >= 10 and (i == 0 or capacity[i - 1] < 10), "the first at or above 10 kW")

    lines = listed(run.screens)
    check([int(m.group(2)) for m in lines] == list(range(1, len(body) + 1)),
          f"every rank listed once: {[m.group(2) for m in lines]}")
    check([m.group(1) for m in lines].count("►") == 1 and lines[i].group(1) == "►",
          "the smallest design for Ptrans marked")
    for m, r in zip(lines, body):
        check(abs(float(m.group(3)) - float(r[1])) <= 0.0501, f"P on screen and in the file: {r}")
        check(abs(float(m.group(4)) - float(r[2]) / 1000) <= 0.0501, f"Vol1 in cm³: {r}")
    opened = run.screens[run.find("rang à réanalyser")]
    check(any(HEADER in row for row in opened), "the column names")
    check(any(row.startswith("►") for row in opened), "the list opens at the marked design")
    refusal = f"Le rang doit être un entier de 1 à {len(body)}, ou 0 pour terminer"
    check(any(refusal in row for screen in run.screens for row in screen), "rank 9999 refused")

    png = run.file("front.png")
    check(png[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", png[16:24]) == (640, 480),
          "front.png, 640 x 480")
    svg = run.file("front.svg").decode("utf-8")
    check("Compromis volume - puissance : mode 2" in svg and "Ptrans = 10 kW" in svg, "front.svg")
    check("complète" in text and "8 388 608" in text and "Csecu = 1.5" in text, text)

    # The marked design's pages: its admissible powers carry Csecu·Ptrans = 15 kW, the smaller
    # of each kind the one front.csv gives.
    page = run.screens[run.find("RESULTATS DES PUISSANCES ADSMISSIBLES")]
    powers = {}
    for row in page:
        m = re.search(r"Puissance admissible à la (pression|rupture) en KW \((pignon|roue)\) : "
                      r"(\d+\.\d+)", row)
        if m:
            powers[m.group(1), m.group(2)] = float(m.group(3))
    check(len(powers) == 4 and all(p >= 15 for p in powers.values()), f"{powers}")
    for kind, column in (("pression", 13), ("rupture", 14)):
        smaller = min(powers[kind, "pignon"], powers[kind, "roue"])
        check(abs(smaller - float(body[i][column])) <= 0.0005, f"{kind}: {smaller} {body[i]}")
    run.cleanup()


def test_escape_keeps_a_partial_front():
    keys = TO_MODES + SEARCH + MODE2 + FRONT + POWER + ESCAPE + "\r" + "\r" * 200 + "0\r" + LEAVE
    run = Run(keys, data_subdir="kovaren")
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("Recherche arrêtée par Echap")
    check("front partiel" in run.file("front.txt").decode("utf-8"), "front.txt says partial")
    run.cleanup()


def test_back_keys():
    # Escape, F10 and 0 in what to search go back to the mode; there they leave the search.
    for back in (ESCAPE, "\x1b[21~", "0"):
        run = Run(TO_MODES + SEARCH + MODE2 + back + "0" + LEAVE, data_subdir="kovaren")
        check(run.status == 0, f"exit status {run.status}: {run.stderr}")
        check(all("Largeur maximum" not in row for screen in run.screens for row in screen),
              "no power data asked")
        check(len([s for s in run.screens if any("MODE DE CONCEPTION" in r for r in s)]) >= 2,
              "the mode asked again")
        run.cleanup()


def test():
    test_front_chart_list_and_reanalysis()
    test_escape_keeps_a_partial_front()
    test_back_keys()


main(test)
