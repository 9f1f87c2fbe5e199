"""Space bar, "0" chooses Quitter, Enter at the end screen."""
from e2e import Run, at, check, main


def test():
    run = Run(" 0\r")
    check(run.status == 0, f"exit status {run.status}, stderr {run.stderr}")
    title, menu, end = run.screens
    check(at(title, 14, 30, "ANALYSE D UN ENGRENAGE"), "title caption")
    check(at(title, 19, 33, "Version 1.0 2000"), "version line")
    check(at(title, 22, 24, "  Pour Continuer : Barre_espace  "), "space-bar prompt")
    check(at(title, 1, 1, "╔" + "═" * 78 + "╗"), "frame top")
    for row, item in ((12, "Analyse"), (14, "Option non possible"), (16, "Aide"), (18, "Quitter")):
        check(at(menu, row, 47, item), f"menu item {item}")
    check(at(menu, 12, 44, "─► Analyse"), "marker on item 1")
    check(at(menu, 25, 41, " Flèches, barre, + , -  et  RETURN "), "key line on row 25")
    check(at(menu, 8, 2, "╔"), "left panel frame")
    check("TELIMOR" in menu[11], "program name in the left panel")
    check(at(end, 12, 39, "FIN"), "end screen")
    run.cleanup()


def test_input_end():
    run = Run(" ")
    check(run.status == 3, f"exit status {run.status} when input ends")
    check(run.stderr.count("\n") == 1, "one line on standard error")
    run.cleanup()


main(lambda: (test(), test_input_end()))
