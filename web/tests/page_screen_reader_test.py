#!/usr/bin/python3
"""What a blind pupil hears of the page's sentence task: the built page in
Debian's chromium (not headless) under Xvfb, with the Orca screen reader,
driven by real key presses, as the desktop's screen reader tests do (whose
helpers it uses).

The page opens on a sentence lesson from its link: Orca must speak the
question with its sentence. Right and Left move through the words, in
Orca's focus mode: Orca speaks each word as the focus arrives, with its
pressed state; Space on each adverb must be spoken as pressed, and Enter
must speak the finding's verdict. The lesson,
its sentence and the verdict come from the program's own session, written
by BEL_ADVERBS_EXPECTED; the page is BEL_ADVERBS_WEB_PAGE.

Usage: page_screen_reader_test.py CHROMIUM
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "window"))
import screen_reader_test as reader  # noqa: E402
from screen_reader_test import Failure  # noqa: E402

# How long a word's or the verdict's speech may take to arrive on a busy
# machine: Orca runs behind the browser.
SPOKEN_WAIT = 20.0


def expected_json(*arguments):
    made = subprocess.run([os.environ["BEL_ADVERBS_EXPECTED"], *arguments], check=True,
                          capture_output=True, text=True, encoding="utf-8")
    return json.loads(made.stdout)


def browser_command(chromium, profile, address):
    # A fresh profile, the accessibility tree always built for Orca, and
    # nothing fetched: the page is one file on disk.
    return [chromium, f"--user-data-dir={profile}", "--force-renderer-accessibility",
            "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-default-apps",
            "--disable-extensions", "--no-pings", "--password-store=basic",
            "--proxy-server=127.0.0.1:9", "--proxy-bypass-list=<-loopback>",
            "--disable-features=Translate,TranslateUI,MediaRouter,OptimizationHints",
            "--window-position=0,0", "--window-size=1024,768",
            *(["--no-sandbox"] if os.getuid() == 0 else []), address]


def heard_after(speech, start, wanted, step):
    """Waits until an utterance holding each of wanted arrives after start,
    then for Orca to fall quiet; returns what it said."""
    def holds(text):
        return any(text in utterance for utterance in speech.since(start))

    try:
        reader.wait_until(lambda: all(holds(text) for text in wanted), step, SPOKEN_WAIT)
    except Failure:
        raise Failure(f"{step}: not all of {wanted} spoken: {speech.since(start)}") from None
    heard = speech.wait_for(speech.count(), [])
    heard = speech.since(start)
    print(f"{step}: {heard}")
    return heard


def word_spoken(heard, word, pressed):
    """The word's utterance with its pressed state: Orca names an ARIA
    toggle button's state as pressed or not pressed."""
    state = "pressed" if pressed else "not pressed"
    return any(word in utterance and utterance.rstrip(". ").endswith(state) for utterance in heard)


def focus_mode(env, speech):
    """Orca reads a page in browse mode, where the arrow keys move its own
    caret, and goes back to it as the focus moves to another word: the
    pupil turns focus mode on (Insert+A), and the keys reach the words."""
    modes = [u for u in speech.since(0) if u in ("Focus mode", "Browse mode")]
    if modes and modes[-1] == "Focus mode":
        return
    start = speech.count()
    reader.key(env, "Insert+a")
    heard_after(speech, start, ["Focus mode"], "Insert+A")


def run(chromium, folder):
    lesson = expected_json("lesson", os.path.join(folder, "lesson.bel-lesson"), "sentences")
    screens = expected_json("lesson-session", lesson["link"], "", "keys:right", "go")
    asked, picked, checked = screens
    words = asked["words"]
    adverbs = [index for index, sign in enumerate(checked["wordSigns"]) if sign == "✓"]
    # What the page announces: the question with its sentence, then the
    # finding's verdict (its words, without the sign) and what comes next.
    question = asked["announcement"].rstrip(".")
    verdict = checked["findingVerdict"].removeprefix("✓ ").removeprefix("✗ ")
    told = checked["announcement"].rstrip(".")
    if (asked["phase"] != "finding" or not adverbs or " ".join(words) not in asked["announcement"]
            or not verdict or not told.startswith(verdict)):
        raise Failure(f"the lesson does not start on a sentence to find: {screens}")
    page = pathlib.Path(os.environ["BEL_ADVERBS_WEB_PAGE"]).as_uri() + "#lesson=" + lesson["link"]

    session = reader.Session(folder)
    try:
        session.start()
        env, speech = session.env, session.speech
        import pyatspi

        start = speech.count()
        profile = os.path.join(folder, "profile")
        session.start_program(pyatspi, browser_command(chromium, profile, page))
        # The lesson opens on the question and its sentence. Its first word
        # has the focus, but Orca may take that in before the page itself and
        # say nothing of it: the words are heard as the arrows move.
        heard = heard_after(speech, start, [question], "the page opened")
        if not any(reader.said(utterance, question) for utterance in heard):
            raise Failure(f"the question {question!r} not spoken: {heard}")

        def move(key, to):
            """An arrow to word `to`, which Orca must speak, not pressed."""
            focus_mode(env, speech)
            start = speech.count()
            reader.key(env, key)
            heard = heard_after(speech, start, [words[to]], f"{key} to {words[to]!r}")
            if not word_spoken(heard, words[to], False):
                raise Failure(f"{key}: {words[to]!r} not spoken with its state: {heard}")
            return to

        at = move("Left", move("Right", 1) - 1)
        for adverb in adverbs:
            while at < adverb:
                at = move("Right", at + 1)
            start = speech.count()
            reader.key(env, "space")
            heard = heard_after(speech, start, ["pressed"], f"Space on {words[at]!r}")
            # The session's own state after the picks: each adverb picked.
            if not picked["picked"][at] or not any("pressed" in utterance
                                                   and "not pressed" not in utterance
                                                   for utterance in heard):
                raise Failure(f"Space: {words[at]!r} not spoken as pressed: {heard}")

        start = speech.count()
        reader.key(env, "Return")
        heard = heard_after(speech, start, [told], "Enter: the finding")
        if not any(reader.said(utterance, told) for utterance in heard):
            raise Failure(f"Enter: the finding {told!r} not spoken: {heard}")
    finally:
        session.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    chromium = sys.argv[1]
    page = os.environ.get("BEL_ADVERBS_WEB_PAGE", "")
    missing = [what for what, there in (("chromium", os.access(chromium, os.X_OK)),
                                        ("the built page, which web_page_test builds",
                                         os.path.isfile(page)))
               if not there]
    if missing:
        print("SKIP: missing " + " and ".join(missing))
        return reader.SKIPPED
    sys.argv[1] = chromium
    return reader.main(lambda _program, folder: run(chromium, folder), __doc__)


if __name__ == "__main__":
    sys.exit(main())
