"""kovaren's front rated by ISO 6336 method B: the screens' road (the rating question answered 2)
and `--compromis 2 --methode iso6336` give the same front.csv, every output names the rating,
and the design the front marks for Ptrans, given to `telimor --calcul --methode iso6336` at
its capacity, has its governing safety factor at the minimum. Then the option's refusals."""
import csv
import io
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

from e2e import Run, check, check_finite, main

DOWN = "\x1b[B"
TO_MODES = " " + DOWN + "\r" + DOWN + "\r"  # title screen, main menu, optimisation menu
SEARCH = DOWN * 3 + "\r"  # the mode menu's "Recherche exhaustive"
MODE2 = DOWN + "\r"
FRONT = DOWN + "\r"  # "Compromis volume - puissance"
METHOD_B = "2\r"  # "Calcul de la capacité : 1 simplifié, 2 ISO 6336 méthode B"
LEAVE = "0" "00\r"  # mode, optimisation and main menus, end screen
POWER = "\r" * 14 + "2\r1\r\r1\r2\r" + "o\r"  # the delivered values, steel 2, tooth 1, machines
ANSWERS = ["typeacier=2", "typedenture=1", "menante=1", "menee=2"]
QUESTION = "Calcul de la capacité : 1 simplifié, 2 ISO 6336 méthode B"


def exponent(value):
    mantissa, power = f"{value:.10E}".split("E")
    return f"{'-' if value < 0 else ' '}{mantissa.lstrip('-')}E{power[0]}{int(power[1:]):02d}"


# Modules 3, 4 and 5 mm only, as in the simplified front's test: a short search in a debugging
# build.
MODULES = "".join(exponent(m) + "\r\n" for m in [100] * 5 + [3, 4, 5] + [100] * 8).encode("ascii")


def folder_of(subdir):
    """A fresh folder holding the delivered data of a program; kovaren's with the three
    modules."""
    where = tempfile.mkdtemp(prefix="e2e_")
    data = os.path.join(sys.argv[2], subdir)
    for name in os.listdir(data):
        shutil.copy(os.path.join(data, name), where)
    if subdir == "kovaren":
        with open(os.path.join(where, "module.don"), "wb") as f:
            f.write(MODULES)
    return where


def command(program, where, *arguments):
    return subprocess.run([program, *arguments], cwd=where, capture_output=True,
                          env={"PATH": where, "LANG": "C.UTF-8"}, timeout=300)


def given(values):
    return [a for name, value in values.items() for a in ("--donnee", f"{name}={value!r}")]


def edition_2006():
    """iso6336.don with the 2006 edition and KHbeta given as 1.6."""
    with open(os.path.join(sys.argv[2], "kovaren", "iso6336.don"), "rb") as f:
        text = f.read()
    check(re.match(rb"edition +2019\n", text) and re.search(rb"\nKHb +0\n", text),
          f"the delivered iso6336.don: {text!r}")
    return re.sub(rb"\nKHb +0\n", b"\nKHb 1.6\n", text.replace(b"2019", b"2006", 1))


def test_screen_and_command_line_give_the_same_front():
    # The screens read the 2006 edition and KHbeta 1.6 from iso6336.don, the command line from
    # --donnee. The
    # first design of the list is re-analysed: its summary and method B's pages (Enter on
    # each page), then back to the list and out.
    reanalysis = "1\r" + "\r" + DOWN * 4 + "\r" + "\r" * 4 + "0" "0"
    keys = (TO_MODES + SEARCH + MODE2 + FRONT + METHOD_B + POWER + "\r" + reanalysis + "0\r" +
            LEAVE)
    run = Run(keys, data_subdir="kovaren",
              files={"module.don": MODULES, "iso6336.don": edition_2006()}, timeout=300)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    check_finite(run)
    check(run.find(QUESTION) < run.find("Ptrans="), "the rating asked before the power data")
    check(run.find("Synthèse") < run.find("Pression superficielle (ISO 6336-2), édition 2006") ==
          run.find("KHβ= 1.600") <
          run.find("Rupture en pied de dent (ISO 6336-3), édition 2006"),
          "the re-analysis shows method B's pages with the search's inputs")
    check(any("ISO 6336 B" in row for row in run.screens[run.find("Sécurité à la pression")]),
          "the summary's column of method B")
    screen_csv = run.file("front.csv")

    where = folder_of("kovaren")
    done = command(run.program, where, "--compromis", "2", "--methode", "iso6336", "--format",
                   "csv", "--silencieux", "--donnee", "edition=2006", "--donnee", "KHb=1.6",
                   *[a for v in ANSWERS for a in ("--donnee", v)])
    check(done.returncode == 0, f"--compromis: status {done.returncode}, {done.stderr!r}")
    with open(os.path.join(where, "front.csv"), "rb") as f:
        check(done.stdout == f.read() == screen_csv, "the same front.csv from both faces")
    rows = list(csv.reader(io.StringIO(screen_csv.decode("utf-8"))))
    check(rows[0][-1] == "methode" and len(rows) > 3, f"front.csv: {rows[:2]}")
    check(all(r[-1] == "iso6336" for r in rows[1:]), "every point says its rating")

    # The delivered iso6336.don gives another front, and so does the simplified rating:
    # neither the rating nor its inputs are ignored.
    delivered = command(run.program, where, "--compromis", "2", "--methode", "iso6336",
                        "--format", "csv", "--silencieux",
                        *[a for v in ANSWERS for a in ("--donnee", v)])
    check(delivered.returncode == 0 and delivered.stdout != screen_csv, "iso6336.don counts")
    plain = command(run.program, where, "--compromis", "2", "--format", "csv", "--silencieux",
                    *[a for v in ANSWERS for a in ("--donnee", v)])
    check(plain.returncode == 0 and plain.stdout.splitlines()[0].decode() ==
          ",".join(rows[0][:-1]), f"the simplified front.csv: {plain.stdout[:200]!r}")
    check([r[1] for r in csv.reader(io.StringIO(plain.stdout.decode()))][1:] !=
          [r[1] for r in rows[1:]], "the two ratings give different capacities")

    text = run.file("front.txt").decode("utf-8")
    check("Capacité de charge : ISO 6336:2006 méthode B" in text and
          "Données ISO 6336 (iso6336.don) : edition = 2006" in text, text)
    check("ISO 6336:2006 méthode B" in run.file("front.svg").decode("utf-8"), "the chart's title")
    summary = [row for screen in run.screens for row in screen
               if row.startswith("Conceptions examinées")]
    check(summary and all(row.rstrip().endswith("; capacité ISO 6336 méthode B")
                          for row in summary), f"the list's summary: {summary[:1]}")
    shutil.rmtree(where, ignore_errors=True)
    run.cleanup()


def test_marked_point_carries_its_capacity_at_the_minimum_safety():
    where = folder_of("kovaren")
    kovaren = os.path.abspath(sys.argv[1])
    done = command(kovaren, where, "--compromis", "2", "--methode", "iso6336", "--format",
                   "json", "--silencieux", *[a for v in ANSWERS for a in ("--donnee", v)])
    check(done.returncode == 0, f"--compromis: status {done.returncode}, {done.stderr!r}")
    front = json.loads(done.stdout)
    check(front["methode"] == "iso6336" and front["entrees"]["hfP"] == 1.25, "methode, entrees")
    rank = front["rang_pour_Ptrans"]
    check(rank is not None, "a point carries Ptrans")
    point = front["conceptions"][rank - 1]
    inputs = front["entrees"]
    csecu = inputs["Csecu"]
    # The point's material is a row of mat_opt.don, for both gears: sigFE (daN/mm², as the
    # bending limit times 2.1) and sigHlim, given to telimor as typed limits.
    with open(os.path.join(where, "mat_opt.don")) as f:
        row = [float(v) for v in f.read().split()[4 * point["mat"]:4 * point["mat"] + 4]]
    sig_flim, sig_hlim = row[1] / 2.1, row[2]
    design = {name: point[name] for name in ("Z1", "Z2", "x1", "x2", "mno", "K")}
    service = {name: inputs[name] for name in ("alpha", "beta", "N1", "Csecu", "H", "Rtm",
                                               "HBroue", "Fiab", "Q", "visc50", "visc40")}
    analyser = folder_of("telimor")
    analysed = command(
        os.path.join(os.path.dirname(kovaren), "telimor"), analyser, "--calcul",
        "--methode", "iso6336", "--format", "json",
        *given({**design, **service, "Ptrans": point["P"], "indicechlim1": 0,
                "indicechlim2": 0, "sigHlim1": sig_hlim, "sigHlim2": sig_hlim,
                "sigFlim1": sig_flim, "sigFlim2": sig_flim}),
        *[a for v in ANSWERS for a in ("--donnee", v)])
    shutil.rmtree(analyser, ignore_errors=True)
    shutil.rmtree(where, ignore_errors=True)
    check(analysed.returncode == 0, f"telimor: {analysed.returncode} {analysed.stderr!r}")
    iso = json.loads(analysed.stdout)["iso6336"]
    sh, sf = min(iso["SH1"], iso["SH2"]), min(iso["SF1"], iso["SF2"])
    sh_min, sf_min = math.sqrt(csecu), csecu
    check(sh >= sh_min * (1 - 1e-9) and sf >= sf_min * (1 - 1e-9), f"SH {sh}, SF {sf}")
    governing, minimum = (sh, sh_min) if point["PadmH"] <= point["PadmF"] else (sf, sf_min)
    check(abs(governing - minimum) <= 1e-6 * minimum,
          f"at P = {point['P']} kW the governing factor {governing} against {minimum}")
    # PadmH and PadmF are Csecu times the powers each kind of failure allows.
    check(abs(point["P"] - min(point["PadmH"], point["PadmF"]) / csecu) <= 1e-9 * point["P"],
          f"P of {point}")


def test_option_refusals():
    kovaren = os.path.abspath(sys.argv[1])
    where = folder_of("kovaren")
    cases = [
        (["--recherche", "2", "--methode", "iso"],
         "--methode iso : méthode inconnue (simplifiee ou iso6336)"),
        (["--ag", "1", "--methode", "iso6336"],
         "--methode : cette option ne va pas avec --ag"),
        (["--compromis", "2", "--donnee", "hfP=1.3"],
         "--donnee hfP=1.3 : le calcul simplifié ne lit pas hfP d'iso6336.don ; le mode 2 lit "
         "pui2.don"),
        (["--compromis", "2", "--methode", "iso6336", "--donnee", "hfP=3"],
         "--donnee hfP=3 : valeur 3 : Le creux hfP doit être entre 1 et 2 modules"),
    ]
    for arguments, message in cases:
        done = command(kovaren, where, *arguments)
        stderr = done.stderr.decode("utf-8")
        check(done.returncode == 2 and message in stderr and done.stdout == b"",
              f"{arguments}: {done.returncode} {stderr!r}")

    # A bad value in iso6336.don is named with its file and line, before anything is searched.
    with open(os.path.join(where, "iso6336.don"), "rb") as f:
        lines = f.read().split(b"\n")
    check(lines[0].startswith(b"edition"), f"iso6336.don begins with the edition: {lines[0]!r}")
    lines[0] = b"edition 2010"
    with open(os.path.join(where, "iso6336.don"), "wb") as f:
        f.write(b"\n".join(lines))
    done = command(kovaren, where, "--compromis", "2", "--methode", "iso6336")
    stderr = done.stderr.decode("utf-8")
    check(done.returncode == 2 and "iso6336.don" in stderr and "2010" in stderr and
          not os.path.exists(os.path.join(where, "front.csv")), f"{done.returncode} {stderr!r}")
    shutil.rmtree(where, ignore_errors=True)


def test():
    test_screen_and_command_line_give_the_same_front()
    test_marked_point_carries_its_capacity_at_the_minimum_safety()
    test_option_refusals()


main(test)
