"""The help menu's pager on a help file of more than 19 lines."""
from e2e import Run, at, check, main

DOWN = "\x1b[B"
LINES = [f"Ligne {i} [__]" for i in range(1, 26)]


def test():
    help1 = "".join(line + "\r\n" for line in LINES).encode("cp437")
    run = Run(" " + DOWN + DOWN + "\r" + DOWN + "\r" + "\r" + "n" + "0" + "0" + "\r",
              files={"help1.gen": help1})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    menu = run.screens[run.find("A propos de Telimor")]
    check(at(menu, 9, 57, "AIDE"), "help menu title")
    first = run.screens[run.find("Ligne 1 ┌──┐")]
    check(at(first, 2, 1, "Ligne 1 ┌──┐"), "first line on row 2")
    check(at(first, 20, 1, "Ligne 19 ┌──┐"), "line 19 on row 20")
    check(at(first, 21, 1, " " * 22 + "retour chariot pour continuer"), "pause on row 21")
    second = run.screens[run.find("Voulez vous recommencer ? (O/N) ?")]
    check(at(second, 2, 1, "Ligne 20 ┌──┐"), "the next screenful starts on row 2")
    check(at(second, 7, 1, "Ligne 25 ┌──┐"), "last line")
    check(at(second, 24, 2, "Voulez vous recommencer ? (O/N) ?"), "question on row 24")
    run.cleanup()


main(test)
