"""ISO 6336 method B through telimor: both worked checks through `--calcul --methode iso6336
--format json` (published values within 0.5 % and 1 %, the report's rounded safeties within
2 %), the JSON's keys, `--methode simplifiee` equal to the command without it, the pages after
the summary on screen, and the dialogue of iso6336.don."""
import json
import math
import os
import subprocess
import sys

from e2e import Run, check, check_finite, main

DOWN = "\x1b[B"
ESC = "\x1b"

ISO_KEYS = [
    "Ft", "v", "Kv", "KHbeta", "KFbeta", "KHalpha", "KFalpha", "ZH", "ZE", "Zeps", "Zbeta",
    "ZB", "ZD", "ZL1", "ZL2", "ZV1", "ZV2", "ZR1", "ZR2", "ZW", "ZX", "ZNT1", "ZNT2",
    "sigmaH0", "sigmaH1", "sigmaH2", "sigmaHG1", "sigmaHG2", "SH1", "SH2", "YF1", "YF2", "YS1",
    "YS2", "Ybeta", "YB", "YDT", "YNT1", "YNT2", "YdeltarelT1", "YdeltarelT2", "YRrelT1",
    "YRrelT2", "YX1", "YX2", "sigmaF01", "sigmaF02", "sigmaF1", "sigmaF2", "sigmaFG1",
    "sigmaFG2", "SF1", "SF2", "zn1", "zn2", "epsalphan", "sFn1", "sFn2", "rhoF1", "rhoF2",
    "hFe1", "hFe2", "alphaFen1", "alphaFen2", "cprime", "cgammaalpha", "N", "edition", "unites"]


def command(folder, *arguments):
    return subprocess.run([os.path.abspath(sys.argv[1]), "--calcul", *arguments], cwd=folder,
                          capture_output=True, env={"PATH": folder, "LANG": "C.UTF-8"},
                          timeout=60)


def given(values):
    return [a for name, value in values.items() for a in ("--donnee", f"{name}={value}")]


# Both gears of typed limits (index 0): sigHlim and sigFlim in daN/mm².
def limits(sig_hlim, sig_flim):
    return {"indicechlim1": 0, "indicechlim2": 0, "sigHlim1": sig_hlim, "sigHlim2": sig_hlim,
            "sigFlim1": sig_flim, "sigFlim2": sig_flim}


def technical_report():
    """ISO/TR 6336-30 example 1: x2 from the centre distance of 500 mm, 9000 N·m at 360 min⁻¹."""
    an, b = math.radians(20), math.radians(15.8)
    at = math.atan(math.tan(an) / math.cos(b))
    awt = math.acos(120 * 8 / math.cos(b) / 2 * math.cos(at) / 500)
    inv = lambda a: math.tan(a) - a
    x2 = (inv(awt) - inv(at)) * 120 / (2 * math.tan(an)) - 0.145
    return {"Z1": 17, "Z2": 103, "mno": 8, "alpha": 20, "beta": 15.8, "x1": 0.145, "x2": x2,
            "K": 12.5, "N1": 360, "Ptrans": 9000 * math.pi * 360 / 30000, "Csecu": 1,
            "H": 50000, "Rtm": 6, "Q": 5, "visc50": 0, "visc40": 320, **limits(150, 50),
            "typeacier": 2, "typedenture": 1, "menante": 1, "menee": 1,
            "hfP": 1.4, "rhofP": 0.39, "Ca": 70, "KHb": 1.16, "RzF": 18}


TECHNICAL_REPORT_PUBLISHED = {
    "Ft": 127352.0, "v": 2.664, "zn1": 18.905, "zn2": 114.543, "cprime": 12.37047,
    "cgammaalpha": 17.46485, "Kv": 1.003, "KHalpha": 1.0, "KFalpha": 1.0, "KFbeta": 1.12803,
    "ZNT1": 0.91, "ZNT2": 0.962, "ZL1": 1.04739, "ZV1": 0.96911, "ZR1": 0.96599, "ZX": 1,
    "ZW": 1, "ZB": 1, "ZD": 1, "Zbeta": 1.01944, "Zeps": 0.803, "ZE": 189.81170,
    "ZH": 2.39533, "sigmaH0": 1206.58207, "sigmaH1": 1301.35343, "sigmaH2": 1301.35343,
    "sigmaHG1": 1338.48050, "sigmaHG2": 1414.52551, "SH1": 1.02853, "SH2": 1.08696}


def nrel():
    """The NREL 5 MW gearbox's parallel stage as the commercial report rates it (2006)."""
    return {"Z1": 24, "Z2": 95, "mno": 14, "alpha": 20, "beta": 10, "x1": 0.48, "x2": 0.6691,
            "K": 360 / 14, "N1": 1165.9, "Ptrans": 5000, "Csecu": 1, "H": 175200, "Rtm": 4.8,
            "Q": 6, "visc50": 0, "visc40": 220, **limits(150, 43), "typeacier": 2,
            "typedenture": 1, "menante": 1, "menee": 2, "edition": 2006, "kmn": -0.938,
            "Ca": 2, "KHb": 1.15, "di1": 179.10, "di2": 1193.32, "bsb": 0.25, "sRmn": 5,
            "KHaEcart": 2, "RzF": 20}


NREL_PUBLISHED = {
    "Ft": 240064.4, "zn1": 25.037, "zn2": 99.104, "cprime": 13.832, "cgammaalpha": 18.632,
    "N": 0.410, "Kv": 1.092, "KHalpha": 1.069, "KFalpha": 1.069, "KFbeta": 1.136,
    "ZH": 2.307, "ZE": 189.812, "Zeps": 0.827, "Zbeta": 1.008, "sigmaH0": 570.79,
    "sigmaH1": 739.61, "ZL1": 1.020, "ZV1": 1.022, "ZR1": 1.007, "ZNT1": 0.850,
    "ZNT2": 0.881, "sigmaHG1": 1338.30, "sigmaHG2": 1387.31, "sFn1": 31.18, "sFn2": 32.75,
    "rhoF1": 5.95, "rhoF2": 5.39, "hFe1": 14.06, "hFe2": 16.11, "YF1": 1.18, "YF2": 1.24,
    "YS1": 2.28, "YS2": 2.35, "Ybeta": 0.917, "YDT": 1, "YB": 1, "sigmaF01": 117.92,
    "sigmaF02": 127.69, "sigmaF1": 195.64, "sigmaF2": 211.85, "YdeltarelT1": 1.001,
    "YdeltarelT2": 1.005, "YRrelT1": 0.957, "YX1": 0.910, "YNT1": 0.850, "YNT2": 0.870,
    "sigmaFG1": 637.15, "sigmaFG2": 654.72}
NREL_SAFETIES = {"SH1": 1.81, "SH2": 1.88, "SF1": 3.26, "SF2": 3.09}
NREL_LOAD_ANGLES = {"alphaFen1": 23.89, "alphaFen2": 22.20}  # degrees


def within(name, values, published, tolerance):
    for key, expected in published.items():
        got = values[key]
        check(got is not None and abs(got / expected - 1) <= tolerance,
              f"{name}: {key} = {got}, published {expected}")


def worked_checks(folder):
    cases = [("ISO/TR 6336-30", technical_report(), TECHNICAL_REPORT_PUBLISHED, 0.005, {}),
             ("NREL", nrel(), NREL_PUBLISHED, 0.01, NREL_SAFETIES)]
    for name, data, published, tolerance, safeties in cases:
        done = command(folder, "--methode", "iso6336", "--format", "json", *given(data))
        check(done.returncode == 0, f"{name}: status {done.returncode}: {done.stderr!r}")
        iso = json.loads(done.stdout)["iso6336"]
        within(name, iso, published, tolerance)
        within(name, iso, safeties, 0.02)
        if name == "NREL":
            within(name, {k: math.degrees(iso[k]) for k in NREL_LOAD_ANGLES}, NREL_LOAD_ANGLES,
                   tolerance)
            check(iso["edition"] == 2006, f"{name}: edition {iso['edition']}")


def json_keys_and_simplified_output(folder):
    plain = command(folder, "--format", "json")
    rated = command(folder, "--methode", "iso6336", "--format", "json")
    check(plain.returncode == 0 and rated.returncode == 0, "json runs")
    plain_json, rated_json = json.loads(plain.stdout), json.loads(rated.stdout)
    check(list(rated_json) == [k for k in plain_json if k != "unites"] + ["iso6336", "unites"],
          f"top-level keys: {list(rated_json)}")
    iso = rated_json["iso6336"]
    check(list(iso) == ISO_KEYS, f"iso6336 keys: {list(iso)}")
    check(set(iso["unites"]) == set(ISO_KEYS[:-1]), "every key has its unit")
    check(iso["unites"]["sigmaH1"] == "MPa" and iso["unites"]["Ft"] == "N", "units")
    for arguments in ([], ["--format", "json"]):
        default = command(folder, *arguments)
        simplified = command(folder, "--methode", "simplifiee", *arguments)
        check(default.stdout == simplified.stdout and default.returncode == 0,
              f"--methode simplifiee {arguments} differs from the default output")
    text = command(folder, "--methode", "iso6336").stdout.decode("utf-8")
    summary = text.index("SYNTHESE DE L'ENGRENAGE")
    column = text.index("ISO 6336 B\n", summary)
    pitting = text.index("Pression superficielle (ISO 6336-2), édition 2019", column)
    text.index("Rupture en pied de dent (ISO 6336-3), édition 2019", pitting)


# Title, Analyse, Géométrie et Puissance, every value of the delivered files kept (steel 2,
# tooth 1, machines 1 and 1), confirmed; on screen, the summary and its two pauses, then the
# two pages of method B.
FULL_ON_SCREEN = (" \r" + DOWN + "\r" "\r\r" "\r\r" "\r\r" "\r\r" "\r\r\r\r" "106\r\r"
                  "\r\r\r\r" "\r\r\r\r\r\r" "2\r" "1\r" "\r" "1\r1\r" "o\r"
                  "\r" + DOWN * 4 + "\r" "\r\r" "\r\r" "0" "0" "00\r")


def pages_on_screen():
    run = Run(FULL_ON_SCREEN)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    summary = run.screens[run.find("SYNTHESE DE L'ENGRENAGE") + 1]
    check(any("ISO 6336 B" in row for row in summary), "the summary's column heading")
    check(any("SH1=" in row and ("suff." in row or "hors domaine" in row) for row in summary),
          "the summary's method B cell")
    pitting = run.screens[run.find("Pression superficielle (ISO 6336-2)")]
    check("ISO 6336 méthode B" in pitting[0], f"the pages' frame: {pitting[0]!r}")
    check(any("Verdict (SHmin=" in row or "Pas de verdict" in row for row in pitting),
          "the pitting verdict")
    run.find("Rupture en pied de dent (ISO 6336-3)")
    check(run.find("MENU AFFICHAGE DU RESULTAT") < run.find("Pression superficielle"),
          "the pages follow the result menu's Synthèse")
    check_finite(run)
    run.cleanup()


# Title, Analyse, then the fourth item of the analysis menu.
DIALOGUE = " \r" + DOWN * 3 + "\r"
LEAVE = "00\r"


def dialogue():
    fields = 18
    # edition 2006; Ca -5 refused, then 70; every other value kept; confirmed.
    typed = "2006\r" + "\r" * 4 + "-5\r70\r" + "\r" * (fields - 6) + "o\r"
    run = Run(DIALOGUE + typed + LEAVE)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("DONNEES ISO 6336")
    run.find("La dépouille de tête Ca doit être entre 0 et 1000 µm")
    saved = run.file("iso6336.don").decode("ascii").split("\r\n")
    check(saved[0] == "edition   2006" and saved[5] == "Ca        70", f"saved: {saved[:6]}")
    run.cleanup()

    delivered = open(os.path.join(sys.argv[2], "telimor", "iso6336.don"), "rb").read()
    run = Run(DIALOGUE + "2006\r\r" + ESC + LEAVE)
    check(run.status == 0, f"escape: exit status {run.status}: {run.stderr}")
    check(run.file("iso6336.don") == delivered, "Escape keeps the file")
    run.cleanup()

    run = Run(DIALOGUE + "\r" * fields + "n\r" + "\r" * fields + "o\r" + LEAVE)
    check(sum("Confirmation (Oui,Non):" in row for s in run.screens for row in s) >= 1,
          "the confirmation")
    check(run.file("iso6336.don").replace(b"\r\n", b"\n") == delivered,
          "a dialogue confirmed unchanged writes the same values")
    run.cleanup()


def test():
    run = Run(" 0\r")  # a working folder holding the delivered data
    try:
        worked_checks(run.folder)
        json_keys_and_simplified_output(run.folder)
    finally:
        run.cleanup()
    pages_on_screen()
    dialogue()


if __name__ == "__main__":
    main(test)
