"""Title screen to a saved and printed geometry result, with geo.don rewritten."""
from e2e import Run, at, check, main

DOWN = "\x1b[B"

KEYS = (
    " "                      # title screen
    "\r"                     # main menu: Analyse
    "\r"                     # analysis menu: Géométrie
    "\r\r\r\r\r\r"           # Z1, Z2, u, mno, alpha, beta kept
    "106\r"                  # centre distance to reach
    "\r"                     # after the proposal
    "0.438\r-0.094\r12\r1000\r"  # x1, x2 as proposed, K and N1 changed
    "o\r"                    # confirmation
    + DOWN + "\r"            # display menu: Sauvegarde sur un fichier
    "essai\r\r"              # file name, then Enter after the red prompt
    + DOWN + "\r"            # Sortie imprimante
    "\r"                     # Résultats de l'engrenage
    "0"                      # leave the printer menu
    "0"                      # leave the display menu
    "0"                      # leave the analysis menu
    "0"                      # leave the main menu
    "\r"                     # end screen
)


def test():
    run = Run(KEYS, files={"geo.don": b"20\r\n50\r\n0\r\n0\r\n3\r\n20\r\n0\r\n10\r\n1500\r\n"})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    proposal = run.screens[run.find("TELIMOR propose x1=0.438")]
    check(any("Somme des déports x1+x2=0.345" in row for row in proposal), "sum of shifts")
    check(any("                x2=-0.094" in row for row in proposal), "proposed x2")

    geo = run.file("geo.don")
    expected = "".join(f"{v}\r\n" for v in (
        " 2.0000000000E+01", " 5.0000000000E+01", " 4.3800000000E-01", "-9.4000000000E-02",
        " 3.0000000000E+00", " 2.0000000000E+01", " 0.0000000000E+00", " 1.2000000000E+01",
        " 1.0000000000E+03")).encode()
    check(geo == expected, f"geo.don holds the confirmed values: {geo!r}")

    saved = run.file("essai.geo").decode("utf-8")
    for line in ("DONNEES D'ENTREE", "Coefficient de largeur : K= 12.000",
                 "Vitesse de rotation du pignon en tr/mn : N1= 1000.000",
                 "CARACTERISTIQUES DE FONCTIONNEMENT", "Entraxe de fonctionnement : 105.997",
                 "Non interférence théorique en approche"):
        check(line in saved.splitlines(), f"essai.geo lacks {line!r}")
    check("retour chariot" not in saved, "no prompt in the saved file")
    check(run.file("sortie.imp") == run.file("essai.geo"), "sortie.imp holds the same pages")
    check(run.file("LPT1") == run.file("sortie.imp"), "the printer received sortie.imp")
    check(at(run.screens[-1], 12, 39, "FIN"), "the road ends at the end screen")
    run.cleanup()


main(test)
