"""telimor's two roads with each data file damaged, the working folder protected, the
device full and writes failing part way: the file is named, the menu comes back, and the
files stay as they were."""
import faults
from e2e import main

DOWN = "\x1b[B"
LEAVE = "00\r"  # analysis and main menus, end screen
GEOMETRY_KEYS = "\r\r\r\r\r\r" "106\r\r" "\r\r\r\r" "o\r"  # the dialogue kept, confirmed
POWER_KEYS = ("\r\r" "\r\r" "\r\r" "\r\r" "\r\r\r\r"  # list, materials, Ptrans .. beta
              "106\r\r" "\r\r\r\r" + "\r" * 6 +      # centre distance .. visc50
              "2\r1\r\r1\r2\r" "o\r")                 # steel, teeth, machines, confirmed

GEOMETRY = faults.Road("géométrie", " \r\r", "MENU ANALYSE", LEAVE, "telimor")
FULL = faults.Road("puissance", " \r" + DOWN + "\r", "MENU ANALYSE", LEAVE, "telimor")
GEOMETRY_DONE = faults.Road("géométrie", " \r\r" + GEOMETRY_KEYS, "MENU ANALYSE", LEAVE,
                            "telimor")
FULL_DONE = faults.Road("puissance", FULL.keys + POWER_KEYS, "MENU ANALYSE", LEAVE, "telimor")
# The result pages saved to essai.geo, then printed through sortie.imp.
# The display menu takes the box of its own outputs.
SAVED = faults.Road("sauvegarde", GEOMETRY_DONE.keys + DOWN + "\r" + "essai\r",
                    "MENU AFFICHAGE", "0" + LEAVE, "telimor")
PRINTED = faults.Road("impression", GEOMETRY_DONE.keys + DOWN + DOWN + "\r" + "\r",
                      "SORTIE IMPRIMANTE", "00" + LEAVE, "telimor")


def test():
    tried = faults.damaged_file_cases(GEOMETRY, ["geo.don"])
    tried += faults.damaged_file_cases(FULL, ["materiau.don", "machine.ini", "iso6336.don",
                                              "pui.don"])
    for road, written in ((GEOMETRY_DONE, "geo.don"), (FULL_DONE, "pui.don")):
        tried += faults.unwritable_folder_case(road, written)
        if faults.can_mount():
            faults.full_device_case(road, written)
            tried += 1
    if not faults.can_mount():
        print("full device skipped: a small file system needs the super-user and mount")
    # geo.don is small enough to be written; the pages are not.
    for road, written in ((SAVED, "essai.geo"), (PRINTED, "sortie.imp")):
        faults.write_fails_case(road, written, 256, fresh={"geo.don"})
        tried += 1
    print(f"{tried} fault cases")


main(test)
