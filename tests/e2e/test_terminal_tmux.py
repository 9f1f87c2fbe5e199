"""The analyser in a real terminal: tmux at 80 x 25, keys typed, pane read back."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from e2e import check, main

SESSION = f"telimor_e2e_{os.getpid()}"


def tmux(*args):
    return subprocess.run(["tmux", "-L", SESSION, *args], capture_output=True, text=True)


def pane(colours=False):
    args = ["capture-pane", "-p", "-t", SESSION] + (["-e"] if colours else [])
    return tmux(*args).stdout


def wait_for(text, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        screen = pane()
        if text in screen:
            return screen
        time.sleep(0.1)
    raise AssertionError(f"{text!r} never appeared; pane:\n{pane()}")


def test():
    if shutil.which("tmux") is None:
        raise AssertionError("tmux is not installed")
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="tmux_")
    data = os.path.join(sys.argv[2], "telimor")
    for name in os.listdir(data):
        shutil.copy(os.path.join(data, name), folder)
    status_file = os.path.join(folder, "status")
    command = f"cd {folder} && {program}; echo $? > {status_file}; stty -a > {folder}/stty; sleep 30"
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    subprocess.run(["tmux", "-L", SESSION, "-f", "/dev/null", "new-session", "-d", "-x", "80",
                    "-y", "25", "-s", SESSION, command], check=True, env=env)
    try:
        screen = wait_for("Pour Continuer")
        lines = screen.split("\n")
        check(lines[13][29:51] == "ANALYSE D UN ENGRENAGE", "title caption in column 30")
        check(lines[0].startswith("╔═══"), "double frame drawn with box characters")
        tmux("send-keys", "-t", SESSION, "Space")
        screen = wait_for("MENU PRINCIPAL")
        lines = screen.split("\n")
        check(lines[11][43:53] == "─► Analyse", "blinking marker on the first item")
        check("Flèches, barre, + , -  et  RETURN" in lines[24], "key line with its accent")
        coloured = pane(colours=True)
        check("\x1b[5m" in coloured or ";5m" in coloured or ";5;" in coloured, "marker blinks")
        tmux("send-keys", "-t", SESSION, "Down")
        time.sleep(0.3)
        check(pane().split("\n")[13][43:65] == "─► Option non possible", "Down moves the mark")
        tmux("send-keys", "-t", SESSION, "F10")
        wait_for("FIN")
        tmux("send-keys", "-t", SESSION, "Enter")
        deadline = time.time() + 10
        while not os.path.exists(status_file) and time.time() < deadline:
            time.sleep(0.1)
        time.sleep(0.3)
        with open(status_file) as f:
            check(f.read().strip() == "0", "exit status 0")
        with open(os.path.join(folder, "stty")) as f:
            settings = f.read()
        check(" echo " in f" {settings} " and " icanon " in f" {settings} ", "terminal restored")
    finally:
        tmux("kill-server")
        shutil.rmtree(folder, ignore_errors=True)


main(test)
