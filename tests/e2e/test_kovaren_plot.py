"""kovaren's plot road in the optimisation menu's right panel: its frame stays whole around an
error box and around the listing, and the chart of the run is saved beside it."""
import struct

from e2e import Run, at, check, main

DOWN = "\x1b[B"
OPTIMISATION = " " + DOWN + "\r"  # title screen, main menu: Optimisation
PLOT = DOWN * 2 + "\r"            # from the menu's first item
LEAVE = "00\r"                    # optimisation and main menus, end screen


def panel_is_whole(screen, what):
    """The right panel's frame (columns 38 to 79, rows 8 to 25) and nothing beyond it."""
    check(at(screen, 8, 38, "╔") and screen[7].endswith("╗"), f"{what}: top of the panel")
    check(at(screen, 8, 46, "  COURBE DE CONVERGENCE  "), f"{what}: the panel's title")
    check(at(screen, 25, 38, "╚" + "═" * 40 + "╝"), f"{what}: bottom of the panel")
    for row in range(9, 25):
        line = screen[row - 1].ljust(80)
        check(line[78] == "║" and line[79:].strip() == "", f"{what}: row {row}: {line!r}")


def error_box_stands_over_a_clean_panel():
    run = Run(OPTIMISATION + PLOT + "\r" + LEAVE, data_subdir="kovaren")
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    shown = run.find("Fichier : stockage.SGA")
    box = run.screens[shown]
    panel_is_whole(box, "error")
    for row in range(9, 25):
        check(box[row - 1].ljust(80)[75:78] == "   ", f"no heading left at row {row}: {box[row - 1]!r}")
    check(any("MENU OPTIMISATION" in row for row in run.screens[shown + 1]), "the menu again")
    run.cleanup()


def listing_keeps_inside_the_panel_and_the_chart_is_saved():
    test_run = "\r" + "n\r4\r30\r5\ro\r" + "\r"
    run = Run(OPTIMISATION + test_run + PLOT + "xx" + LEAVE, data_subdir="kovaren")
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    listing = run.screens[run.find("Tracé enregistré dans convergence.png")]
    panel_is_whole(listing, "listing")
    rows = [listing[row - 1][38:78].rstrip() for row in range(9, 25)]
    check("g5/max" in " ".join(rows) and "et convergence.svg" in rows, f"the listing: {rows}")

    png = run.file("convergence.png")
    check(png[:8] == b"\x89PNG\r\n\x1a\n", "a PNG image")
    check(struct.unpack(">II", png[16:24]) == (640, 480), "640 x 480")
    svg = run.file("convergence.svg").decode("utf-8")
    check("<title>Convergence - essai sur la fonction test (population 4 - 5 générations)"
          "</title>" in svg, "the chart names the run")
    run.cleanup()


def test():
    error_box_stands_over_a_clean_panel()
    listing_keeps_inside_the_panel_and_the_chart_is_saved()


main(test)
