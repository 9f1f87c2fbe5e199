"""Values the dialogues refuse: no page shows a blank or nan, no table is taken as zeros."""
from e2e import Run, check, main

DOWN = "\x1b[B"
TITLE_TO_FULL_ROAD = " \r" + DOWN + "\r"
TITLE_TO_GEOMETRY_ROAD = " \r\r"
LEAVE = "0000\r"  # display, analysis and main menus, end screen


def power_pass(teeth="\r\r", alpha="\r", entraxe="106", confirm="o\r"):
    return ("\r\r"                         # the material list: two pauses
            "\r\r\r\r"                     # materials, Ptrans, Csecu
            + teeth + "\r\r" + alpha + "\r"  # Z1, Z2, u, mno, alpha, beta
            + entraxe + "\r\r"             # centre distance, Enter after the proposal
            "\r\r\r\r\r\r\r\r\r\r"         # x1, x2, K, N1, H, Rtm, HBroue, Fiab, Q, visc50
            "2\r1\r\r1\r2\r"               # steel, tooth, machine list pause, machines
            + confirm)


def contact_ratio_of_four_refuses_the_pass():
    # Z1 = Z2 = 100 at 5 degrees: Zpsi has no value. The pages once showed blanks in its
    # place and dropped the pitting verdict.
    keys = (TITLE_TO_FULL_ROAD
            + power_pass(teeth="100\r100\r", alpha="5\r", entraxe="300.001", confirm="\r")
            + power_pass(alpha="20\r", entraxe="301")
            + DOWN + "\ressai\r\r" + LEAVE)
    run = Run(keys)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    screen = run.screens[run.find("Zpsi n'est pas défini : rapport de conduite εα ≥ 4")]
    check(any("retour chariot pour continuer" in row for row in screen), "waits for Enter")
    run.find("Angle de pression réel en degré : (5.0000): 20")
    saved = run.file("essai.pui").decode("utf-8").splitlines()
    check("Angle de pression réel en degré : 20.000" in saved, "the corrected pass is rated")
    check(any(line.startswith("Facteur de conduite: Zpsi= 0.") for line in saved), "Zpsi shown")
    for line in saved:
        check(not line.endswith("= ") and not line.endswith(": ") and "nan" not in line,
              f"a number is missing: {line!r}")
    run.cleanup()


def extreme_values_are_refused_where_typed():
    many = "1" + "0" * 40
    keys = (TITLE_TO_GEOMETRY_ROAD
            + many + "\r20,5\r"          # Z1: too many teeth, then a decimal comma
            + "\r\r\r\r\r"               # Z2, u, mno, alpha, beta
            + "1" + "0" * 41 + "\r106\r\r"  # centre distance past twice the reference one
            + "\r\r\r\r" + "o\r" + LEAVE)
    run = Run(keys)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("Le nombre de dents doit être entre 1 et 1000")
    run.find("Nombre lu : 20 - le séparateur décimal est le point")
    run.find("Entraxe trop grand : au plus 210.000 mm")
    run.find("TELIMOR propose x1=0.438")
    for screen in run.screens:
        check(not any("nan" in row for row in screen), "a screen shows nan")
    check(run.file("geo.don").startswith(b" 2.0000000000E+01\r\n"), "Z1 = 20 saved")
    run.cleanup()


def empty_material_table_goes_back_to_the_menu():
    run = Run(TITLE_TO_FULL_ROAD + "\r" + LEAVE[1:], files={"materiau.don": b""})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    screen = run.screens[run.find("Fichier : materiau.don")]
    check(any("Motif : table incomplète : 0 nombres lus sur 128" in row for row in screen),
          "the error box gives the count read")
    run.cleanup()


def test():
    contact_ratio_of_four_refuses_the_pass()
    extreme_values_are_refused_where_typed()
    empty_material_table_goes_back_to_the_menu()


main(test)
