"""kovaren's roads (analysis, test run, gear runs, plot, listing) with each data file
damaged, the working folder protected, the device full and writes failing part way: the
file is named, the menu comes back, and the files stay as they were."""
import math

import faults
from e2e import main

DOWN = "\x1b[B"
OPTIMISATION = " " + DOWN + "\r"  # title screen, main menu: Optimisation
ANALYSIS_MENU = "POUR UNE ANALYSE SEULE"
OPTIMISATION_MENU = "MENU OPTIMISATION"
MODE_MENU = "Entraxe variable"


def real48(value):
    """A 6-byte real of stockage.SGA."""
    if value == 0:
        return bytes(6)
    mantissa, exponent = math.frexp(abs(value))
    fraction = round((2 * mantissa - 1) * 2**39) | (2**39 if value < 0 else 0)
    return bytes([exponent + 128]) + fraction.to_bytes(5, "little")


# The statistics of a three-generation run, for the plot.
RUN_FILES = {
    "maxgen.sga": b"3",
    "stockage.SGA": bytes(12) + b"".join(real48(top) + real48(mean)
                                          for top, mean in ((0.5, 0.25), (0.75, 0.5), (1, 0.5))),
}


def road(name, keys, menu, leave, files=None):
    return faults.Road(name, keys, menu, leave, "kovaren", files)


def gear_run(mode, length):
    return OPTIMISATION + DOWN + "\r" + DOWN * (mode - 1) + "\r" + f"n\r4\r{length}\r2\ro\r"


WEIGHTS = "o\r" "\r\r\r" "o\r"
POWER = "\r" * 14 + "2\r1\r\r1\r2\r" "o\r"

GEOMETRY = road("analyse géométrie", " \r\r", ANALYSIS_MENU, "00\r")
FULL = road("analyse puissance", " \r" + DOWN + "\r", ANALYSIS_MENU, "00\r")
TEST_RUN = road("essai", OPTIMISATION + "\r", OPTIMISATION_MENU, "00\r")
WEIGHTS_READ = road("multiobjectif", gear_run(1, 30) + "o\r", MODE_MENU, "000\r")
POWER_READ = road("pui2", gear_run(1, 30) + WEIGHTS, MODE_MENU, "000\r")
MATERIAL_POWER_READ = road("pui3", gear_run(3, 27) + "p\r", MODE_MENU, "000\r")
PLOT = road("tracé", OPTIMISATION + DOWN * 2 + "\r", OPTIMISATION_MENU, "00\r", RUN_FILES)
LISTING = road("listing", OPTIMISATION + DOWN * 3 + "\r", OPTIMISATION_MENU, "00\r")
# maxgen.sga is written once the run's dialogues are done.
TEST_RUN_ASKED = road("essai", OPTIMISATION + "\r" + "n\r4\r30\r4\ro\r", OPTIMISATION_MENU,
                      "00\r")
# The statistics files are written before the end wait, so the box comes in its place.
TEST_RUN_DONE = road("essai", TEST_RUN_ASKED.keys, OPTIMISATION_MENU, "00\r")
GEAR_RUN_DONE = road("engrenage", gear_run(1, 30) + WEIGHTS + POWER, MODE_MENU, "000\r")


def test():
    tried = faults.damaged_file_cases(GEOMETRY, ["geo.don"])
    tried += faults.damaged_file_cases(FULL, ["materiau.don", "machine.ini", "iso6336.don",
                                              "pui.don"])
    tried += faults.damaged_file_cases(
        TEST_RUN, ["materiau.don", "mat_opt.don", "module.don", "machine.ini"])
    tried += faults.damaged_file_cases(WEIGHTS_READ, ["choix.obj"])
    tried += faults.damaged_file_cases(POWER_READ, ["pui2.don"])
    tried += faults.damaged_file_cases(MATERIAL_POWER_READ, ["pui3.don"])
    count = "nombre de générations de 1 à 70"
    tried += faults.damaged_file_cases(PLOT, ["maxgen.sga"],
                                       {"vide": count, "tronqué": count, "texte": count})
    tried += faults.damaged_file_cases(PLOT, ["stockage.SGA"], {
        "vide": "aucune génération", "tronqué": "aucune génération", "texte": "aucune génération"})

    mount = faults.can_mount()
    # A run writes nothing before its dialogues are done, maxgen.sga first. The plot only
    # reads the run files: the picture it saves is the first file it writes.
    for case, written in ((TEST_RUN_ASKED, "maxgen.sga"), (PLOT, "convergence.png"),
                          (LISTING, "meilleu.ind")):
        tried += faults.unwritable_folder_case(case, written)
    if mount:
        for case, written in ((TEST_RUN_ASKED, "maxgen.sga"), (LISTING, "meilleu.ind")):
            faults.full_device_case(case, written)
            tried += 1
    else:
        print("full device skipped: a small file system needs the super-user and mount")
    # Run and data files of a few lines go through; stock.sga of four generations and
    # pui2.don do not.
    faults.write_fails_case(TEST_RUN_DONE, "stock.sga", 256, {"maxgen.sga", "meilleur.ind"})
    faults.write_fails_case(GEAR_RUN_DONE, "pui2.don", 256,
                            {"maxgen.sga", "meilleur.ind", "choix.obj"})
    tried += 2
    print(f"{tried} fault cases")


main(test)
