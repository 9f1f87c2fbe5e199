"""kovaren in a real 80 x 25 terminal: a refused chromosome length is written in light red."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from e2e import check, main


def test():
    if shutil.which("tmux") is None:
        raise AssertionError("tmux is not installed")
    server = f"kovaren_e2e_{os.getpid()}"
    folder = tempfile.mkdtemp(prefix="tmux_")
    data = os.path.join(sys.argv[2], "kovaren")
    for name in os.listdir(data):
        shutil.copy(os.path.join(data, name), folder)
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    command = f"cd {folder} && {os.path.abspath(sys.argv[1])}; sleep 30"

    def tmux(*args):
        return subprocess.run(["tmux", "-L", server, *args], capture_output=True, text=True,
                              env=env)

    def wait_for(text):
        deadline = time.time() + 10
        while time.time() < deadline:
            if text in tmux("capture-pane", "-p", "-t", server).stdout:
                return
            time.sleep(0.1)
        raise AssertionError(f"{text!r} never appeared")

    tmux("-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-s", server, command)
    try:
        wait_for("Pour Continuer")
        # Main menu: Optimisation; optimisation menu: a gear run; mode menu: Entraxe variable.
        for keys in (["Space"], ["Down", "Enter"], ["Down", "Enter"], ["Enter"]):
            tmux("send-keys", "-t", server, *keys)
            time.sleep(0.3)
        wait_for("tourner pendant la nuit")
        for answer in ("n", "4", "23"):
            tmux("send-keys", "-t", server, answer, "Enter")
            time.sleep(0.2)
        wait_for("Ce mode demande une longueur de 30")
        coloured = tmux("capture-pane", "-p", "-e", "-t", server).stdout
        check("\x1b[91mCe mode demande une longueur de 30" in coloured,
              f"the refusal in light red: {coloured!r}")
    finally:
        tmux("kill-server")
        shutil.rmtree(folder, ignore_errors=True)


main(test)
