#!/usr/bin/python3
"""What a blind pupil hears: the real program under Xvfb with the Orca screen
reader, driven by real key presses.

Each move in the adverb list must be spoken as the adverb and then its kind
and meaning, once each; coming back to the list must speak the selected
adverb. Orca's debug log (every "SPEECH OUTPUT") is what is checked. The
accessibility tree is checked too: a frame named by the caption, the shown
controls with their names and roles, and nothing that is not on screen.

Usage: screen_reader_test.py PROGRAM

Everything it needs (X server, D-Bus session bus, accessibility bus, speech
server, Orca, the program) it starts itself, each in a process group of its
own, and ends by that id. HOME and the XDG folders point into a temporary
folder. SCREEN_READER_TEST_DISPLAY picks the display number; otherwise the
X server takes a free one.
"""

import os
import pty
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

CAPTION_TOPIC = "БЕЛ - наречие, вид на назовавания признак"
TITLE = "БЕЛ - наречие, видове"
OUTPUT_BOX = "Вид на наречието"
ADVERB_LIST = "Наречия"

# Moves from the list's first focus, with what each must be spoken as. The
# first Down selects the first row, the one already current: Qt itself tells
# screen readers nothing of it.
MOVES = [
    ("Down", "всякак", "обобщително, за начин"),
    ("End", "тук(а)", "показателно, за място и за близост"),
    ("Up", "толкова", "показателно, за количество"),
    ("Up", "тогава", "показателно, за време и за отдалеченост"),
    ("Home", "всякак", "обобщително, за начин"),
    ("Down", "всякога", "обобщително, за време"),
]
LAST_ADVERB = MOVES[-1][1]

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'")
WAIT = 10.0  # seconds to wait for one thing to happen
START_WAIT = 40.0  # seconds for Orca or the program to start on a busy machine
SETTLE = 0.7  # seconds of quiet that show nothing more is coming


class Failure(Exception):
    pass


class Processes:
    """The processes the test started, each the leader of its own group."""

    def __init__(self, env, folder):
        self.env = env
        self.folder = folder
        self.started = []

    def start(self, name, command, **options):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(command, env=options.pop("env", self.env),
                                   stdin=subprocess.DEVNULL,
                                   stdout=options.pop("stdout", log), stderr=log,
                                   start_new_session=True, **options)
        self.started.append((name, process))
        return process

    def stop_all(self):
        for name, process in reversed(self.started):
            stop_group(process)


def stop_group(process):
    """Ends a started process and whatever it spawned in its group."""
    for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 2.0)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            continue
        # The leader is gone; anything it left in its group goes too.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        return


class SpeechLog:
    """Orca's debug log, read as it is written. Orca writes it through a
    terminal so that every line arrives at once instead of in blocks."""

    def __init__(self, folder):
        self.master, slave = pty.openpty()
        self.path = os.ttyname(slave)
        self.slave = slave
        self.copy = open(os.path.join(folder, "orca-debug.log"), "w", encoding="utf-8")
        self.spoken = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                line = raw.decode("utf-8", "replace").rstrip("\r")
                self.copy.write(line + "\n")
                self.copy.flush()
                match = SPEECH.search(line)
                if match:
                    with self.lock:
                        self.spoken.append(match.group(1))

    def count(self):
        with self.lock:
            return len(self.spoken)

    def since(self, start):
        with self.lock:
            return self.spoken[start:]

    def wait_for(self, start, wanted):
        """Waits until every utterance in wanted was spoken after start, then
        until Orca stays quiet; returns what was spoken."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            if all(any(said(u, w) for u in self.since(start)) for w in wanted):
                break
            time.sleep(0.05)
        heard = self.count()
        while True:
            time.sleep(SETTLE)
            if self.count() == heard:
                return self.since(start)
            heard = self.count()


def said(utterance, words):
    # Orca closes an utterance with a full stop where it pauses.
    return utterance.strip().rstrip(".").strip() == words


def expect_spoken_once_in_order(heard, wanted, step):
    positions = []
    for words in wanted:
        found = [i for i, u in enumerate(heard) if said(u, words)]
        if len(found) != 1:
            raise Failure(f"{step}: {words!r} spoken {len(found)} times, not once: {heard}")
        positions.append(found[0])
    if positions != sorted(positions):
        raise Failure(f"{step}: spoken out of order {wanted}: {heard}")


def wait_until(condition, what, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure("gave up waiting for " + what)


def start_x_server(processes, folder):
    wanted = os.environ.get("SCREEN_READER_TEST_DISPLAY")
    screen = ["-screen", "0", "1024x768x24", "-nolisten", "tcp"]
    if wanted:
        processes.start("xvfb", ["Xvfb", ":" + wanted] + screen)
        display = ":" + wanted
        lock = f"/tmp/.X11-unix/X{wanted}"
        wait_until(lambda: os.path.exists(lock), "the X server")
        return display
    read_end, write_end = os.pipe()
    processes.start("xvfb", ["Xvfb", "-displayfd", str(write_end)] + screen,
                    pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        number = reader.readline().strip()
    if not number:
        raise Failure("the X server did not start")
    return ":" + number


def start_session_bus(processes):
    read_end, write_end = os.pipe()
    processes.start("dbus", ["dbus-daemon", "--session", "--nofork",
                             f"--print-address={write_end}"], pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        address = reader.readline().strip()
    if not address:
        raise Failure("the D-Bus session bus did not start")
    return address


def private_environment(folder):
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("XDG_", "DBUS_", "AT_SPI", "QT_", "WAYLAND"))}
    home = os.path.join(folder, "home")
    env.update(HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_STATE_HOME=os.path.join(home, ".local", "state"),
               XDG_RUNTIME_DIR=os.path.join(folder, "runtime"),
               GSETTINGS_BACKEND="memory",
               LANG="C.UTF-8")
    for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                "XDG_RUNTIME_DIR"):
        os.makedirs(env[key], mode=0o700, exist_ok=True)
    return env


def find_program(pyatspi, program_pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is None or app.get_process_id() != program_pid:
                continue
            if app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def check_tree(pyatspi, app, caption):
    """The window is a frame named by its caption; it holds the title label,
    the output box and the adverb list, each named, and nothing else; every
    object that is not a list row scrolled out of view is on screen."""
    frames = list(app)
    if len(frames) != 1 or frames[0].getRole() != pyatspi.ROLE_FRAME:
        raise Failure(f"the application holds {[f.getRoleName() for f in frames]}, not one frame")
    frame = frames[0]
    if frame.name != caption:
        raise Failure(f"the frame is named {frame.name!r}, not {caption!r}")
    controls = sorted((child.getRoleName(), child.name) for child in frame)
    wanted = sorted([("label", TITLE), ("text", OUTPUT_BOX), ("list", ADVERB_LIST)])
    if controls != wanted:
        raise Failure(f"the frame holds {controls}, not {wanted}")

    def extents(obj):
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def inside(inner, outer):
        x, y, w, h = inner
        ox, oy, ow, oh = outer
        return w > 0 and h > 0 and ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh

    frame_box = extents(frame)

    def visit(obj, parent):
        states = obj.getState()
        shown = states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
        scrolled_away = (parent is not None and parent.getRole() == pyatspi.ROLE_LIST
                         and obj.getRole() == pyatspi.ROLE_LIST_ITEM)
        if not shown and not scrolled_away:
            raise Failure(f"{obj.getRoleName()} {obj.name!r} is in the tree but not shown")
        if shown and not inside(extents(obj), frame_box):
            raise Failure(f"{obj.getRoleName()} {obj.name!r} at {extents(obj)} "
                          f"claims to be shown outside the window {frame_box}")
        for child in obj:
            visit(child, obj)

    visit(frame, None)
    adverbs = [child for child in frame if child.getRole() == pyatspi.ROLE_LIST][0]
    if adverbs.childCount != 37:
        raise Failure(f"the adverb list has {adverbs.childCount} rows, not 37")
    return frame


def box_text(pyatspi, frame):
    box = [child for child in frame if child.getRole() == pyatspi.ROLE_TEXT][0]
    text = box.queryText()
    return text.getText(0, text.characterCount)


def x_window_of(env, pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True)
    return found.stdout.split()[0] if found.stdout.split() else None


def key(env, name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=env, check=True,
                   stdin=subprocess.DEVNULL)


class Session:
    """The X server, the buses, the speech server and Orca, started; the
    program started in it with its window given the keyboard."""

    def __init__(self, folder):
        self.folder = folder
        self.env = private_environment(folder)
        self.processes = Processes(self.env, folder)
        self.speech = None

    def start(self):
        env, processes = self.env, self.processes
        env["DISPLAY"] = start_x_server(processes, self.folder)
        env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes)
        processes.start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        processes.start("speech-dispatcher", ["speech-dispatcher", "--run-single",
                                              "--timeout", "0"])
        self.speech = SpeechLog(self.folder)
        processes.start("orca", ["orca", "--debug-file", self.speech.path])
        wait_until(lambda: any(said(u, "Screen reader on") for u in self.speech.since(0)),
                   "Orca to start", START_WAIT)
        # The test itself reads the tree over the same buses.
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})

    def start_program(self, pyatspi, command):
        """Returns the program's accessible application."""
        # Under the sanitizers, X's keyboard library hands strndup a string
        # that is not closed by a zero, within the length it gives; the strict
        # string check would stop the program there, before it opens.
        program_env = dict(self.env)
        if "ASAN_OPTIONS" in program_env:
            program_env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        window = self.processes.start("program", command, env=program_env)
        app = wait_until(lambda: find_program(pyatspi, window.pid), "the program's window",
                         START_WAIT)
        # No window manager runs: the window is given the keyboard by hand.
        window_id = wait_until(lambda: x_window_of(self.env, window.pid), "the program's X window")
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], env=self.env, check=True,
                       stdin=subprocess.DEVNULL)
        return app

    def stop(self):
        self.processes.stop_all()
        if self.speech:
            os.close(self.speech.slave)


def run(program, folder):
    session = Session(folder)
    try:
        session.start()
        env, speech = session.env, session.speech
        import pyatspi

        start = speech.count()
        app = session.start_program(pyatspi, [program])
        caption = [child for child in app][0].name
        if not caption.endswith(CAPTION_TOPIC):
            raise Failure(f"the window's caption {caption!r} does not end in the topic")
        # The window opens with the focus on the output box.
        speech.wait_for(start, [OUTPUT_BOX + " read only text"])
        frame = [child for child in app][0]

        start = speech.count()
        key(env, "Tab")
        speech.wait_for(start, [ADVERB_LIST])

        for move, adverb, kind_and_meaning in MOVES:
            start = speech.count()
            key(env, move)
            heard = speech.wait_for(start, [adverb, kind_and_meaning])
            print(f"{move}: {heard}")
            expect_spoken_once_in_order(heard, [adverb, kind_and_meaning], move)
            report = box_text(pyatspi, frame)
            if not report.startswith(f"Наречие: {adverb}\n"):
                raise Failure(f"{move}: the output box reads {report!r}")

        for way_back in (["Tab", "shift+Tab"], ["Tab", "Tab"]):
            key(env, way_back[0])
            speech.wait_for(speech.count(), [OUTPUT_BOX + " read only text"])
            start = speech.count()
            key(env, way_back[1])
            heard = speech.wait_for(start, [ADVERB_LIST, LAST_ADVERB])
            print(f"back with {way_back[1]}: {heard}")
            expect_spoken_once_in_order(heard, [ADVERB_LIST, LAST_ADVERB], way_back[1])
        check_tree(pyatspi, app, caption)
    finally:
        session.stop()


# ctest counts this status as skipped (SKIP_RETURN_CODE).
SKIPPED = 77


def running_screen_reader():
    """The process id of a screen reader this user already runs, if any:
    Orca allows one per user, and the test's own would not start."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            if os.stat(f"/proc/{entry}").st_uid != os.getuid():
                continue
            with open(f"/proc/{entry}/cmdline", "rb") as command:
                words = command.read().split(b"\0")
        except OSError:
            continue
        if any(os.path.basename(word) == b"orca" for word in words[:2]):
            return int(entry)
    return None


def main(run=run, doc=__doc__):
    if len(sys.argv) != 2:
        print(doc, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    reader = running_screen_reader()
    if reader:
        print(f"SKIP: a screen reader already runs for this user (Orca, process {reader})")
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="screen-reader-test-") as folder:
        failure = None
        try:
            run(program, folder)
        except Failure as caught:
            failure = caught
        log = os.path.join(folder, "orca-debug.log")
        if os.path.exists(log):
            with open(log, encoding="utf-8") as lines:
                spoken = [line.rstrip() for line in lines if "SPEECH OUTPUT" in line]
            print("Orca spoke:", *spoken, sep="\n  ")
        if failure:
            program_log = os.path.join(folder, "program.log")
            if os.path.exists(program_log):
                with open(program_log, encoding="utf-8", errors="replace") as lines:
                    print("The program wrote:", *lines.read().splitlines()[-30:], sep="\n  ")
    if failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
