"""What a script meets on kovaren's command line: whole numbers checked before they are
converted, every refusal naming its option and value, --help winning wherever it stands, a
--donnee the mode does not read refused, the one JSON shape even without a design, and results
kept on standard output when a file cannot be written (a read-only file, a file-size limit)."""
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile

from e2e import check, main


def exponent(value):
    mantissa, power = f"{value:.10E}".split("E")
    return f"{'-' if value < 0 else ' '}{mantissa.lstrip('-')}E{power[0]}{int(power[1:]):02d}"


# Only the modules 3, 4 and 5 mm fit bmax, which keeps a search of mode 2 short.
MODULES = "".join(exponent(m) + "\r\n" for m in [100] * 5 + [3, 4, 5] + [100] * 8).encode("ascii")


def folder():
    where = tempfile.mkdtemp(prefix="e2e_")
    data = os.path.join(sys.argv[2], "kovaren")
    for name in os.listdir(data):
        shutil.copy(os.path.join(data, name), where)
    with open(os.path.join(where, "module.don"), "wb") as f:
        f.write(MODULES)
    return where


def kovaren(where, *arguments, limit=None):
    def file_size_limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return subprocess.run([os.path.abspath(sys.argv[1]), *arguments], cwd=where,
                          capture_output=True, env={"PATH": where, "LANG": "C.UTF-8"},
                          timeout=300, preexec_fn=file_size_limit if limit else None)


def read(where, name):
    with open(os.path.join(where, name), "rb") as f:
        return f.read()


def whole_numbers_at_and_beyond_int():
    where = folder()
    cases = [
        (["--recherche", "2", "--fils", "1e12"], "--fils 1e12", "de 1 à 256"),
        (["--recherche", "2", "--fils", "-2147483649"], "--fils -2147483649", "de 1 à 256"),
        (["--recherche", "2", "--fils", "2147483647"], "--fils 2147483647", "de 1 à 256"),
        (["--recherche", "1e12"], "--recherche 1e12", "de 1 à 3"),
        (["--recherche", "2", "--rangs", "4294967297"], "--rangs 4294967297", "de 1 à 20"),
        (["--recherche", "2", "--rangs", "2.5"], "--rangs 2.5", "de 1 à 20"),
        (["--ag", "2147483648"], "--ag 2147483648", "de 1 à 3"),
        (["--ag", "1", "--population", "1e20"], "--population 1e20", "de 1 à 80"),
        (["--ag", "1", "--generations", "1e12"], "--generations 1e12", "de 1 à 70"),
        (["--ag", "1", "--generations", "-2147483648"], "--generations -2147483648", "de 1 à 70"),
        (["--compromis", "3.5"], "--compromis 3.5", "de 1 à 3"),
    ]
    for arguments, named, limits in cases:
        done = kovaren(where, *arguments)
        err = done.stderr.decode("utf-8")
        check(done.returncode == 2, f"{arguments}: status {done.returncode}: {err}")
        check(named in err and limits in err, f"{arguments}: {named}, {limits} not in {err!r}")
        check(done.stdout == b"", f"{arguments}: nothing on standard output")
    shutil.rmtree(where, ignore_errors=True)


def refusals_name_option_and_value():
    where = folder()
    cases = [
        (["--ag", "1", "--croisement", "1.5"], "--croisement 1.5 : "),
        (["--ag", "1", "--mutation", "-0.1"], "--mutation -0.1 : "),
        (["--ag", "1", "--graine", "1"], "--graine 1 : "),
        (["--recherche", "2", "--donnee", "indicechlim1=5"], "--donnee indicechlim1=5 : "),
        (["--recherche", "1", "--ag", "1"], "une seule commande à la fois : --recherche ou --ag"),
        (["--compromis", "1", "--compromis", "2"], "une seule commande à la fois : --compromis"),
    ]
    for arguments, named in cases:
        done = kovaren(where, *arguments)
        err = done.stderr.decode("utf-8")
        check(done.returncode == 2 and named in err, f"{arguments}: {done.returncode} {err!r}")
    err = kovaren(where, "--recherche", "1", "--donnee", "indicechlim2=3").stderr.decode()
    check("pui2.don" in err and "mat_opt.don" in err, f"the files mode 1 reads: {err!r}")
    for arguments in (["--recherche", "1", "--help"], ["--fils", "1e12", "--help", "--ag"]):
        done = kovaren(where, *arguments)
        check(done.returncode == 0 and done.stdout.startswith(b"Usage : kovaren"),
              f"{arguments}: --help answers: {done.returncode} {done.stderr!r}")
    done = kovaren(where, "--bogus", "--version")
    check(done.returncode == 0 and done.stdout.startswith(b"kovaren "), f"--version: {done}")
    check(not os.path.exists(os.path.join(where, "optimum.txt")), "nothing ran")
    shutil.rmtree(where, ignore_errors=True)


KEYS = ["programme", "version", "commande", "mode", "methode", "objectif", "poids", "entrees",
        "statut", "message", "comptes", "puissance_max", "conceptions", "unites"]


def one_json_shape():
    where = folder()
    for command, extra in (("--recherche", []), ("--compromis", ["rang_pour_Ptrans"])):
        done = kovaren(where, command, "2", "--format", "json")
        check(done.returncode == 0, f"{command}: status {done.returncode} {done.stderr!r}")
        complete = json.loads(done.stdout)
        check([k for k in complete if k not in extra] == KEYS, f"{command}: {list(complete)}")
        check(complete["statut"] == "complete" and complete["mode"] == 2 and
              complete["methode"] == "simplifiee" and
              complete["entrees"]["Ptrans"] == 10 and complete["entrees"]["typeacier"] == 1 and
              complete["entrees"]["unites"]["Ptrans"] == "kW", f"{command}: {complete}")
        first = complete["conceptions"][0]
        check(isinstance(first["mat"], int) and isinstance(first["Z1"], int) and
              first["rang"] == 1, f"{command}: numbers: {first}")
        check(b"-0," not in done.stdout and b"-0.0," not in done.stdout, f"{command}: -0")
        # No admissible design: the same object with an empty list, and status 1.
        done = kovaren(where, command, "2", "--format", "json", "--donnee", "d1max=5")
        check(done.returncode == 1, f"{command} empty: status {done.returncode}")
        empty = json.loads(done.stdout)
        check([k for k in empty if k not in extra] == KEYS and empty["statut"] == "aucune" and
              empty["conceptions"] == [] and empty["comptes"]["diametre"] > 0,
              f"{command} empty: {empty}")
        done = kovaren(where, command, "2", "--format", "csv", "--donnee", "d1max=5")
        check(done.returncode == 1 and done.stdout.decode().startswith("rang,") and
              done.stdout.decode().count("\n") == 1, f"{command}: a CSV header alone")
    shutil.rmtree(where, ignore_errors=True)


def results_kept_when_a_file_cannot_be_written():
    # The file a command writes made read-only (the super-user writes in any folder, but not a
    # file without write bits): the results still printed, the file named, status 2, every
    # old file as it was and no temporary file left.
    cases = [(["--recherche", "2", "--format", "csv"], ["optimum.txt"], "optimum.txt", b"rang,"),
             (["--compromis", "2", "--format", "csv"],
              ["front.csv", "front.txt", "front.png", "front.svg"], "front.png", b"rang,"),
             (["--ag", "2", "--population", "6", "--generations", "3"], ["convergence.png"],
              "convergence.png", "meilleur de la course".encode())]
    for arguments, files, protected, printed in cases:
        where = folder()
        for name in files:
            with open(os.path.join(where, name), "wb") as f:
                f.write(b"old " + name.encode())
        os.chmod(os.path.join(where, protected), 0o444)
        before = set(os.listdir(where))
        done = kovaren(where, *arguments)
        err = done.stderr.decode("utf-8")
        check(done.returncode == 2 and protected in err, f"{arguments}: {done.returncode} {err!r}")
        check(printed in done.stdout, f"{arguments}: results printed: {done.stdout[:200]!r}")
        for name in files:
            check(read(where, name) == b"old " + name.encode(), f"{arguments}: {name} replaced")
        check(not any(n.startswith(".tmp") for n in set(os.listdir(where)) - before),
              f"{arguments}: temporary files left")
        shutil.rmtree(where, ignore_errors=True)
    # A file-size limit: a write that fails like any other, not a signal that kills.
    where = folder()
    done = kovaren(where, "--recherche", "2", "--format", "json", limit=1024)
    err = done.stderr.decode("utf-8")
    check(done.returncode == 2 and "optimum.txt" in err, f"ulimit -f: {done.returncode} {err!r}")
    check(json.loads(done.stdout)["statut"] == "complete", "ulimit -f: the results printed")
    check(not any(n.startswith(".tmp") or n == "optimum.txt" for n in os.listdir(where)),
          f"ulimit -f: {os.listdir(where)}")
    shutil.rmtree(where, ignore_errors=True)


def test():
    whole_numbers_at_and_beyond_int()
    refusals_name_option_and_value()
    one_json_shape()
    results_kept_when_a_file_cannot_be_written()


main(test)
