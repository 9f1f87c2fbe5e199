"""Title screen to the five pages of a full analysis, saved and printed."""
from e2e import Run, check, main

DOWN = "\x1b[B"

KEYS = (
    " \r" + DOWN + "\r"      # title, Analyse, Géométrie et Puissance
    "\r\r"                   # the material list: two pauses
    "0\r\r"                  # pinion: limits typed; wheel: material 15 kept
    "abc\r130\r26\r"         # a word is refused, then the pinion's two limits
    "\r\r"                   # Ptrans, Csecu
    "\r\r"                   # Z1, Z2
    "\r\r\r\r"               # u, mno, alpha, beta
    "106\r\r"                # centre distance, then Enter after the proposal
    "\r\r\r\r"               # x1, x2, K, N1
    "\r\r\r\r\r\r"           # H, Rtm, HBroue, Fiab, Q, visc50
    "4\r2\r"                 # steel type 4 refused, then 2
    "1\r"                    # tooth type
    "\r"                     # machine classes: one pause
    "1\r2\r"                 # driving uniform, driven moderate shocks
    "o\r"                    # confirmation
    + DOWN + "\ressai\r\r"   # save as essai
    + DOWN + "\r\r0"         # print, leave the printer menu
    "0000\r"                 # display, analysis and main menus, end screen
)


def test():
    run = Run(KEYS)
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    run.find("Limite d'endurance à la pression (daN/mm2) (pignon): ")
    check(any(sum("Type d'acier:" in row for row in screen) == 2 for screen in run.screens),
          "steel type 4 writes the question again")

    pui = run.file("pui.don").decode("ascii").split("\r\n")
    check(pui[0] == " 0.0000000000E+00", f"pinion index 0 saved: {pui[0]!r}")
    check(pui[2] == " 1.0000000000E+01 1.5000000000E+00 2.0000000000E+01",
          f"third line holds Ptrans, Csecu and Z1: {pui[2]!r}")
    check(pui[15] == "7", f"Q as a bare integer: {pui[15]!r}")

    saved = run.file("essai.pui").decode("utf-8").splitlines()
    for line in ("DONNEES DE PUISSANCE", "Matériau du pignon (Indice)   0",
                 "La durée de vie en heure : H=    20000", "Fiabilité : 0.01000",
                 "FACTEURS DE PUISSANCE", "Facteur d'application : Ka= 1.25",
                 "RESULTATS DES PUISSANCES ADSMISSIBLES",
                 "Votre puissance à la pression est insuffisante"):
        check(line in saved, f"essai.pui lacks {line!r}")
    # The wheel's limit of 72 daN/mm² gives 11.329 kW for pitting, short of the 15 kW asked;
    # in bending the pair carries 51.845 kW.
    check("Puissance admissible à la rupture en KW (pignon) : 51.845" in saved,
          "the bending power in kW")
    check("Votre puissance à la flexion est insuffisante" not in saved,
          "no bending verdict on a pair that carries the power")
    text = "\n".join(saved)
    check("nan" not in text and "inf" not in text, "no nan or inf")
    check(run.file("LPT1") == run.file("sortie.imp") == run.file("essai.pui"),
          "the printer received the same five pages")
    run.cleanup()


main(test)
