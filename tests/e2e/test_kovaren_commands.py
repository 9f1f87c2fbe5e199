"""kovaren --recherche and --ag without a screen: the CSV and JSON of the ranked designs
against optimum.txt, each exit status with what its message names, Ctrl-C and SIGTERM during
a search, and a seeded run whose files equal those of the same run through the screens."""
import csv
import io
import json
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from e2e import Run, check, main

DOWN = "\x1b[B"
CSV_HEADER = ["rang", "Z1", "Z2", "x1", "x2", "mno (mm)", "mat", "K", "b (mm)", "dw1 (mm)",
              "PadmH (kW)", "PadmF (kW)", "score"]


def exponent(value):
    mantissa, power = f"{value:.10E}".split("E")
    return f"{'-' if value < 0 else ' '}{mantissa.lstrip('-')}E{power[0]}{int(power[1:]):02d}"


# Only the modules 3, 4 and 5 mm fit bmax: the thirteen others are set aside by the face
# width before they are rated, which keeps a search of mode 2 short in a debugging build.
MODULES = "".join(exponent(m) + "\r\n" for m in [100] * 5 + [3, 4, 5] + [100] * 8).encode("ascii")


def close(a, b):
    """Equal to the ten significant digits of a CSV."""
    return abs(a - b) <= 5e-10 * max(abs(a), abs(b))


def folder():
    """A working folder with the delivered optimiser data and the short module list."""
    where = tempfile.mkdtemp(prefix="e2e_")
    data = os.path.join(sys.argv[2], "kovaren")
    for name in os.listdir(data):
        shutil.copy(os.path.join(data, name), where)
    write(where, "module.don", MODULES)
    return where


def kovaren(where, *arguments, timeout=120):
    return subprocess.run([os.path.abspath(sys.argv[1]), *arguments], cwd=where,
                          capture_output=True, env={"PATH": where, "LANG": "C.UTF-8"},
                          timeout=timeout)


def read(where, name):
    with open(os.path.join(where, name), "rb") as f:
        return f.read()


def write(where, name, content):
    with open(os.path.join(where, name), "wb") as f:
        f.write(content)


def csv_and_json_agree_with_optimum_txt():
    where = folder()
    done = kovaren(where, "--recherche", "2", "--rangs", "5", "--format", "csv")
    check(done.returncode == 0, f"csv: status {done.returncode}: {done.stderr!r}")
    check(done.stderr == b"", f"no progress line off a terminal: {done.stderr!r}")
    rows = list(csv.reader(io.StringIO(done.stdout.decode("utf-8"))))
    check(rows[0] == CSV_HEADER, f"the header: {rows[0]}")
    check(len(rows) == 6 and not any(r == CSV_HEADER for r in rows[1:]), f"5 rows: {rows}")
    # optimum.txt: the search's description, then a row of names, one of units, the designs.
    listed = read(where, "optimum.txt").decode("utf-8").split("\r\n")
    names = next(i for i, line in enumerate(listed) if line.split()[:2] == ["rg", "Z1"])
    listed = listed[names + 2:]
    check(len(listed) - 1 >= 5 and listed[-1] == "", f"optimum.txt's designs: {listed}")
    # The CSV's columns in optimum.txt, and the decimals it shows them with (None: as text).
    shown = [(0, 0), (1, 0), (2, 0), (3, 2), (4, 2), (5, 2), (6, None), (7, 0), (8, 2), (9, 3),
             (10, 3), (11, 3), (13, 2)]
    for row, line in zip(rows[1:], listed):
        check(len(row) == 13, f"13 columns: {row}")
        fields = line.split()
        for i, ((column, decimals), value) in enumerate(zip(shown, row)):
            text = fields[column]
            # The CSV's ten significant digits, or the decimals optimum.txt shows.
            check(value == text if decimals is None else
                  abs(float(value) - float(text)) <= max(0.5 * 10 ** -decimals,
                                                         5e-10 * abs(float(text))),
                  f"{CSV_HEADER[i]}: {value} against {text}")
        z1, x1, x2, mno, k, b = (float(row[i]) for i in (1, 3, 4, 5, 7, 8))
        # Mode 2 keeps the centre distance: x2 = -x1; the width is K mno; u = 2.5.
        check(abs(x1 + x2) < 1e-12 and abs(b - k * mno) < 1e-9, f"design {row}")
        check(float(row[2]) == int(2.5 * z1 + 0.5), f"Z2 of {row}")
        check(min(float(row[10]), float(row[11])) >= 15, f"carries 1.5 x 10 kW: {row}")
    check([float(r[12]) for r in rows[1:]] == sorted((float(r[12]) for r in rows[1:]),
                                                     reverse=True), "ranked by score")
    done = kovaren(where, "--recherche", "2", "--rangs", "5", "--format", "json")
    check(done.returncode == 0, f"json: status {done.returncode}")
    values = json.loads(done.stdout)
    examined = values["comptes"]["examinees"]
    check(examined == 2 ** 23, f"every design of mode 2: {examined}")
    for design, row in zip(values["conceptions"], rows[1:]):
        # The CSV gives ten significant digits, the JSON every one.
        check(all(close(design[k], float(row[i]))
                  for k, i in (("rang", 0), ("Z1", 1), ("x1", 3), ("PadmH", 10), ("score", 12))),
              f"json {design} against csv {row}")
    shutil.rmtree(where, ignore_errors=True)


def one_design_per_toothing():
    # By default each toothing (Z1, Z2, mno, K, material) is listed once; --toutes lists the
    # shifts of one toothing as designs of their own, as the delivered data has them at the top.
    where = folder()
    toothings = {}
    for arguments, line in ([[], "Liste : une seule conception par denture"],
                            [["--toutes"], "Liste : toutes les conceptions"]):
        done = kovaren(where, "--recherche", "2", "--format", "csv", *arguments)
        check(done.returncode == 0, f"{arguments}: status {done.returncode}: {done.stderr!r}")
        rows = list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8"))))
        check(len(rows) == 20, f"{arguments}: 20 designs: {rows}")
        toothings[bool(arguments)] = [tuple(r[k] for k in ("Z1", "Z2", "mno (mm)", "mat", "K"))
                                      for r in rows]
        check(any(text.startswith(line) for text in
                  read(where, "optimum.txt").decode("utf-8").split("\r\n")),
              f"{arguments}: optimum.txt says {line!r}")
    check(len(set(toothings[False])) == 20, f"one design per toothing: {toothings[False]}")
    check(len(set(toothings[True])) < 20, f"--toutes repeats a toothing: {toothings[True]}")
    check(toothings[False][0] == toothings[True][0], "the same best design")
    shutil.rmtree(where, ignore_errors=True)


def no_admissible_design():
    cases = [
        # Csecu 1.5 times 100 000 kW: the designs that fit the envelope carry far less.
        (["--donnee", "Ptrans=100000"], "Puissance demandée Csecu·Ptrans = 150000.0 kW",
         "Limite la plus exclusive : puissance à la"),
        # No pinion of these modules fits a diameter of 5 mm, and the width limits nothing.
        (["--donnee", "bmax=100000", "--donnee", "d1max=5"],
         "Limite la plus exclusive : diamètre dw1 > d1max",
         "8 388 608 des 8 388 608 conceptions"),
    ]
    where = folder()
    for arguments, *named in cases:
        done = kovaren(where, "--recherche", "2", *arguments)
        err = done.stderr.decode("utf-8")
        check(done.returncode == 1, f"{arguments}: status {done.returncode}: {err}")
        check(all(text in err for text in named), f"{arguments}: {named} not in {err!r}")
        check(done.stdout == b"", f"{arguments}: nothing on standard output")
        listed = read(where, "optimum.txt").decode("utf-8").split("\r\n")
        check("Statut : complète, aucune conception admissible" in listed and
              listed[-3].split()[:2] == ["rg", "Z1"], f"{arguments}: optimum.txt {listed}")
    shutil.rmtree(where, ignore_errors=True)


def usage_and_data_errors():
    where = folder()
    cases = [
        (["--recherche", "2", "--bogus"], "--bogus"),
        (["--recherche", "4"], "--recherche 4"),
        (["--recherche", "2", "--rangs", "21"], "--rangs 21"),
        (["--recherche", "2", "--rangs", "2.5"], "--rangs 2.5"),
        (["--recherche", "2", "--format", "xml"], "--format xml"),
        (["--recherche", "2", "--objectif", "q"], "--objectif q"),
        (["--recherche", "2", "--objectif", "p", "--poids", "1,2,3"], "--poids"),
        (["--recherche", "2", "--poids", "1,2"], "--poids 1,2"),
        (["--recherche", "2", "--poids", "1,2,3,4"], "--poids 1,2,3,4"),
        (["--recherche", "2", "--donnee", "Ptrnas=3"], "Ptrnas"),
        (["--recherche", "2", "--donnee", "Z1=20"], "Z1"),  # the search chooses the teeth
        (["--recherche", "2", "--donnee", "Ptrans=0"], "Ptrans=0"),
        (["--recherche", "2", "--donnee", "menee=9"], "menee=9"),
        (["--recherche", "2", "--population", "40"], "--population"),
        (["--ag", "1", "--rangs", "3"], "--rangs"),
        (["--ag", "1", "--population", "81"], "80"),
        (["--ag", "1", "--graine", "1"], "strictement entre 0 et 1"),
        (["--ag", "1", "--recherche", "1"], "--recherche"),
        (["--compromis", "2", "--rangs", "3"], "--rangs"),
        (["--compromis", "2", "--objectif", "p"], "--objectif"),
        (["--compromis", "2", "--toutes"], "--toutes"),
        (["--rangs", "3"],
         "--rangs : option donnée sans commande (--recherche, --ag ou --compromis)"),
        (["--fils", "4", "--silencieux"], "--fils : option donnée sans commande"),
    ]
    for arguments, named in cases:
        done = kovaren(where, *arguments)
        err = done.stderr.decode("utf-8")
        check(done.returncode == 2, f"{arguments}: status {done.returncode}: {err}")
        check(named in err, f"{arguments}: {named!r} not named in {err!r}")
        check(done.stdout == b"", f"{arguments}: nothing on standard output")
        check(not os.path.exists(os.path.join(where, "optimum.txt")), f"{arguments}: no file")
    # Files that cannot be read: the file and the line of the bad number are named.
    lines = read(where, "pui2.don").split(b"\r\n")
    lines[4] = b" 2,5"
    write(where, "pui2.don", b"\r\n".join(lines))
    done = kovaren(where, "--recherche", "2")
    err = done.stderr.decode("utf-8")
    check(done.returncode == 2 and "pui2.don" in err and "ligne 5" in err and "2,5" in err,
          f"damaged pui2.don: {done.returncode} {err!r}")
    os.remove(os.path.join(where, "mat_opt.don"))
    done = kovaren(where, "--ag", "1")
    err = done.stderr.decode("utf-8")
    check(done.returncode == 2 and "mat_opt.don" in err, f"no mat_opt.don: {err!r}")
    shutil.rmtree(where, ignore_errors=True)


def stop_while_running(where, arguments, stop, under_way):
    """Runs kovaren with standard error on a terminal, waits for its progress line to show
    under_way, sends stop and returns the status, what it printed, the seconds it took and
    what it wrote on standard error after the stop."""
    leader, follower = pty.openpty()
    process = subprocess.Popen([os.path.abspath(sys.argv[1]), *arguments], cwd=where,
                               stdout=subprocess.PIPE, stderr=follower,
                               env={"PATH": where, "LANG": "C.UTF-8"})
    os.close(follower)
    progress = b""
    deadline = time.monotonic() + 60
    while under_way not in progress and time.monotonic() < deadline:
        if select.select([leader], [], [], 1)[0]:
            progress += os.read(leader, 1024)
    check(under_way in progress, f"{arguments}: no progress line on the terminal: {progress!r}")
    started = time.monotonic()
    process.send_signal(stop)
    out, _ = process.communicate(timeout=30)
    waited = time.monotonic() - started
    after = b""
    try:
        while select.select([leader], [], [], 1)[0]:
            chunk = os.read(leader, 1024)
            if not chunk:
                break
            after += chunk
    except OSError:  # the terminal closed with the process
        pass
    os.close(leader)
    return process.returncode, out, waited, after


def stopped_runs_leave_their_files_whole():
    # Mode 1 on one thread searches for minutes, and 70 generations of 80 take seconds: both
    # are stopped long before their end.
    search = ["--recherche", "1", "--fils", "1"]
    run = ["--ag", "1", "--population", "80", "--generations", "70"]
    for arguments, stop, under_way in [(search, signal.SIGINT, b"%"),
                                       (["--compromis", "1", "--fils", "1"], signal.SIGINT, b"%"),
                                       (search, signal.SIGTERM, b"%"),
                                       (run, signal.SIGTERM, "génération 2/".encode())]:
        where = folder()
        old = b"an older list\r\n"
        write(where, "optimum.txt", old)
        before = set(os.listdir(where))
        status, out, waited, err = stop_while_running(where, arguments, stop, under_way)
        name = f"{arguments[0]} {stop.name}"
        check(status == 130, f"{name}: status {status}")
        check(b"kovaren : interrompu" in err, f"{name}: standard error {err!r}")
        check(waited < 10, f"{name}: {waited:.1f} s to stop")
        check(out == b"", f"{name}: nothing printed: {out!r}")
        check(read(where, "optimum.txt") == old, f"{name}: optimum.txt changed")
        left = set(os.listdir(where)) - before
        check(not any(n.startswith(".tmp") for n in left), f"{name}: files left behind {left}")
        if arguments is run:
            # One whole line of six numbers a generation run.
            lines = read(where, "meilleur.ind").decode("ascii").split("\r\n")
            check(len(lines) >= 2 and lines[-1] == "" and
                  all(len(line.split()) == 6 for line in lines[:-1]), f"{name}: {lines}")
        else:
            check(not left, f"{name}: files written {left}")
        shutil.rmtree(where, ignore_errors=True)


FRONT_HEADER = ["rang", "P (kW)", "Vol1 (mm3)", "aw (mm)", "Z1", "Z2", "x1", "x2", "mno (mm)",
                "mat", "K", "b (mm)", "dw1 (mm)", "PadmH (kW)", "PadmF (kW)"]


def front_of_mode_2():
    where = folder()
    done = kovaren(where, "--compromis", "2", "--format", "csv")
    check(done.returncode == 0, f"front: status {done.returncode}: {done.stderr!r}")
    check(done.stdout == read(where, "front.csv"), "the CSV printed is front.csv")
    rows = list(csv.reader(io.StringIO(done.stdout.decode("utf-8"))))
    check(rows[0] == FRONT_HEADER and len(rows) > 2, f"the header and points: {rows[:3]}")
    points = []
    for row in rows[1:]:
        p, vol, _, z1, z2, x1, x2, mno, k, b, dw1, padm_h, padm_f = (
            float(v) for i, v in enumerate(row) if i not in (0, 9))  # all but rang and mat
        # Worked from the columns themselves: Csecu 1.5, u 2.5, x2 = -x1 in mode 2.
        check(abs(p - min(padm_h, padm_f) / 1.5) <= 2e-9 * p, f"P of {row}")
        check(abs(vol - (mno * z1) ** 2 * b) <= 1e-9 * vol and abs(b - k * mno) < 1e-9,
              f"Vol1 and b of {row}")
        check(z2 == int(2.5 * z1 + 0.5) and abs(x1 + x2) < 1e-12 and b <= 60 and dw1 <= 120,
              f"limits of {row}")
        points.append((p, vol))
    check(all(a[0] < b[0] and a[1] < b[1] for a, b in zip(points, points[1:])),
          "capacity and volume both rise along the front")
    # No design the ranked search admits beats a point of the front on both counts.
    done = kovaren(where, "--recherche", "2", "--format", "csv", "--donnee", "Ptrans=1")
    for row in list(csv.reader(io.StringIO(done.stdout.decode("utf-8"))))[1:]:
        z1, mno, b, padm_h, padm_f = (float(row[i]) for i in (1, 5, 8, 10, 11))
        p, vol = min(padm_h, padm_f) / 1.5, (mno * z1) ** 2 * b
        # Beyond the rounding of ten digits: smaller and no weaker, or stronger and no larger.
        check(not any((vol < v * (1 - 1e-9) and p >= q * (1 - 1e-9)) or
                      (p > q * (1 + 1e-9) and vol <= v * (1 + 1e-9)) for q, v in points),
              f"{row} beats a point of the front")
    values = json.loads(kovaren(where, "--compromis", "2", "--format", "json").stdout)
    check(len(values["conceptions"]) == len(rows) - 1 and
          all(close(p["P"], float(r[1])) and close(p["Vol1"], float(r[2])) and
              p["mat"] == int(r[9]) for p, r in zip(values["conceptions"], rows[1:])),
          "json points against csv")
    check(values["unites"]["Vol1"] == "mm3" and values["comptes"]["examinees"] == 2 ** 23,
          "json counts")
    text = kovaren(where, "--compromis", "2").stdout.decode("utf-8").split("\n")
    listed = text[next(i for i, line in enumerate(text) if line.startswith("rang  P kW")) + 1:]
    check(len(listed) == len(points) + 1, f"a line a point: {listed}")
    marked = [line for line in listed if line.startswith("►")]
    rank = values["rang_pour_Ptrans"]
    check(rank is not None and points[rank - 1][0] >= 10 and (rank == 1 or
          points[rank - 2][0] < 10), f"the smallest design for 10 kW: rank {rank}")
    check(len(marked) == 1 and int(marked[0][1:4]) == rank, f"marked: {marked}")
    check(read(where, "front.png")[:8] == b"\x89PNG\r\n\x1a\n" and
          b"<svg" in read(where, "front.svg"), "the chart as PNG and SVG")
    done = kovaren(where, "--compromis", "2", "--donnee", "d1max=5", "--donnee", "bmax=100000")
    err = done.stderr.decode("utf-8")
    check(done.returncode == 1 and "diamètre dw1 > d1max : 8 388 608" in err,
          f"no design within the limits: {done.returncode} {err!r}")
    shutil.rmtree(where, ignore_errors=True)


# The same run typed on the screens: mode 1 or 3 from the optimisation menu, the parameters
# (a day run, the chromosome length of the mode, the probabilities and seed typed), the
# objective, the weights kept, the power data kept with steel 2, tooth 1, machines 1 and 2.
def screen_keys(mode, kind, population, length, generations, cross, mutation, seed):
    weights = "\r\r\r" "o\r" if kind == "o" else ""
    materials = "\r\r" if mode == 3 else ""
    power = materials + "\r" * 14 + "2\r1\r\r1\r2\r" + "o\r"
    return (" " + DOWN + "\r" + DOWN + "\r" + DOWN * (mode - 1) + "\r"
            + f"n\r{population}\r{length}\r{generations}\rn\r{cross}\r{mutation}\r{seed}\r"
            + f"{kind}\r" + weights + power + "\r" "0\r" "0" "00\r")


def seeded_run_equals_the_screens():
    runs = [(1, "o", 6, 30, 3, "0.7", "0.05", "0.25"), (3, "p", 5, 27, 2, "0.6", "0.0333", "0.8")]
    for mode, kind, population, length, generations, cross, mutation, seed in runs:
        screens = Run(screen_keys(mode, kind, population, length, generations, cross, mutation,
                                  seed), data_subdir="kovaren")
        check(screens.status == 0, f"mode {mode}: the screens' run: {screens.status}")
        where = folder()
        write(where, "module.don", screens.file("module.don"))
        done = kovaren(where, "--ag", str(mode), "--objectif", kind, "--population",
                       str(population), "--generations", str(generations), "--croisement", cross,
                       "--mutation", mutation, "--graine", seed, "--donnee", "typeacier=2",
                       "--donnee", "menee=2")
        check(done.returncode == 0, f"mode {mode}: status {done.returncode}: {done.stderr!r}")
        for name in ("meilleur.ind", "stock.sga", "stockage.SGA", "maxgen.sga"):
            check(read(where, name) == screens.file(name), f"mode {mode}: {name} differs")
        printed = done.stdout.decode("utf-8").split("\n")
        best = screens.file("meilleur.ind").decode("ascii").split("\r\n")
        check(len(printed) == generations + 3 and len(best) == generations + 1,
              f"mode {mode}: a line a generation and the run's best: {printed}")
        for line, record in zip(printed, best[:-1]):
            z1, x1 = (float(v) for v in record.split()[:2])
            check(line.startswith(f"génération ") and f"Z1 {z1:3.2f}   x1 {x1:2.2f}" in line,
                  f"mode {mode}: {line!r} against meilleur.ind's {record!r}")
        check(printed[generations].startswith("meilleur de la course : génération "),
              f"mode {mode}: {printed[generations]!r}")
        screens.cleanup()
        shutil.rmtree(where, ignore_errors=True)


def tied_best_names_the_first_generation():
    # In a small population with little mutation the best design comes back generation after
    # generation with the very same score: the run's best is the first generation that
    # reached the highest score. stockage.SGA holds each generation's maximum as 6 bytes
    # (after a record of zeros), compared here byte for byte.
    where = folder()
    generations = 30
    done = kovaren(where, "--ag", "2", "--population", "6", "--generations", str(generations),
                   "--mutation", "0.001", "--graine", "0.25")
    check(done.returncode == 0, f"status {done.returncode}: {done.stderr!r}")
    records = read(where, "stockage.SGA")
    maxima = [records[12 * g:12 * g + 6] for g in range(1, generations + 1)]
    highest = max(maxima, key=lambda b: (b[0], int.from_bytes(b[1:6], "little") & (2 ** 39 - 1)))
    reaching = [g + 1 for g, b in enumerate(maxima) if b == highest]
    check(len(reaching) >= 2, f"a plateau of the best score: generations {reaching}")
    printed = done.stdout.decode("utf-8").split("\n")
    check(printed[generations].startswith(f"meilleur de la course : génération {reaching[0]},"),
          f"the first generation of {reaching}: {printed[generations]!r}")
    shutil.rmtree(where, ignore_errors=True)


def test():
    csv_and_json_agree_with_optimum_txt()
    one_design_per_toothing()
    no_admissible_design()
    usage_and_data_errors()
    stopped_runs_leave_their_files_whole()
    seeded_run_equals_the_screens()
    tied_best_names_the_first_generation()
    front_of_mode_2()


main(test)
