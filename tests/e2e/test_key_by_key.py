"""A driver that sends each key only after the screen of the previous one arrived."""
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from e2e import check, main

DOWN, UP, ESC = "\x1b[B", "\x1b[A", "\x1b"


class Session:
    """telimor on two pipes, read one screen at a time."""

    def __init__(self):
        data = os.path.join(sys.argv[2], "telimor")
        self.folder = tempfile.mkdtemp(prefix="e2e_")
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), self.folder)
        self.process = subprocess.Popen([os.path.abspath(sys.argv[1])], cwd=self.folder,
                                        env={"PATH": self.folder, "LANG": "C.UTF-8"},
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.output = b""
        self.ended = False

    def _read(self, timeout):
        """Waits up to timeout seconds for more output; False when none came."""
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        if not ready:
            return False
        chunk = os.read(self.process.stdout.fileno(), 65536)
        if not chunk:
            self.ended = True
            return False
        self.output += chunk
        return True

    def screen(self, timeout=5):
        """The next screen of the log, as 25 rows."""
        deadline = time.time() + timeout
        while b"\f\n" not in self.output:
            left = deadline - time.time()
            if left <= 0 or (not self._read(left) and self.ended):
                raise AssertionError(f"no screen within {timeout} s (output ended: {self.ended})")
        page, self.output = self.output.split(b"\f\n", 1)
        rows = page.decode("utf-8").split("\n")
        check(len(rows) == 26 and rows[-1] == "", "a screen has 25 rows")
        return rows[:25]

    def nothing_more(self, seconds=0.5):
        """True when the program shows no new screen within the time."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            self._read(deadline - time.time())
        return b"\f\n" not in self.output

    def send(self, keys):
        self.process.stdin.write(keys.encode("utf-8"))
        self.process.stdin.flush()

    def key(self, keys):
        """Sends keys, then waits for the screen they lead to."""
        self.send(keys)
        return self.screen()

    def finish(self):
        self.process.stdin.close()
        while not self.ended:
            self._read(5)
        status = self.process.wait(timeout=10)
        stderr = self.process.stderr.read().decode("utf-8", "replace")
        shutil.rmtree(self.folder, ignore_errors=True)
        return status, stderr

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def marked(screen):
    """The menu item the marker stands on."""
    for row in screen:
        if "─►" in row:
            return row.split("─►")[1].strip(" ║")
    raise AssertionError("no marker on the screen")


def last_prompt(screen):
    """The last non-blank line inside the dialogue frame."""
    rows = [row.strip(" ║") for row in screen[1:-1]]
    return [row for row in rows if row][-1]


def test():
    s = Session()
    try:
        check("Pour Continuer" in "".join(s.screen()), "title screen first")
        check(marked(s.key(" ")) == "Analyse", "main menu after the space bar")

        # A lone Escape stays an Escape: "[B" sent later is two ignored keys, not Down.
        s.send(ESC)
        time.sleep(1)
        s.send("[B")
        check(s.nothing_more(), "Escape then [B sent later moved the mark")
        check(marked(s.key(DOWN)) == "Option non possible", "Down moves the mark by one")
        check(marked(s.key(UP)) == "Analyse", "Up moves it back")

        # A lone CR and a lone LF are each an Enter at once.
        check("MENU ANALYSE" in "".join(s.key("\r")), "CR alone chooses Analyse")
        screen = s.key("\n")
        check(last_prompt(screen) == "Nombre de dents du pignon : Z1= ( 20):", "LF alone is Enter")

        # Forty digits wrap the Z1 line; Backspace takes them all back off the screen.
        screen = s.key("1234567890" * 4 + "\x7f" * 40 + "20\r")
        check(screen[4].strip(" ║") == "Nombre de dents du pignon : Z1= ( 20): 20",
              f"Z1 row after the erased digits: {screen[4]!r}")
        check(screen[5].strip(" ║") == "Nombre de dents de la roue : Z2= ( 50):",
              f"the wrapped row is clean: {screen[5]!r}")

        check(last_prompt(s.key("\r")) == "Rapport de réduction: u= (2.50000):", "Z2 kept")
        check(last_prompt(s.key("\n")) == "Module réel en mm :  (3.0000):", "u kept")
        # CR LF sent together is one Enter.
        check(last_prompt(s.key("\r\n")) == "Angle de pression réel en degré : (20.0000):",
              "mno kept")
        check(s.nothing_more(), "CR LF sent together counted as two Enters")
        check(last_prompt(s.key("\r")) == "Angle d'inclinaison en degré : (0.0000):", "alpha")
        check("Entraxe à atteindre" in "".join(s.key("\r")), "beta kept")
        check(any("TELIMOR propose x1=0.438" in row for row in s.key("106\r")), "proposal")
        check(last_prompt(s.key("\r")) == "Déports en mm : x1= (0.438):", "after the proposal")
        for keys in ("\r", "\r", "\r", "\r"):  # x1, x2, K, N1 kept
            screen = s.key(keys)
        check("Confirmation (Oui,Non):" in last_prompt(screen), "confirmation asked")
        s.key("o\r")
        check("MENU ANALYSE" in "".join(s.key("0")), "back in the analysis menu")
        check("MENU PRINCIPAL" in "".join(s.key("0")), "back in the main menu")
        check(any("FIN" in row for row in s.key("0")), "end screen")
        s.send("\r")
        status, stderr = s.finish()
        check(status == 0, f"exit status {status}: {stderr}")
    finally:
        s.kill()


main(test)
