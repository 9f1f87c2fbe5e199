"""kovaren's analysis roads with the optimiser's geo.don and pui.don, and what its runs
refuse: missing tables, parameters out of range."""
import os

from e2e import Run, check, check_finite, main

DOWN = "\x1b[B"
LEAVE = "000\r"  # display, analysis and main menus, end screen
OPTIMISATION = " " + DOWN + "\r"  # title screen, main menu: Optimisation


def lines_of(run, name):
    return run.file(name).decode("ascii").split("\r\n")


def geometry_road_keeps_u_in_geo_don():
    keys = (" \r\r"          # title, main menu item 1, analysis menu item 1
            "\r" "3\r"       # Z1 kept, u = 3
            + "\r" * 7 +     # x1, x2, mno, alpha, beta, K, N1
            "o\r"
            "\r" "\r\r\r"    # Affichage sur Ecran: input page, working geometry, summary
            + LEAVE)
    run = Run(keys, data_subdir="kovaren")
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    check_finite(run)
    # The dialogue and the two pages leave Z2 out; the summary names it.
    before_summary = run.screens[:run.find("SYNTHESE DE L'ENGRENAGE")]
    check(not any("Z2=" in row for screen in before_summary for row in screen), "no Z2 asked")
    check(lines_of(run, "geo.don")[:3] == [" 2.0000000000E+01", " 3.0000000000E+00",
                                           " 4.3800000000E-01"], "u second in geo.don")
    page = run.screens[run.find("CARACTERISTIQUES DE FONCTIONNEMENT")]
    row = next(r for r in page if "Diamètres primitifs de fonctionnement" in r)
    pinion, wheel = (float(v) for v in row.strip("║ ").split(":")[1].split())
    check(abs(wheel / pinion - 3) < 1e-4, f"Z2 = u × Z1 = 60: {row}")
    summary = run.screens[run.find("SYNTHESE DE L'ENGRENAGE")]
    check(any("Nombre de dents : Z1= 20.000  Z2= 60.000" in r for r in summary),
          "the summary names the wheel's teeth")
    run.cleanup()


def full_road_keeps_u_in_pui_don():
    keys = (" \r" + DOWN + "\r"  # title, main menu item 1, analysis menu item 2
            "\r\r"               # the material list: two pauses
            "\r\r\r\r\r"         # materials, Ptrans, Csecu, Z1
            "3\r"                # u
            + "\r" * 13 +        # x1 .. visc50
            "2\r1\r\r1\r2\r"     # steel, tooth, machine list pause, machines
            "o\r"
            "\r" "0" + LEAVE)   # Affichage sur Ecran, then leave its menu and the others
    run = Run(keys, data_subdir="kovaren")
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    check_finite(run)
    menu = run.screens[run.find("MENU AFFICHAGE DU RESULTAT")]
    check(any("Puissances admissibles" in row for row in menu), "the result set of the full road")
    pui = lines_of(run, "pui.don")
    check(pui[2] == " 1.0000000000E+01 1.5000000000E+00 2.0000000000E+01", "Ptrans Csecu Z1")
    check(pui[3] == " 3.0000000000E+00", f"u sixth in pui.don: {pui[3]!r}")
    check(len(pui) == 19 and pui[-1] == "", f"18 lines: {pui}")
    run.cleanup()


def without(name):
    return lambda folder: os.remove(os.path.join(folder, name))


def missing_tables_end_the_road_not_the_program():
    cases = [
        # file, keys up to the error box, menu back on screen, keys from there to the end
        ("mat_opt.don", OPTIMISATION + "\r", "MENU OPTIMISATION", "00\r"),
        ("pui2.don", OPTIMISATION + DOWN + "\r" "\r" "n\r4\r30\r2\ro\r" "o\r" "\r\r\r" "o\r",
         "Entraxe imposé X1+X2=0", "000\r"),
    ]
    for name, keys, menu, leave in cases:
        run = Run(keys + "\r" + leave, data_subdir="kovaren", setup=without(name))
        check(run.status == 0, f"{name}: exit status {run.status}: {run.stderr}")
        box = run.find(f"Fichier : {name}")
        check(any("Motif : fichier introuvable" in row for row in run.screens[box]), name)
        check(any(menu in row for row in run.screens[box + 1]), f"{name}: back to the menu")
        check(not run.exists("stock.sga"), f"{name}: no run took place")
        run.cleanup()


def run_parameters_out_of_range_are_refused():
    keys = (OPTIMISATION + "\r"
            "x\rn\r"                 # the night question asked again without a message
            "0\r81\r2.5\r4\r"        # population
            "31\r0\r30\r"            # chromosome length of the test run
            "71\rdeux\r2\r"          # generations
            "\rN\r" "1.5\r0.6\r" "-1\r0.02\r"  # probabilities typed
            "0\r0.25\r"              # the seed
            "\r" "00\r")
    run = Run(keys, data_subdir="kovaren")
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    check_finite(run)
    dialogue = [
        "Ce programme doit-il tourner pendant la nuit(O/N) ?:x",
        "",
        "Ce programme doit-il tourner pendant la nuit(O/N) ?:n",
        "entrer la taille de la population >0",
        "La taille doit être un entier de 1 à 80",
        "entrer la taille de la population >81",
        "La taille doit être un entier de 1 à 80",
        "entrer la taille de la population >2.5",
        "La taille doit être un entier de 1 à 80",
        "entrer la taille de la population >4",
        "entrer la longueur des chromosomes:30 >31",
        "La longueur doit être un entier de 1 à 30",
        "entrer la longueur des chromosomes:30 >0",
        "La longueur doit être un entier de 1 à 30",
        "entrer la longueur des chromosomes:30 >30",
        "entrer le nbre de générations >71",
        "Le nombre de générations doit être un entier de 1 à 70",
        "entrer le nbre de générations >deux",
        "Ce n'est pas un nombre",
        "entrer le nbre de générations >2",
        "Voulez vous utiliser les valeurs par defaut (0.6/0.0333/0.5) >",
        "Voulez vous utiliser les valeurs par defaut (0.6/0.0333/0.5) >N",
        "entrer la proba de croisement   >1.5",
        "La probabilité doit être entre 0 et 1",
        "entrer la proba de croisement   >0.6",
        "entrer la proba de mutation     >-1",
        "La probabilité doit être entre 0 et 1",
        "entrer la proba de mutation     >0.02",
        "entrer un nbre quelc entre 0.0 et 1.0 >0",
        "Le nombre doit être strictement entre 0 et 1",
        "entrer un nbre quelc entre 0.0 et 1.0 >",
    ]
    # The dialogue scrolls in its window: each line and the next stand together on a screen.
    windows = [[row[3:78].rstrip() for row in screen] for screen in run.screens]
    for line, after in zip(dialogue, dialogue[1:]):
        check(any(rows[i:i + 2] == [line, after] for rows in windows for i in range(24)),
              f"{after!r} does not follow {line!r}")
    check(run.file("maxgen.sga") == b"2", "the accepted number of generations")
    check(len(run.file("stockage.SGA")) == 36, "the run went on with the accepted values")
    run.find("Note: Génération 2 & statistiques cumulees:")
    run.cleanup()


def test():
    geometry_road_keeps_u_in_geo_don()
    full_road_keeps_u_in_pui_don()
    missing_tables_end_the_road_not_the_program()
    run_parameters_out_of_range_are_refused()


main(test)
