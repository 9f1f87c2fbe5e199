"""Values the dialogues refuse: no page shows a blank or nan, no table is taken as zeros."""
import os
import sys

from e2e import Run, check, main

DOWN = "\x1b[B"
TITLE_TO_FULL_ROAD = " \r" + DOWN + "\r"
TITLE_TO_GEOMETRY_ROAD = " \r\r"
LEAVE = "0000\r"  # display, analysis and main menus, end screen


def power_pass(teeth="\r\r", entraxe="106", x1="\r", hardness="\r", confirm="o\r"):
    return ("\r\r"                         # the material list: two pauses
            "\r\r\r\r"                     # materials, Ptrans, Csecu
            + teeth + "\r\r\r\r"             # Z1, Z2, u, mno, alpha, beta
            + entraxe + "\r\r"             # centre distance, Enter after the proposal
            + x1 + "\r\r\r\r\r"              # x1, x2, K, N1, H, Rtm
            + hardness + "\r\r\r"            # HBroue, Fiab, Q, visc50
            "2\r1\r\r1\r2\r"               # steel, tooth, machine list pause, machines
            + confirm)


def zero_form_factor_refuses_the_pass():
    # A pinion of 15 teeth shifted by -0.5 reads a zero form factor from the chart: the pass
    # is refused once typed, and the next one starts from the typed values.
    keys = (TITLE_TO_FULL_ROAD
            + power_pass(teeth="15\r\r", entraxe="98", x1="-0.5\r", confirm="\r")
            + power_pass(entraxe="98", x1="0.25\r")
            + DOWN + "\ressai\r\r" + LEAVE)
    run = Run(keys)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    screen = run.screens[run.find("Facteur de forme du pignon nul : augmenter x1")]
    check(any("retour chariot pour continuer" in row for row in screen), "waits for Enter")
    run.find("Déports en mm : x1= (-0.500): 0.25")
    saved = run.file("essai.pui").decode("utf-8").splitlines()
    check("Nombre de dents du pignon : Z1= 15.000" in saved, "the corrected pass is rated")
    check(any(line.startswith("Facteur de conduite: Zpsi= 0.") for line in saved), "Zpsi shown")
    for line in saved:
        check(not line.endswith("= ") and not line.endswith(": ") and "nan" not in line,
              f"a number is missing: {line!r}")
    run.cleanup()


def menu_after(run, refusal):
    """The refusal is shown, then, after Escape, the analysis menu without a dialogue row."""
    first = run.find(refusal)
    later = [screen for screen in run.screens[first + 1:]
             if any("MENU ANALYSE" in row for row in screen)]
    check(later, "the analysis menu comes back")
    check(not any(refusal in row for row in later[0]), "the menu is drawn anew")


def escape_leaves_each_dialogue_with_its_file_untouched():
    # The geometry road: Z1 typed, a word refused at Z2, Escape at the pressure angle.
    keys = TITLE_TO_GEOMETRY_ROAD + "21\rabc\r\r\r\r45\r\x1b" + LEAVE[2:]
    run = Run(keys)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("Ce n'est pas un nombre")
    menu_after(run, "L'angle de pression doit être entre 10 et 30 degrés")
    with open(os.path.join(sys.argv[2], "telimor", "geo.don"), "rb") as f:
        check(run.file("geo.don") == f.read(), "geo.don is untouched")
    run.cleanup()

    # The full road: a hardness of 5 HB refused, then Escape at the next prompt.
    keys = (TITLE_TO_FULL_ROAD + "\r\r" "\r\r\r\r" "\r\r\r\r\r\r" "106\r\r" "\r\r\r\r\r\r"
            "5\r\x1b" + LEAVE[2:])
    run = Run(keys)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    menu_after(run, "La dureté Brinell doit être entre 130 et 650")
    with open(os.path.join(sys.argv[2], "telimor", "pui.don"), "rb") as f:
        check(run.file("pui.don") == f.read(), "pui.don is untouched")
    run.cleanup()


def file_value_out_of_range_names_its_line():
    pui = open(os.path.join(sys.argv[2], "telimor", "pui.don"), "rb").read()
    pui = pui.replace(b" 1.0000000000E-02", b" 1.0000000000E+00")
    run = Run(TITLE_TO_FULL_ROAD + "\r" + LEAVE[2:], files={"pui.don": pui})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    screen = run.screens[run.find("Fichier : pui.don")]
    text = " ".join(row.strip("║ ") for row in screen)
    check("Motif : ligne 15, valeur 1.0000000000E+00 : La fiabilité" in text,
          f"the error box names the line and the value: {text}")
    check(run.file("pui.don") == pui, "pui.don is left for the user to mend")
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
    zero_form_factor_refuses_the_pass()
    escape_leaves_each_dialogue_with_its_file_untouched()
    file_value_out_of_range_names_its_line()
    extreme_values_are_refused_where_typed()
    empty_material_table_goes_back_to_the_menu()


main(test)
