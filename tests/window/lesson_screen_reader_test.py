#!/usr/bin/python3
"""What a blind teacher and pupil hear of a lesson: the real program under
Xvfb with the Orca screen reader, driven by real key presses, as
screen_reader_test.py does for the main window (whose helpers it uses).

Ctrl+L opens the lesson's dialog: Orca speaks its title and the title field.
Enter with no title says what is missing; Tab from there speaks "Отвори…".
The teacher types a title, tabs to
the adverbs (their first is spoken) and ticks it with Space, tabs on to the mode, chooses
"Проверка" with Right and starts with Enter; asked whether to start the
unsaved lesson, the teacher answers "Да": the test asks the pupil's name,
then its question; the right answer ends it, and the end is spoken. Every
text comes from the program's own code, written by the program named in
BEL_ADVERBS_LESSON_EXPECTED.

Usage: lesson_screen_reader_test.py PROGRAM
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import practice_screen_reader_test as practice  # noqa: E402
import screen_reader_test as reader  # noqa: E402


def expected():
    # Today, which the program writes as the result names it.
    today = time.strftime("%Y %m %d").split()
    lines = subprocess.run([os.environ["BEL_ADVERBS_LESSON_EXPECTED"], *today], check=True,
                           capture_output=True, text=True, encoding="utf-8").stdout
    return dict(line.split("\t", 1) for line in lines.splitlines())


def keys(env, speech, *names):
    """Each key once Orca is quiet after the one before."""
    for name in names:
        reader.key(env, name)
        speech.wait_for(speech.count(), [])


def run(program, folder):
    facts = expected()
    session = reader.Session(folder)
    try:
        session.start()
        env, speech = session.env, session.speech
        import pyatspi

        start = speech.count()
        session.start_program(pyatspi, [program])
        speech.wait_for(start, [reader.OUTPUT_BOX + " read only text"])

        start = speech.count()
        reader.key(env, "ctrl+l")
        practice.expect(speech, start, [facts["dialog"] + " dialog"], "Ctrl+L")
        heard = speech.wait_for(start, [])
        if not any(facts["title"] in u for u in heard):
            raise reader.Failure(f"Ctrl+L: the title field not spoken: {heard}")

        start = speech.count()
        reader.key(env, "Return")
        practice.expect(speech, start, [facts["notitle"]], "Enter without a title")

        # From the message line on round to the title: Отвори…, Запази…,
        # the tick for two variants, Работен лист…, Започни, Заглавие.
        start = speech.count()
        reader.key(env, "Tab")
        heard = speech.wait_for(start, [])
        print(f"Tab to the first button: {heard}")
        if not any(facts["open"] in u for u in heard):
            raise reader.Failure(f"Tab: the button that opens a lesson not spoken: {heard}")
        keys(env, speech, "Tab", "Tab", "Tab", "Tab", "Tab")
        subprocess.run(["xdotool", "type", "--delay", "50", facts["lesson"]], env=env, check=True,
                       stdin=subprocess.DEVNULL)
        speech.wait_for(speech.count(), [])
        start = speech.count()
        reader.key(env, "Tab")
        heard = speech.wait_for(start, [])
        print(f"Tab to the adverbs: {heard}")
        if not any(facts["adverb"] in u for u in heard):
            raise reader.Failure(f"Tab: the first adverb not spoken: {heard}")
        start = speech.count()
        reader.key(env, "space")
        heard = speech.wait_for(start, [])
        print(f"Space: {heard}")
        if not any("checked" in u and "not checked" not in u for u in heard):
            raise reader.Failure(f"Space: the tick not spoken: {heard}")

        # Past the twelve ticking buttons and "нито едно" to the mode.
        start = speech.count()
        keys(env, speech, *["Tab"] * 14)
        practice.wait_matching(speech, start, re.compile("^Упражнение"), "Tab to the mode")
        start = speech.count()
        # The two modes stand side by side.
        reader.key(env, "Right")
        practice.wait_matching(speech, start, re.compile("^Проверка"), "Right in the mode")
        # The task: a test asks words, the sentences greyed beside them.
        start = speech.count()
        reader.key(env, "Tab")
        heard = speech.wait_for(start, [facts["task"] + " panel", facts["words"]])
        print(f"Tab to the task: {heard}")
        if not any(reader.said(u, facts["words"]) for u in heard):
            raise reader.Failure(f"Tab: the task {facts['words']!r} not spoken: {heard}")
        # The tick that takes direction as place too, off.
        start = speech.count()
        reader.key(env, "Tab")
        practice.wait_matching(speech, start, re.compile("^" + re.escape(facts["direction"])),
                               "Tab to the direction tick")

        start = speech.count()
        reader.key(env, "Return")
        practice.expect(speech, start, [facts["unsaved"]], "Enter: the unsaved lesson")
        # From "Не", the default, back to "Да".
        keys(env, speech, "shift+Tab")
        start = speech.count()
        reader.key(env, "space")
        practice.expect(speech, start, [facts["naming"]], "Да: the test begins")

        subprocess.run(["xdotool", "type", "--delay", "50", "Ivan"], env=env, check=True,
                       stdin=subprocess.DEVNULL)
        speech.wait_for(speech.count(), [])
        start = speech.count()
        reader.key(env, "Return")
        practice.expect(speech, start, [facts["question"]], "Enter: the name given")

        # The right answer: in each group Down to its option, Space, then Tab
        # to the next group's first option.
        for group, option in enumerate(int(o) for o in facts["options"].split()):
            if group:
                keys(env, speech, "Tab")
            keys(env, speech, *["Down"] * option, "space")
        start = speech.count()
        reader.key(env, "Return")
        practice.expect(speech, start, [facts["end"]], "Enter: the end")
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(reader.main(run, __doc__))
