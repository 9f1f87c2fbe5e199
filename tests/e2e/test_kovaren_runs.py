"""kovaren's test run and gear runs: their reports, their run files, the choice and
re-analysis of a listed best individual and the printed listing."""
import re
import struct
from decimal import ROUND_HALF_UP, Decimal

from e2e import Run, at, check, check_finite, main

DOWN = "\x1b[B"
TO_OPTIMISATION = " " + DOWN + "\r"  # title screen, main menu: Optimisation
LEAVE = "00\r"  # optimisation and main menus, end screen


def listing(from_item):
    """The optimisation menu's "Listing des individus" (item 4), then Enter."""
    return DOWN * (4 - from_item) + "\r" + "\r"

EXPONENT = r"[ -]\d\.\d{10}E[+-]\d\d"


def exponent_value(value, decimals):
    """value as the exponent notation shows it with the decimals: the exact value rounded, an
    exact half away from zero."""
    exact = Decimal(value)
    power = exact.adjusted()
    rounded = exact.quantize(Decimal(1).scaleb(power - decimals), rounding=ROUND_HALF_UP)
    if rounded.adjusted() > power:  # 9.9995 carried into the next power of ten
        rounded = exact.quantize(Decimal(1).scaleb(power + 1 - decimals), rounding=ROUND_HALF_UP)
    return float(rounded)


def parameters(population, length, generations):
    return f"n\r{population}\r{length}\r{generations}\ro\r"


def real48(record):
    """A 6-byte real of stockage.SGA."""
    exponent = record[0]
    if exponent == 0:
        return 0.0
    fraction = int.from_bytes(record[1:6], "little")
    sign = -1.0 if fraction >> 39 else 1.0
    return sign * (1 + (fraction & (2**39 - 1)) / 2**39) * 2.0 ** (exponent - 129)


def statistics_agree(run, generations, bits):
    """stock.sga has one line a generation; stockage.SGA holds the same max and moy."""
    lines = run.file("stock.sga").decode("ascii").split("\r\n")
    check(lines[-1] == "" and len(lines) == generations + 1, f"stock.sga lines: {lines}")
    binary = run.file("stockage.SGA")
    check(len(binary) == 12 * (generations + 1), f"stockage.SGA is {len(binary)} bytes")
    check(binary[:12] == bytes(12), "record 0 is zeros")
    rows = []
    for g, line in enumerate(lines[:-1], 1):
        m = re.fullmatch(rf"g{g}~max({EXPONENT})~moy({EXPONENT})~b:=([01]{{{bits}}})", line)
        check(m, f"stock.sga line {g}: {line!r}")
        top, mean = float(m[1]), float(m[2])
        stored = real48(binary[12 * g:12 * g + 6]), real48(binary[12 * g + 6:12 * g + 12])
        for written, read in zip((top, mean), stored):
            check(abs(written - read) <= 1e-9 * abs(written), f"g{g}: {written} vs {read}")
        check(mean <= top, f"g{g}: the mean above the max")
        rows.append(m)
    return rows


def test_run_and_its_empty_listing():
    keys = TO_OPTIMISATION + "\r" + parameters(4, 30, 3) + "\r" + listing(1) + LEAVE
    run = Run(keys, data_subdir="kovaren", files={"meilleur.ind": b"left by an older run\r\n"})
    check(run.status == 0, f"exit status {run.status}: {run.stderr}")
    check_finite(run)
    setup = run.screens[run.find("entrer la taille de la population >")]
    check("═  NON DISPONIBLE  ═" in setup[1], "the test run's title")
    check(at(setup, 6, 29, " Algorithme Génétique                       VEV8"), "heading")
    check(at(setup, 9, 18, "**** Entrée des données et initialisation ****"), "second heading")
    run.find("entrer la longueur des chromosomes:30 >")

    rows = statistics_agree(run, 3, 30)
    end = run.screens[run.find("Note: Génération 3 & statistiques cumulees:")]
    text = [row[3:78] for row in end]
    check(any(r.startswith("Génération  2Génération  3") for r in text), "the heading")
    check(any(f"max={rows[2][1]},min=" in r and r.rstrip().endswith(f",moy={rows[2][2]}")
              for r in text), "the last report's max and moy are those of stock.sga")
    check(any(r.strip() == f"Meilleur individu  b:={rows[2][3]}" for r in text), "best string")
    made = [re.fullmatch(r"\s+(\d)\) \(\s*\d,\s*\d\)\s+\d+\s+([01]{30})\s+(\S+) (\S+)", r.rstrip())
            for r in text]
    made = [m for m in made if m]
    check([m[1] for m in made] == ["1", "2", "3", "4"], f"the new generation: {made}")
    for m in made:
        x = int(m[2], 2)  # the chromosome is written bit lchrom first
        check(float(m[3]) == exponent_value(x, 3), f"x of {m[2]}: {m[3]}")
        check(m[4] == f"{(x / 1073741823) ** 10:6.4f}", f"fitness of {m[2]}: {m[4]}")

    check(run.file("maxgen.sga") == b"3", "maxgen.sga")
    check(run.file("meilleur.ind") == b"", "a test run empties meilleur.ind")
    listed = run.file("LPT1")
    check(listed == run.file("meilleu.ind"), "LPT1 received meilleu.ind")
    heading = listed.decode("utf-8").split("\r\n")
    check(len(heading) == 4 and heading[0] == heading[2] == heading[3] == "" and heading[1],
          f"three heading lines only: {heading}")
    screen = run.screens[run.find("Listing des individus (meilleu.ind) :")]
    check(any(row.startswith(" ║  Ajouté au fichier LPT1 ") for row in screen), "where it went")
    run.cleanup()


def run_left_at_its_end_wait():
    """The user leaves at the end of a run: its statistics are on the disk already."""
    run = Run(TO_OPTIMISATION + "\r" + parameters(4, 30, 3), data_subdir="kovaren")
    check(run.status == 3, f"the input ended at the end wait: status {run.status}")
    statistics_agree(run, 3, 30)
    end = run.screens[-1]
    check(any(row[3:].startswith(" " * 22 + "retour chariot pour continuer") for row in end),
          f"the end wait says so: {end}")
    run.cleanup()


def gear_run_keys(mode, kind, wrong_length, length, population, generations):
    weights = "\r\r\r" "o\r" if kind == "o" else ""
    materials = "\r\r" if mode == 3 else ""
    power = materials + "\r" * 14 + "2\r1\r\r1\r2\r" + "o\r"
    reanalysis = "1\r" "\r" "\r" "\r\r" "0" "0" "0\r"  # line 1, on screen, data pages, back
    plot = DOWN + "\r" + "xy"  # item 3: a key after the picture, one after the listing
    return (TO_OPTIMISATION + DOWN + "\r" + DOWN * (mode - 1) + "\r"
            + parameters(population, f"{wrong_length}\r{length}", generations)
            + f"{kind}\r" + weights + power
            + "\r" + reanalysis + "0" + plot + listing(3) + LEAVE)


def fixed(value, width, decimals):
    return f"{value:{width}.{decimals}f}"


def listed_text(z1, x1, x2, mno, mat, k):
    text = f"Z1 {fixed(z1, 3, 2)}   x1 {fixed(x1, 2, 2)}"
    if x2 is not None:
        text += f"   x2 {fixed(x2, 3, 2)}"
    text += f"   mno {fixed(mno, 2, 2)}"
    if mat is not None:
        text += f"   mat {fixed(mat, 3, 2)}"
    return text + f"   k {fixed(k, 2, 2)}"


def decoded(run, mode, chromosome):
    """The design of a chromosome file, bit 1 first, as the columns of meilleur.ind."""
    def field(first, last):
        return int(chromosome[first - 1:last], 2)
    modules = [float(v) for v in run.file("module.don").split()]
    limits = [float(v) for v in run.file("mat_opt.don").split()][2::4]
    k, z1, x1 = 7 + field(1, 4), 10 + field(5, 10), 0.01 * field(11, 16)
    if mode == 2:
        return [z1, x1, modules[field(17, 20)], limits[field(21, 23)], k]
    x2 = 0.01 * field(18, 23) * (-1 if chromosome[16] == "1" else 1)
    mno = modules[field(24, 27)]
    return [z1, x1, x2, mno, limits[field(28, 30)], k] if mode == 1 else [z1, x1, x2, mno, k]


GEAR_RUNS = [
    # mode, objective, wrong length, length, population, generations, title of the listing
    (1, "o", 23, 30, 4, 3, "OPTIMISATION A ENTRAXE VARIABLE - FONCTION MULTIOBJECTIFS"),
    (2, "p", 30, 23, 5, 2, "OPTIMISATION SANS VARIATION D'ENTRAXE - FONCTION DE PENALISATION"),
    (3, "p", 30, 27, 6, 3, "OPTIMISATION CHOIX DU MATERIAU - FONCTION DE PENALISATION"),
]


def gear_run(mode, kind, wrong_length, length, population, generations, title):
    keys = gear_run_keys(mode, kind, wrong_length, length, population, generations)
    run = Run(keys, data_subdir="kovaren")
    check(run.status == 0, f"mode {mode}: exit status {run.status}: {run.stderr}")
    check_finite(run)
    refusal = run.screens[run.find(f"Ce mode demande une longueur de {length}")]
    check(any(f"entrer la longueur des chromosomes:{length} >{wrong_length}" in row
              for row in refusal), f"mode {mode}: the prompt names {length}")
    rows = statistics_agree(run, generations, length)

    plotted = run.screens[run.find("Tracé enregistré dans convergence.png")]
    check(not any("Tracé des" in row for row in plotted), f"mode {mode}: the run files agree")

    # Viewed after the run, the plot left the best individuals for the listing that follows.
    columns = 6 if mode == 1 else 5
    best = run.file("meilleur.ind").decode("ascii").split("\r\n")
    check(best[-1] == "" and len(best) == generations + 1, f"mode {mode}: {best}")
    values = []
    for line in best[:-1]:
        check(re.fullmatch(" ".join([EXPONENT] * columns), line), f"mode {mode}: {line!r}")
        values.append([float(v) for v in line.split()])
    chromosome = run.file(f"resultat.{ {1: 1, 2: 3, 3: 4}[mode] }").decode("ascii")
    check(chromosome == rows[-1][3][::-1], f"mode {mode}: the chromosome file holds bit 1 first")
    check(all(abs(a - b) < 1e-9 for a, b in zip(values[-1], decoded(run, mode, chromosome))),
          f"mode {mode}: the last best individual is its decoded chromosome")

    def design(v):
        if mode == 1:
            return v
        return [v[0], v[1], None, v[2], v[3], v[4]] if mode == 2 else v[:4] + [None, v[4]]
    texts = [listed_text(*design(v)) for v in values]
    choice = run.screens[run.find("choix (0 pour terminer):")]
    shown = [row[3:78].rstrip() for row in choice if re.match(r" ║ +\d+  Z1", row)]
    check(shown == [f"{n:3d}  {t}" for n, t in enumerate(texts, 1)], f"mode {mode}: {shown}")

    z1, x1, x2, mno, _, k = design(values[0])
    page = run.screens[run.find("DONNEES D'ENTREE")]
    x2 = -x1 if mode == 2 else x2
    for line in (f"Nombre de dents du pignon : Z1= {z1:.3f}", f"Déports en mm : x1= {x1:.3f}",
                 f"                x2= {x2:.3f}", f"Module réel en mm :  {mno:.3f}",
                 f"Coefficient de largeur : K= {k:.3f}"):
        check(any(row.startswith(f"║ {line} ") for row in page), f"mode {mode}: no {line!r}")

    printed = run.file("LPT1").decode("utf-8").split("\r\n")
    check(printed == ["", title, ""] + texts + [""], f"mode {mode}: printed {printed}")
    run.find("Ajouté au fichier LPT1")
    return run


def gear_runs_in_each_mode_and_their_reproduction():
    first = None
    for case in GEAR_RUNS:
        run = gear_run(*case)
        if case[0] == 1:
            first = run
        else:
            run.cleanup()
    again = gear_run(*GEAR_RUNS[0])
    for name in ("stock.sga", "stockage.SGA", "meilleur.ind"):
        check(first.file(name) == again.file(name), f"{name} differs between two equal runs")
    first.cleanup()
    again.cleanup()


def test():
    test_run_and_its_empty_listing()
    run_left_at_its_end_wait()
    gear_runs_in_each_mode_and_their_reproduction()


main(test)
