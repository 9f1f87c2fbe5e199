"""The analyser in a real terminal: tmux at 80 x 25, keys typed, pane read back."""
import itertools
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from e2e import check, main

SERVERS = itertools.count()


class Terminal:
    """A tmux server of its own: one 80 x 25 pane runs a shell command in a data folder."""

    def __init__(self, shell_command):
        self.session = f"telimor_e2e_{os.getpid()}_{next(SERVERS)}"
        program = os.path.abspath(sys.argv[1])
        self.folder = tempfile.mkdtemp(prefix="tmux_")
        data = os.path.join(sys.argv[2], "telimor")
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), self.folder)
        self.status_file = os.path.join(self.folder, "status")
        command = (f"cd {self.folder} && {shell_command.format(program=program)}; "
                   f"echo $? > {self.status_file}; stty -a > {self.folder}/stty; sleep 30")
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        subprocess.run(["tmux", "-L", self.session, "-f", "/dev/null", "new-session", "-d", "-x",
                        "80", "-y", "25", "-s", self.session, command], check=True, env=env)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.session, *args], capture_output=True, text=True)

    def keys(self, *names):
        self.tmux("send-keys", "-t", self.session, *names)

    def send_bytes(self, data):
        """Types raw bytes, whatever the keypad mode of the pane."""
        self.tmux("send-keys", "-t", self.session, "-H", *(f"{b:02x}" for b in data))

    def pane(self, colours=False):
        args = ["capture-pane", "-p", "-t", self.session] + (["-e"] if colours else [])
        return self.tmux(*args).stdout

    def flag(self, name):
        return self.tmux("display", "-p", "-t", self.session, f"#{{{name}}}").stdout.strip()

    def wait_for(self, *texts, timeout=10):
        """The pane once all the texts are on it and the drawing has stopped.

        A screen can be shown while it is still being built: the first words
        to appear say nothing of the lines still to come."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            screen = self.pane()
            if all(text in screen for text in texts):
                return self.settled(deadline)
            time.sleep(0.1)
        raise AssertionError(f"{texts!r} never appeared; pane:\n{self.pane()}")

    def settled(self, deadline):
        """The pane once two readings 0.2 s apart agree."""
        screen = self.pane()
        while time.time() < deadline:
            time.sleep(0.2)
            again = self.pane()
            if again == screen:
                return screen
            screen = again
        return screen

    def marked_item(self):
        for line in self.settled(time.time() + 5).split("\n"):
            if "─►" in line:
                return line.split("─►")[1].strip(" ║")
        raise AssertionError(f"no marker; pane:\n{self.pane()}")

    def status(self):
        """The status of the pane's command once it ended."""
        deadline = time.time() + 10
        while not os.path.exists(self.status_file) and time.time() < deadline:
            time.sleep(0.1)
        time.sleep(0.3)
        with open(self.status_file) as f:
            return f.read().strip()

    def check_restored(self):
        with open(os.path.join(self.folder, "stty")) as f:
            settings = f" {f.read()} "
        check(" echo " in settings and " icanon " in settings, "terminal modes restored")
        check(self.flag("cursor_flag") == "1", "cursor visible again")
        check(self.flag("alternate_on") == "0", "back on the main screen")

    def close(self):
        self.tmux("kill-server")
        shutil.rmtree(self.folder, ignore_errors=True)


def test_menu_road(t):
    screen = t.wait_for("Pour Continuer")
    lines = screen.split("\n")
    check(lines[13][29:51] == "ANALYSE D UN ENGRENAGE", "title caption in column 30")
    check(lines[0].startswith("╔═══"), "double frame drawn with box characters")
    t.keys("Space")
    screen = t.wait_for("MENU PRINCIPAL", "─► Analyse", "RETURN")
    lines = screen.split("\n")
    check(lines[11][43:53] == "─► Analyse", "blinking marker on the first item")
    check("Flèches, barre, + , -  et  RETURN" in lines[24], f"key line with its accent: {lines[24]!r}")
    coloured = t.pane(colours=True)
    check("\x1b[5m" in coloured or ";5m" in coloured or ";5;" in coloured, "marker blinks")
    t.keys("Down")
    time.sleep(0.3)
    check(t.settled(time.time() + 5).split("\n")[13][43:65] == "─► Option non possible", "Down moves the mark")
    # The ESC [ forms count too, although the pane is in keypad mode.
    for sequence, item in (("[A", "Analyse"), ("[F", "Quitter"), ("[H", "Analyse"),
                           ("[B", "Option non possible"), ("[4~", "Quitter"),
                           ("[1~", "Analyse")):
        t.send_bytes(b"\x1b" + sequence.encode())
        time.sleep(0.3)
        check(t.marked_item() == item, f"ESC {sequence} puts the mark on {item}")
    t.keys("F10")
    t.wait_for("FIN")
    t.keys("Enter")
    check(t.status() == "0", "exit status 0")
    t.check_restored()


def test_ctrl_c(t):
    t.wait_for("Pour Continuer")
    t.keys("Space")
    t.wait_for("MENU PRINCIPAL")
    t.keys("C-c")
    check(t.status() == "130", "Ctrl-C ends with a shell's status 130")
    t.check_restored()


def program_pid(t):
    """The program that the pane's shell started."""
    shell = t.flag("pane_pid")
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    if f.read().rsplit(")", 1)[1].split()[1] == shell:
                        return int(entry)
            except (FileNotFoundError, ProcessLookupError):
                pass
    raise AssertionError("the program is not running")


def signal_in_dialogue(number):
    """Ctrl-C, SIGTERM or SIGHUP while a dialogue waits give the terminal back."""
    def run(t):
        t.wait_for("Pour Continuer")
        t.keys("Space")
        t.wait_for("MENU PRINCIPAL")
        t.keys("Enter")
        t.wait_for("MENU ANALYSE")
        t.keys("Enter")
        t.wait_for("Z1=")
        if number == signal.SIGINT:
            t.keys("C-c")
        else:
            os.kill(program_pid(t), number)
        check(t.status() == str(128 + number), f"{number.name} ends with status {128 + number}")
        t.check_restored()
    return run


def test_unusable_terminals(t):
    t.wait_for("status=")
    check(t.status() == "0", "the shell went on")
    lines = [line for line in t.pane().split("\n") if line]
    check(lines == ["BEFORE",
                    "telimor : terminal inutilisable : type « bogus-term » inconnu.",
                    "status=1",
                    "telimor : terminal inutilisable : « dumb » ne sait pas placer le curseur.",
                    "status=1"], f"one line each on an untouched terminal: {lines}")
    t.check_restored()


def test():
    if shutil.which("tmux") is None:
        raise AssertionError("tmux is not installed")
    for run, command in ((test_menu_road, "{program}"), (test_ctrl_c, "{program}"),
                         (signal_in_dialogue(signal.SIGINT), "{program}"),
                         (signal_in_dialogue(signal.SIGTERM), "{program}"),
                         (signal_in_dialogue(signal.SIGHUP), "{program}"),
                         (test_unusable_terminals, "echo BEFORE; TERM=bogus-term {program}; "
                          "echo status=$?; TERM=dumb {program}; echo status=$?")):
        terminal = Terminal(command)
        try:
            run(terminal)
        finally:
            terminal.close()


main(test)
