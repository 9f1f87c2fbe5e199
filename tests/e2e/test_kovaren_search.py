"""kovaren's exact design search: the mode menu's new item, the ranked designs on screen and
in optimum.txt, the re-analysis of a rank, a search stopped by Escape and an empty result."""
import os
import re
import sys

from e2e import Run, check, check_finite, main

DOWN = "\x1b[B"
ESCAPE = "\x1b"
TO_MODES = " " + DOWN + "\r" + DOWN + "\r"  # title screen, main menu, optimisation menu
SEARCH = DOWN * 3 + "\r"  # the mode menu's "Recherche exhaustive"
LEAVE = "0" "00\r"  # mode, optimisation and main menus, end screen
RATING = "\r"  # the capacity: the simplified rating, as Enter keeps it
RANKED = "\r" + RATING  # what to search: the designs ranked by an objective
WEIGHTS = "o\r" "\r\r\r" "o\r"
POWER = "\r" * 14 + "2\r1\r\r1\r2\r" + "o\r"  # the delivered values, steel 2, tooth 1, machines
ONE_PER_TOOTHING = "\r"  # the list's question, o by default
REANALYSIS = "\r" "\r" "\r\r" "0" "0"  # the result pages on screen, then back
HEADER = "rg Z1  Z2   x1    x2   mno   mat  K     b   dw1 PadmH PadmF          score"
LINE = re.compile(r" *(\d+) +(\d+) +(\d+) +(\d\.\d\d) +(-?\d\.\d\d) +(\d+\.\d\d) +(\d+) +(\d+) +"
                  r"(\d+\.\d) +(\d+\.\d) +(\d+\.\d) +(\d+\.\d) +(\d+\.\d\d)")


def exponent(value):
    mantissa, power = f"{value:.10E}".split("E")
    return f"{'-' if value < 0 else ' '}{mantissa.lstrip('-')}E{power[0]}{int(power[1:]):02d}"


def power_data(pui2, bmax, d1max):
    """pui2.don with the envelope replaced."""
    values = pui2.decode("ascii").split("\r\n")
    values[0], values[1] = exponent(bmax), exponent(d1max)
    return "\r\n".join(values).encode("ascii")


def delivered(name):
    with open(os.path.join(sys.argv[2], "kovaren", name), "rb") as f:
        return f.read()


# Only the modules 3, 4 and 5 mm are narrow enough for bmax: the other thirteen are set aside
# by the face width before anything is rated, which keeps the search short in a debugging
# build.
MODULES = "".join(exponent(m) + "\r\n" for m in [100] * 5 + [3, 4, 5] + [100] * 8).encode("ascii")


def ranked_lines(rows):
    return [row[3:78].rstrip() for row in rows if LINE.fullmatch(row[3:78].rstrip())]


def test_search_list_and_reanalysis():
    keys = (TO_MODES + SEARCH + DOWN + "\r" + RANKED + WEIGHTS + POWER + ONE_PER_TOOTHING
            + "\r" + "1\r" + REANALYSIS + "\r" + "0\r" + LEAVE)
    run = Run(keys, data_subdir="kovaren", files={"module.don": MODULES})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    check_finite(run)
    menu = run.screens[run.find("Recherche exhaustive")]
    items = [row for row in menu if "Recherche exhaustive" in row or "Quitter" in row]
    check(len(items) == 2 and "Recherche" in items[0], f"the new item before Quitter: {items}")

    first = run.screens[run.find("Conceptions examinées : 8 388 608 en ")]
    check(any("Conceptions admissibles : " in row for row in first), "the admissible count")
    check(any("Puissance demandée Csecu·Ptrans = 15.0 kW" in row for row in first),
          "the required power")
    check(any(row[3:78].rstrip() == HEADER for row in first), "the column header")
    second = run.screens[run.find("rang à réanalyser (0 pour terminer):")]
    shown = ranked_lines(first) + ranked_lines(second)
    check([int(line.split()[0]) for line in shown] == list(range(1, 21)), f"ranks: {shown}")

    scores = []
    for line in shown:
        v = LINE.fullmatch(line).groups()
        z1, z2, mno, k, b, dw1, padm_h, padm_f = (float(v[i]) for i in (1, 2, 5, 7, 8, 9, 10, 11))
        check(z2 == int(2.5 * z1 + 0.5) and mno in (3, 4, 5) and b == k * mno, f"design {line!r}")
        check(b <= 60 and dw1 <= 120 and padm_h >= 15 and padm_f >= 15, f"limits: {line!r}")
        scores.append(float(v[12]))
    check(scores == sorted(scores, reverse=True), f"ranked by score: {scores}")

    text = run.file("optimum.txt").decode("utf-8").split("\r\n")
    check(text[-1] == "" and "Statut : complète" in text, f"optimum.txt: {text}")
    rows = [line.split() for line in text[-21:-1]]
    check([row[:5] for row in rows] == [line.split()[:5] for line in shown],
          f"optimum.txt lists the designs shown: {text}")

    z1, _, x1, x2, mno, _, k = LINE.fullmatch(shown[0]).groups()[1:8]
    page = run.screens[run.find("DONNEES D'ENTREE")]
    for line in (f"Nombre de dents du pignon : Z1= {float(z1):.3f}",
                 f"Déports en mm : x1= {float(x1):.3f}", f"                x2= {float(x2):.3f}",
                 f"Module réel en mm :  {float(mno):.3f}", f"Coefficient de largeur : K= {float(k):.3f}"):
        check(any(row.startswith(f"║ {line} ") for row in page), f"re-analysis: no {line!r}")
    run.cleanup()


def test_escape_and_empty_result():
    # However many designs were found before Escape: Enter for a second screen of them, or an
    # empty answer that the rank question asks again.
    keys = (TO_MODES + SEARCH + DOWN + "\r" + RANKED + WEIGHTS + POWER + ONE_PER_TOOTHING
            + ESCAPE + "\r0\r" + LEAVE)
    run = Run(keys, data_subdir="kovaren", files={"module.don": MODULES})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("Recherche arrêtée par Echap : les meilleures trouvées jusque-là")
    run.cleanup()

    pinion_too_small = power_data(delivered("pui2.don"), 100000, 5)
    keys = (TO_MODES + SEARCH + DOWN + "\r" + RANKED + WEIGHTS + POWER + ONE_PER_TOOTHING
            + "0\r" + LEAVE)
    run = Run(keys, data_subdir="kovaren", files={"pui2.don": pinion_too_small})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    check_finite(run)
    screen = run.screens[run.find("Limite la plus exclusive : diamètre dw1 > d1max")]
    check(any("8 388 608 des 8 388 608 conceptions qui l'atteignent" in row for row in screen),
          "the limit that excluded every design")
    check(any("Aucune conception ne tient dans les limites géométriques." in row
              for row in screen), "no power within the geometry")
    text = run.file("optimum.txt").decode("utf-8").split("\r\n")
    check("Statut : complète, aucune conception admissible" in text and text[-3].split()[0] == "rg",
          f"optimum.txt without designs: {text}")
    run.cleanup()


def test_mode_choice_goes_back():
    # Escape, F10 and 0 at the search's mode choice: back to the mode menu, where Enter opens
    # the choice again (a key ignored there would have Enter choose the first design mode).
    for back in (ESCAPE, "\x1b[21~", "0"):
        run = Run(TO_MODES + SEARCH + back + "\r" + "0" + LEAVE, data_subdir="kovaren")
        check(run.status == 0, f"{back!r}: exit status {run.status}: {run.stderr}")
        shows = [any("Retour" in row for row in screen) for screen in run.screens]
        first = shows.index(True)
        check(not shows[first + 1] and True in shows[first + 2:],
              f"{back!r}: the mode menu, then the choice again")
        check(not any(any("fonction de pénalisation" in row for row in screen)
                      for screen in run.screens), f"{back!r}: no objective asked")
        run.cleanup()


def test():
    test_mode_choice_goes_back()
    test_search_list_and_reanalysis()
    test_escape_and_empty_result()


main(test)
