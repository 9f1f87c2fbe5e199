"""telimor --calcul: the pages equal the file saved through the screens for the same pair
(spur and helical, geometry and full road, the full road with both ratings as the screens
give them), the JSON holds the pages' values, and each exit status of a refused command."""
import json
import os
import re
import subprocess
import sys

from e2e import Run, check, main

DOWN = "\x1b[B"

# Title, Analyse, Géométrie, the dialogue kept as it is, confirmed, saved as essai.
GEOMETRY_SAVED = (" \r\r" "\r\r\r\r\r\r" "106\r\r" "\r\r\r\r" "o\r"
                  + DOWN + "\ressai\r\r" "0000\r")
# Title, Analyse, Géométrie et Puissance: the pinion's limits typed (130, 26), every file
# value kept, steel 2, tooth 1, machines 1 and 2, confirmed, saved as essai.
FULL_SAVED = (" \r" + DOWN + "\r" "\r\r" "0\r\r" "130\r26\r" "\r\r" "\r\r" "\r\r\r\r"
              "106\r\r" "\r\r\r\r" "\r\r\r\r\r\r" "2\r" "1\r" "\r" "1\r2\r" "o\r"
              + DOWN + "\ressai\r\r" "0000\r")
FULL_ANSWERS = ["sigHlim1=130", "sigFlim1=26", "typeacier=2", "typedenture=1",
                "menante=1", "menee=2"]


def geo_don(beta):
    return f"20\r\n50\r\n0.2\r\n-0.1\r\n3\r\n20\r\n{beta}\r\n10\r\n1500\r\n".encode()


def pui_don_with_beta(beta):
    with open(os.path.join(sys.argv[2], "telimor", "pui.don"), "rb") as f:
        lines = f.read().split(b"\n")
    lines[8] = f"{beta:17.10E}".encode()  # the helix angle's line
    return b"\n".join(lines)


def command(folder, *arguments):
    return subprocess.run([os.path.abspath(sys.argv[1]), *arguments], cwd=folder,
                          capture_output=True, env={"PATH": folder, "LANG": "C.UTF-8"},
                          timeout=60)


def pages_equal_the_saved_file():
    cases = [
        ("spur geometry", GEOMETRY_SAVED, {"geo.don": geo_don(0)}, "essai.geo", ["--geometrie"]),
        ("helical geometry", GEOMETRY_SAVED, {"geo.don": geo_don(15)}, "essai.geo",
         ["--geometrie"]),
        ("spur full road", FULL_SAVED, {}, "essai.pui", ["--methode", "iso6336"]),
        ("helical full road", FULL_SAVED, {"pui.don": pui_don_with_beta(12.0)}, "essai.pui",
         ["--methode", "iso6336"]),
    ]
    for name, keys, files, saved, options in cases:
        run = Run(keys, files=files)
        check(run.status == 0, f"{name}: screens exit {run.status}: {run.stderr}")
        full = "--geometrie" not in options
        answers = [a for x in FULL_ANSWERS for a in ("--donnee", x)] if full else []
        done = command(run.folder, "--calcul", *options, *answers)
        check(done.returncode == 0, f"{name}: status {done.returncode}: {done.stderr!r}")
        check(done.stdout == run.file(saved), f"{name}: pages differ from {saved}")
        if full:
            JSON_CHECKS.append((name, run.folder, done.stdout.decode("utf-8")))
        else:
            run.cleanup()


JSON_CHECKS = []


def page_value(pages, label):
    match = re.search(re.escape(label) + r"\s*(-?[0-9.]+)", pages)
    check(match, f"no {label!r} on the pages")
    return float(match.group(1))


def json_holds_the_pages_values():
    # Each key against the value its page shows with the page's decimals.
    shown = [("Entraxe de fonctionnement : ", "aw", 3), ("Rapport de conduite : ", "epsalpha", 3),
             ("Facteur dynamique : Kv= ", "Kv", 3), ("Facteur de forme : Yfa1= ", "Yfa1", 3),
             ("Puissance admissible à la pression en KW (pignon) : ", "PadmH1", 3),
             ("Puissance admissible à la rupture en KW (roue) : ", "PadmF2", 3),
             ("Sécurité à la rupture (pignon) : SF1= ", "SF1", 3),
             ("Jeu en pied en mm : c= ", "c", 3)]
    for name, folder, pages in JSON_CHECKS:
        done = command(folder, "--calcul", "--format", "json",
                       *[a for x in FULL_ANSWERS for a in ("--donnee", x)])
        check(done.returncode == 0, f"{name}: json status {done.returncode}")
        values = json.loads(done.stdout)
        for label, key, decimals in shown:
            check(round(values[key], decimals) == page_value(pages, label),
                  f"{name}: {key} {values[key]} against the page's {page_value(pages, label)}")
            check(key in values["unites"], f"{name}: {key} has a unit")
        check(values["unites"]["PadmH1"] == "kW" and values["unites"]["aw"] == "mm",
              f"{name}: units {values['unites']}")
        check(values["cmin"] == 0.1 * values["mno"] and values["unites"]["cmin"] == "mm",
              f"{name}: cmin {values['cmin']} for mno {values['mno']}")
        # The pinion's limits given (130 and 26 daN/mm2) give kHlim = (130/61)^2 and
        # sigFE = 2.1 x 26; steel type 2 as answered on the screens.
        check(abs(values["kHlim1"] - (130 / 61) ** 2) < 1e-12 and
              abs(values["sigFE1"] - 54.6) < 1e-12 and values["typeacier"] == 2,
              f"{name}: the answers given are not those rated: {values['kHlim1']}")


def exit_statuses():
    run = Run(" \r" + "0000\r"[1:], files={"geo.don": geo_don(0)})
    folder = run.folder
    with open(os.path.join(folder, "pui.don"), "rb") as f:
        pui = f.read()
    cases = [
        (["--calcul", "--geometrie"], 0, ""),
        (["--calcul", "--bogus"], 2, "--bogus"),
        (["--geometrie"], 2, "--calcul"),
        (["--calcul", "--format", "xml"], 2, "--format xml"),
        (["--calcul", "--donnee", "Ptrnas=3"], 2, "Ptrnas"),
        (["--calcul", "--donnee", "Ptrans=0"], 2, "Ptrans=0"),
        (["--calcul", "--donnee", "Ptrans=abc"], 2, "abc"),
        (["--calcul", "--donnee", "typeacier=4"], 2, "typeacier=4"),
        (["--calcul", "--donnee", "Z1=60"], 2, "Z2/Z1"),
        (["--calcul", "--donnee", "Z1=12.5"], 2,
         "--donnee Z1=12.5 : valeur 12.5 : Le nombre de dents est un nombre entier"),
        (["--calcul", "--geometrie", "--donnee", "Z2=50.5"], 2,
         "Le nombre de dents est un nombre entier"),
        # The geometry reads geo.don: the power data's names are not its own.
        (["--calcul", "--geometrie", "--donnee", "Ptrans=3"], 2, "nom inconnu « Ptrans »"),
        (["--format", "json"], 2,
         "--format : option donnée sans la commande qu'elle demande (--calcul)"),
    ]
    for arguments, status, named in cases:
        done = command(folder, *arguments)
        err = done.stderr.decode("utf-8")
        check(done.returncode == status, f"{arguments}: status {done.returncode}: {err}")
        check(named in err, f"{arguments}: {named!r} not named in {err!r}")
    # The pressure angle's line of pui.don out of range, then not a number: the file, the line
    # and the text are named.
    lines = pui.split(b"\n")
    for written in (b" 4.5000000000E+01", b" 2O.0"):
        lines[7] = written
        with open(os.path.join(folder, "pui.don"), "wb") as f:
            f.write(b"\n".join(lines))
        done = command(folder, "--calcul")
        err = done.stderr.decode("utf-8")
        check(done.returncode == 2 and "pui.don" in err and "ligne 8" in err and
              written.decode().strip()[:3] in err, f"pui.don with {written}: {err!r}")
        check(done.stdout == b"", "nothing on standard output after a refusal")
    # A tooth count that is not whole in geo.don: the file, the line and the value named.
    with open(os.path.join(folder, "geo.don"), "wb") as f:
        f.write(geo_don(0).replace(b"20\r\n", b"12.5\r\n", 1))
    done = command(folder, "--calcul", "--geometrie")
    err = done.stderr.decode("utf-8")
    check(done.returncode == 2 and "geo.don" in err and
          "ligne 1, valeur 12.5 : Le nombre de dents est un nombre entier" in err,
          f"geo.don with 12.5 teeth: {done.returncode} {err!r}")
    run.cleanup()


def test():
    pages_equal_the_saved_file()
    json_holds_the_pages_values()
    exit_statuses()
    for _, folder, _ in JSON_CHECKS:
        subprocess.run(["rm", "-rf", folder])


if __name__ == "__main__":
    main(test)
