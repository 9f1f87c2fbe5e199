"""Faults injected into a program's files: a damaged data file, a working folder it may not
write, a full device. Each must end the road with an error box naming the file, bring the
menu back, and leave every file that was there before byte for byte as it was."""
import os
import resource
import shutil
import signal
import subprocess
import sys

from e2e import Run, check

NOBODY = 65534
ROOT = os.geteuid() == 0


def _cut_in_a_number(content):
    """The first half of content, cut after the first decimal of a number where it has one."""
    k = len(content) // 2
    while k > 1 and not (content[k - 1:k].isdigit() and content[k:k + 1] == b"."):
        k -= 1
    return content[:k + 2] if k > 1 else content[:max(len(content) // 2 - 1, 0)]


def _chown_tree(folder):
    for parent, names, files in os.walk(folder):
        os.chown(parent, NOBODY, NOBODY)
        for name in names + files:
            os.lchown(os.path.join(parent, name), NOBODY, NOBODY)


def _nobody_can_run(program):
    """True when every folder above the program and the program itself let others in."""
    path = os.path.abspath(program)
    while True:
        if not os.stat(path).st_mode & 0o001:
            return False
        if path == "/":
            return True
        path = os.path.dirname(path)


def _as_nobody():
    os.setgroups([])
    os.setgid(NOBODY)
    os.setuid(NOBODY)


# What each damage does to the file and a word its reason must hold. Permissions do not stop
# the super-user, so a run that needs them goes as the user nobody.
DAMAGES = {
    "manquant": (lambda path: os.remove(path), "introuvable"),
    "vide": (lambda path: open(path, "wb").close(), "incompl"),
    "tronqué": (lambda path: _rewrite(path, _cut_in_a_number), "incompl"),
    "texte": (lambda path: _rewrite(path, lambda _: b"vingt dents\r\n"), "pas un nombre"),
    "dossier": (lambda path: (os.remove(path), os.mkdir(path)), "répertoire"),
    "illisible": (lambda path: os.chmod(path, 0), "accès refusé"),
}


def _rewrite(path, change):
    with open(path, "rb") as f:
        content = f.read()
    with open(path, "wb") as f:
        f.write(change(content))


def snapshot(folder):
    """Every regular file of the folder with its bytes (as the super-user may read them)."""
    files = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path) and not os.path.islink(path):
            mode = os.stat(path).st_mode
            os.chmod(path, mode | 0o400)
            with open(path, "rb") as f:
                files[name] = f.read()
            os.chmod(path, mode)
    return files


class Road:
    """How to reach the point where a road reads or writes its files, and how to leave."""

    def __init__(self, name, keys, menu, leave, data_subdir, files=None):
        self.name, self.keys, self.menu, self.leave = name, keys, menu, leave
        self.data_subdir, self.files = data_subdir, files or {}

    def run(self, case, setup, preexec=None, fresh=()):
        """Runs the road with setup applied; the error box must name case's file, the menu
        come back, and every file the folder held stay as it was (but those in fresh)."""
        before = {}

        def prepare(folder):
            setup(folder)
            before.update(snapshot(folder))

        run = Run(self.keys + "\r" + self.leave, files=self.files, data_subdir=self.data_subdir,
                  setup=prepare, preexec=preexec)
        where = f"{self.name}, {case}"
        try:
            check(run.status == 0, f"{where}: exit status {run.status}: {run.stderr}")
            return run, self._check_box(run, where, before, fresh)
        finally:
            _unmount(run.folder)
            run.cleanup()

    def _check_box(self, run, where, before, fresh):
        box = None
        for i, screen in enumerate(run.screens):
            if any("Fichier : " in row for row in screen) and any(
                    "Appuyez sur Entrée pour revenir au menu" in row for row in screen):
                box = i
                break
        check(box is not None, f"{where}: no error box")
        rows = run.screens[box]
        named = next(row for row in rows if "Fichier : " in row)
        reason = next((row for row in rows if "Motif : " in row), "")
        check(box + 1 < len(run.screens) and any(self.menu in row
                                                 for row in run.screens[box + 1]),
              f"{where}: the menu does not come back")
        after = snapshot(run.folder)
        for name, content in before.items():
            if name not in fresh:
                check(after.get(name) == content, f"{where}: {name} changed")
        check(not any(name.startswith(".tmp~") for name in os.listdir(run.folder)),
              f"{where}: a temporary file was left")
        return named.split("Fichier : ")[1].split("║")[0].strip(), reason


def _other_user_possible():
    if ROOT and not _nobody_can_run(sys.argv[1]):
        print(f"cases as the user nobody skipped: {sys.argv[1]} is out of its reach")
        return False
    return True


def damaged_file_cases(road, names, reasons=None):
    """Each damage of each of names on road: the box names the file and gives the reason
    (reasons: the words of the damages whose reason a file words its own way)."""
    tried = 0
    for name in names:
        for damage, (act, word) in DAMAGES.items():
            if damage == "illisible" and not _other_user_possible():
                continue
            word = (reasons or {}).get(damage, word)
            def setup(folder, name=name, act=act, damage=damage):
                act(os.path.join(folder, name))
                if damage == "illisible" and ROOT:
                    _chown_tree(folder)
            preexec = _as_nobody if damage == "illisible" and ROOT else None
            _, (named, reason) = road.run(f"{name} {damage}", setup, preexec)
            check(named == name, f"{road.name}, {name} {damage}: the box names {named!r}")
            check(word in reason, f"{road.name}, {name} {damage}: reason {reason!r}")
            tried += 1
    return tried


def unwritable_folder_case(road, written):
    """The working folder may not be written: the box names the first file written."""
    if not _other_user_possible():
        return 0

    def setup(folder):
        if ROOT:
            _chown_tree(folder)
        os.chmod(folder, 0o555)

    _, (named, reason) = road.run("dossier protégé", setup, _as_nobody if ROOT else None)
    check(named == written, f"{road.name}, read-only folder: the box names {named!r}")
    check("accès refusé" in reason, f"{road.name}, read-only folder: reason {reason!r}")
    return 1


def _unmount(folder):
    if os.path.ismount(folder):
        subprocess.run(["umount", folder], check=False)


def can_mount():
    if not ROOT or not shutil.which("mount"):
        return False
    probe = os.path.join("/tmp", f"faults_probe_{os.getpid()}")
    os.mkdir(probe)
    ok = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", probe],
                        capture_output=True).returncode == 0
    _unmount(probe)
    os.rmdir(probe)
    return ok


def _on_full_device(folder):
    """Moves the folder's files onto a small file system of its own, then fills it up."""
    keep = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            keep[name] = f.read()
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k,nr_inodes=64", "tmpfs", folder],
                   check=True)
    for name, content in keep.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)
    fd = os.open(os.path.join(folder, "remplissage"), os.O_WRONLY | os.O_CREAT, 0o644)
    try:
        while os.write(fd, b"\0" * 4096) > 0:
            pass
    except OSError:
        pass
    os.close(fd)


def full_device_case(road, written):
    """The working folder's device is full: the box names the first file written."""
    _, (named, reason) = road.run("disque plein", _on_full_device)
    check(named == written, f"{road.name}, full device: the box names {named!r}")
    check("plus de place sur le disque" in reason, f"{road.name}, full device: {reason!r}")


def _file_size_limit(size):
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # the write fails with EFBIG instead
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


def write_fails_case(road, written, size, fresh=()):
    """Writes fail past size bytes a file, as on a device that fills up part way: the small
    data files go through and the box names the first larger file written."""
    _, (named, reason) = road.run(f"écriture limitée à {size} octets", lambda folder: None,
                                  _file_size_limit(size), fresh)
    check(named == written, f"{road.name}, write limit: the box names {named!r}")
    check("fichier trop gros" in reason, f"{road.name}, write limit: reason {reason!r}")
