"""kovaren's run dialogues: a word, a comma and an out-of-range value answered alike at every
numeric prompt, and Escape back to the menu with the run's files untouched."""
import os
import sys

from e2e import Run, check, main

DOWN = "\x1b[B"
TO_MODES = " " + DOWN + "\r" + DOWN + "\r"  # title, main menu, "Optimisation d'un engrenage"
LEAVE_MODES = "000\r"  # mode, optimisation and main menus, end screen
RUN_FILES = ("maxgen.sga", "choix.obj", "pui2.don", "meilleur.ind")


def delivered(name):
    path = os.path.join(sys.argv[2], "kovaren", name)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def mode_menu_after(run, text):
    first = run.find(text)
    later = [screen for screen in run.screens[first + 1:]
             if any("Entraxe variable" in row for row in screen)]
    check(later, "the mode menu comes back")
    check(not any(text in row for row in later[0]), "the menu is drawn anew")


def escape_in_the_parameters():
    # A comma at the crossover probability gives the notice; Escape at the mutation one.
    keys = TO_MODES + "\r" + "n\rdix\r4\r30\r2\rn\r0,6\r\x1b" + LEAVE_MODES
    best = b" 1.0000000000E+01\r\n"
    run = Run(keys, data_subdir="kovaren", files={"maxgen.sga": b"7", "meilleur.ind": best})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("Ce n'est pas un nombre")
    mode_menu_after(run, "Nombre lu : 0 - le séparateur décimal est le point")
    check(run.file("maxgen.sga") == b"7", "maxgen.sga of the last run is kept")
    check(run.file("meilleur.ind") == best, "meilleur.ind of the last run is kept")
    check(not run.exists("stock.sga"), "no run")
    run.cleanup()


def escape_in_the_objective():
    # Weights confirmed, then a word and a negative width refused, then Escape.
    keys = (TO_MODES + "\r" + "n\r4\r30\r2\ro\r" + "o\r" + "5\r-1\r\r\r" + "o\r"
            + "abc\r-60\r\x1b" + LEAVE_MODES)
    run = Run(keys, data_subdir="kovaren")
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("Le coefficient de pondération doit être entre 0 et 1000000")
    run.find("Ce n'est pas un nombre")
    mode_menu_after(run, "La dimension doit être positive et au plus 100000 mm")
    for name in ("choix.obj", "pui2.don"):
        check(run.file(name) == delivered(name), f"{name} is untouched")
    check(not run.exists("maxgen.sga"), "maxgen.sga is written only once the run starts")
    run.cleanup()


def listing_choice_refuses_a_word_and_a_line_out_of_the_list():
    power = "\r" * 14 + "2\r1\r\r1\r2\r" + "o\r"
    keys = (TO_MODES + "\r" + "n\r2\r30\r1\ro\r" + "p\r" + power + "\r"
            + "un\r9\r0\r" + LEAVE_MODES)
    run = Run(keys, data_subdir="kovaren")
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("Ce n'est pas un nombre")
    mode_menu_after(run, "Le choix doit être un entier de 0 à 2")
    run.cleanup()


def test():
    escape_in_the_parameters()
    escape_in_the_objective()
    listing_choice_refuses_a_word_and_a_line_out_of_the_list()


main(test)
