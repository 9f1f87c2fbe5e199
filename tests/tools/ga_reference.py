#!/usr/bin/env python3
"""Reference run of the optimiser's genetic algorithm, written apart from the program.

It replays one small gear run -- design mode 1 (variable centre distance), multi-objective
score, a population of 5 (odd, so every generation makes one extra child), 30-bit
chromosomes, 3 generations, the default probabilities 0.6 / 0.0333 and the seed 0.5 -- and
writes the three files that such a run leaves: stock.sga, stockage.SGA and meilleur.ind.

Everything is computed here: the lagged subtractive generator, the initial population,
roulette-wheel selection, crossover and mutation in their order of draws, the statistics,
the text of stock.sga, the 6-byte reals of stockage.SGA and the decoding of the best
chromosomes into the columns of meilleur.ind. Only the fitness of a design (its whole
geometry and load-capacity rating) comes from the program, through the evaluate_design
tool, which is handed the dialogue's data read here from the fixture's input files.

    ga_reference.py --evaluator PATH --write FIXTURE_DIR   # writes FIXTURE_DIR/expected/*
    ga_reference.py --evaluator PATH --check FIXTURE_DIR   # compares with FIXTURE_DIR/expected
"""

import argparse
import math
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction
from pathlib import Path

# The answers of the run, as the fixture test types them.
MODE = 1
POPSIZE = 5
LCHROM = 30
MAXGEN = 3
PCROSS = 0.6
PMUTATION = 0.0333
SEED = 0.5
SCORE_KIND = "o"
STEEL_TYPE = "2"  # case-hardening steel
TOOTH_TYPE = "1"
DRIVING, DRIVEN = 1, 2  # uniform driving machine, moderate shocks on the driven one

LINE_END = "\r\n"
OUTPUTS = ("stock.sga", "stockage.SGA", "meilleur.ind")


# ---------------------------------------------------------------- the random generator


class Generator:
    """Lagged subtractive generator over table[1..55]."""

    def __init__(self, seed):
        self.table = [0.0] * 56
        self.table[55] = seed
        nxt, previous = 1.0e-9, seed
        for j in range(1, 55):
            i = (21 * j) % 55
            self.table[i] = nxt
            nxt = previous - nxt
            if nxt < 0:
                nxt += 1
            previous = self.table[i]
        for _ in range(3):
            self.refresh()
        self.cursor = 0

    def refresh(self):
        t = self.table
        for j in range(1, 25):
            r = t[j] - t[j + 31]
            t[j] = r + 1 if r < 0 else r
        for j in range(25, 56):
            r = t[j] - t[j - 24]
            t[j] = r + 1 if r < 0 else r

    def uniform01(self):
        self.cursor += 1
        if self.cursor > 55:
            self.cursor = 1
            self.refresh()
        return self.table[self.cursor]

    def coin(self, p):
        if p == 1.0:
            return True
        return self.uniform01() <= p

    def between(self, low, high):
        if low >= high:
            return low
        i = math.trunc(self.uniform01() * (high - low + 1) + low)
        return high if i > high else i


# ---------------------------------------------------------------- numbers and files


def exponent17(v):
    """Width 17: a blank or '-', one digit, '.', ten digits, 'E', sign, two digits; the
    exact value rounded as one reads it, an exact half away from zero."""
    if v == 0:
        return " 0.0000000000E+00"
    exact = Decimal(v)
    exponent = exact.adjusted()
    # quantize rounds the exact value once, to the unit of the tenth digit after the point.
    rounded = exact.quantize(Decimal(1).scaleb(exponent - 10), rounding=ROUND_HALF_UP)
    if rounded.adjusted() > exponent:  # 9.99999999995 carried into the next power of ten
        exponent += 1
        rounded = exact.quantize(Decimal(1).scaleb(exponent - 10), rounding=ROUND_HALF_UP)
    digits = "".join(str(d) for d in rounded.as_tuple().digits)
    return f"{'-' if v < 0 else ' '}{digits[0]}.{digits[1:]}E{exponent:+03d}"


def fixed(v, width, decimals):
    """v rounded to the decimals as one reads it, an exact half away from zero."""
    rounded = Decimal(v).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    return "%*s" % (width, format(rounded, "f"))


def real48(v):
    """Byte 0 the exponent e, bytes 1-5 the 39-bit fraction f (byte 1 lowest) with the sign in
    the top bit of byte 5; the value is (1 + f / 2^39) * 2^(e - 129), the nearest one."""
    if v == 0:
        return bytes(6)
    exact = Fraction(abs(v))
    e = 129
    while exact >= 2:
        exact /= 2
        e += 1
    while exact < 1:
        exact *= 2
        e -= 1
    f = round((exact - 1) * 2**39)
    if f == 2**39:
        f, e = 0, e + 1
    assert 1 <= e <= 255, v
    raw = bytes([e]) + f.to_bytes(5, "little")
    return raw[:5] + bytes([raw[5] | (0x80 if v < 0 else 0)])


def numbers(path):
    """The numbers of a data file, read like the programs' number reader."""
    return [float(word) for word in Path(path).read_text(encoding="latin-1").split()]


# ---------------------------------------------------------------- the gear objective


class GearObjective:
    """Fitness from the program's evaluation; decoding of the best individuals done here."""

    def __init__(self, evaluator, inputs):
        weights = numbers(inputs / "choix.obj")[:3]
        power = numbers(inputs / "pui2.don")
        names = ["bmax", "d1max", "Ptrans", "Csecu", "u", "alpha", "beta", "N1", "H", "Rtm",
                 "HBroue", "Fiab", "Q", "visc50", "visc40"]
        self.power = dict(zip(names, power + [0.0] * (len(names) - len(power))))
        machine = numbers(inputs / "machine.ini")
        ka = machine[3 * (DRIVING - 1) + (DRIVEN - 1)]
        self.modules = numbers(inputs / "module.don")[:16]
        self.materials = numbers(inputs / "mat_opt.don")[:32]
        arguments = [f"mode={MODE}", f"score={SCORE_KIND}", f"typeacier={STEEL_TYPE}",
                     f"typedenture={TOOTH_TYPE}", f"Ka={ka!r}",
                     "modules=" + ",".join(repr(m) for m in self.modules),
                     "materials=" + ",".join(repr(m) for m in self.materials)]
        arguments += [f"w{i + 1}={w!r}" for i, w in enumerate(weights)]
        for name, value in self.power.items():
            arguments.append(f"{name}={round(value) if name == 'Q' else value!r}")
        self.process = subprocess.Popen([evaluator] + arguments, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        self.evaluations = 0

    def fitness(self, bits):
        """bits: chromosome bits 1..lchrom. The score goes through resultat.2, written with 2
        decimals, and the fitness is the number read back from it."""
        self.process.stdin.write("".join("1" if b else "0" for b in bits) + "\n")
        self.process.stdin.flush()
        score = float(self.process.stdout.readline())
        self.evaluations += 1
        return float(fixed(score, 4, 2))

    def close(self):
        self.process.stdin.close()
        self.process.wait()

    def best_line(self, bits):
        """The meilleur.ind line of a mode-1 chromosome: Z1, x1, x2, mno, mat, K."""
        s = "".join("1" if b else "0" for b in bits)  # position 1 is bit 1

        def field(first, last):
            return int(s[first - 1:last], 2)

        k = 7 + field(1, 4)
        z1 = 10 + field(5, 10)
        x1 = 0.01 * field(11, 16)
        x2 = 0.01 * field(18, 23)
        if s[16] == "1":
            x2 = -x2
        mno = self.modules[field(24, 27)]
        mat = self.materials[4 * field(28, 30) + 2]  # the contact endurance limit sigHlim2
        return " ".join(exponent17(v) for v in (z1, x1, x2, mno, mat, k)) + LINE_END


# ---------------------------------------------------------------- the genetic algorithm


class Individual:
    def __init__(self, bits):
        self.bits = bits  # bits[0] is chromosome bit 1
        self.x = float(sum(1 << j for j, b in enumerate(bits) if b))
        self.fitness = 0.0


class Run:
    def __init__(self, objective):
        self.objective = objective
        self.random = Generator(SEED)
        self.mutations = 0
        self.crossings = 0
        self.max_table = {}
        self.moy_table = {}
        self.best_strings = {}
        self.best_lines = []

    def statistics(self, population):
        som = maximum = minimum = population[0].fitness
        best = 0
        for j in range(1, POPSIZE):
            f = population[j].fitness
            som += f
            if f > maximum:
                maximum, best = f, j
            if f < minimum:
                minimum = f
        return maximum, minimum, som / POPSIZE, som, best

    def select(self, population, som):
        target = self.random.uniform01() * som
        partial, j = 0.0, 0
        while True:
            partial += population[j].fitness
            j += 1
            if partial >= target or j == POPSIZE:
                return j  # 1-based

    def mutate(self, bit):
        if self.random.coin(PMUTATION):
            self.mutations += 1
            return not bit
        return bit

    def cross(self, a, b):
        site = LCHROM
        if self.random.coin(PCROSS):
            site = self.random.between(1, LCHROM - 1)
            self.crossings += 1
        c, d = [False] * LCHROM, [False] * LCHROM
        for j in range(site):
            c[j] = self.mutate(a[j])
            d[j] = self.mutate(b[j])
        for j in range(site, LCHROM):
            c[j] = self.mutate(b[j])
            d[j] = self.mutate(a[j])
        return c, d

    def evaluated(self, bits):
        individual = Individual(bits)
        individual.fitness = self.objective.fitness(bits)
        return individual

    def run(self):
        current = [self.evaluated([self.random.coin(0.5) for _ in range(LCHROM)])
                   for _ in range(POPSIZE)]
        som = self.statistics(current)[3]
        for gen in range(1, MAXGEN + 1):
            children = []
            while len(children) < POPSIZE:  # an odd size makes one child more
                mate1 = self.select(current, som)
                mate2 = self.select(current, som)
                c, d = self.cross(current[mate1 - 1].bits, current[mate2 - 1].bits)
                children += [self.evaluated(c), self.evaluated(d)]
            maximum, _, moy, som, best = self.statistics(children)
            self.max_table[gen] = maximum
            self.moy_table[gen] = moy
            best_bits = children[best].bits
            self.best_strings[gen] = "b:=" + "".join(
                "1" if b else "0" for b in reversed(best_bits))
            self.best_lines.append(self.objective.best_line(best_bits))
            current = children[:POPSIZE]

    def files(self):
        text = "".join(
            f"g{g}~max{exponent17(self.max_table[g])}~moy{exponent17(self.moy_table[g])}"
            f"~{self.best_strings[g]}{LINE_END}" for g in range(1, MAXGEN + 1))
        records = bytes(12) + b"".join(
            real48(self.max_table[g]) + real48(self.moy_table[g]) for g in range(1, MAXGEN + 1))
        return {"stock.sga": text.encode("ascii"), "stockage.SGA": records,
                "meilleur.ind": "".join(self.best_lines).encode("ascii")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--evaluator", required=True, help="the evaluate_design tool")
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--write", type=Path, help="fixture folder whose expected/ to write")
    action.add_argument("--check", type=Path, help="fixture folder whose expected/ to compare")
    args = parser.parse_args()
    folder = args.write or args.check

    objective = GearObjective(args.evaluator, folder / "input")
    run = Run(objective)
    run.run()
    objective.close()
    expected_evaluations = POPSIZE + MAXGEN * (POPSIZE + POPSIZE % 2)
    assert objective.evaluations == expected_evaluations, objective.evaluations
    files = run.files()

    if args.write:
        (folder / "expected").mkdir(exist_ok=True)
        for name in OUTPUTS:
            (folder / "expected" / name).write_bytes(files[name])
        print(f"wrote {', '.join(OUTPUTS)} in {folder / 'expected'}")
        return 0
    differing = [name for name in OUTPUTS
                 if (folder / "expected" / name).read_bytes() != files[name]]
    for name in differing:
        print(f"{name}: the reference run differs from the fixture", file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
