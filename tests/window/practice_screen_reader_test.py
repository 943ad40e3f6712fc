#!/usr/bin/python3
"""What a blind pupil hears in the practice: the real program under Xvfb with
the Orca screen reader, driven by real key presses, as screen_reader_test.py
does for the main window (whose helpers it uses).

F5 opens the practice: Orca must speak its title, then the progress and the
adverb. Moving among the options and groups speaks them; a check with a group empty
speaks which group; a check speaks the verdict and the right report; the
next question speaks its progress and adverb. The first answer is wrong for
every adverb; the second is the right one, and must be spoken as right.
Esc in the middle of the round asks before leaving, "Не" first; "Да" goes
back to the main window. Every text the practice says comes from the
program's own session, written by the program named in
BEL_ADVERBS_PRACTICE_EXPECTED.

Usage: practice_screen_reader_test.py PROGRAM
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader_test as reader  # noqa: E402
from screen_reader_test import Failure  # noqa: E402

QUESTION = re.compile(r"Въпрос (\d+) от (\d+)\. (.+?)\.?$")


def expected():
    """What the practice says, as its own session writes it: the title, the
    refusal of a check with only the kind chosen, the question before
    leaving with its two answers, and per adverb its right options and
    what a right and a wrong check say."""
    lines = subprocess.run([os.environ["BEL_ADVERBS_PRACTICE_EXPECTED"]], check=True,
                           capture_output=True, text=True, encoding="utf-8").stdout
    facts = {"rows": {}}
    for line in lines.splitlines():
        kind, *fields = line.split("\t")
        if kind == "row":
            adverb, options, right, wrong = fields
            facts["rows"][adverb] = {"options": [int(o) for o in options.split()],
                                     "right": right, "wrong": wrong}
        else:
            facts[kind] = fields
    return facts


def wait_matching(speech, start, pattern, step):
    """The first utterance after start that matches, once Orca is quiet."""
    deadline = time.monotonic() + reader.WAIT
    while time.monotonic() < deadline:
        found = [u for u in speech.since(start) if pattern.search(u.strip())]
        if found:
            speech.wait_for(start, [])
            return found[0].strip()
        time.sleep(0.05)
    raise Failure(f"{step}: nothing like {pattern.pattern!r} spoken: {speech.since(start)}")


def expect(speech, start, wanted, step):
    # Orca's full stop at the end is where it pauses, not a word.
    wanted = [words.rstrip(".") for words in wanted]
    heard = speech.wait_for(start, wanted)
    print(f"{step}: {heard}")
    for words in wanted:
        if not any(reader.said(u, words) for u in heard):
            raise Failure(f"{step}: {words!r} not spoken: {heard}")
    return heard


def run(program, folder):
    facts = expected()
    title = facts["title"][0]
    session = reader.Session(folder)
    try:
        session.start()
        env, speech = session.env, session.speech
        import pyatspi

        start = speech.count()
        app = session.start_program(pyatspi, [program])
        speech.wait_for(start, [reader.OUTPUT_BOX + " read only text"])

        start = speech.count()
        reader.key(env, "F5")
        expect(speech, start, [title], "F5")
        question = wait_matching(speech, start, QUESTION, "F5")
        print(f"F5: the question {question!r}")
        number, count, adverb = QUESTION.search(question).groups()
        if (number, count) != ("1", "10"):
            raise Failure(f"F5: the first question is {question!r}")

        start = speech.count()
        reader.key(env, "Down")
        expect(speech, start, ["въпросително"], "Down in Вид")
        reader.key(env, "space")
        speech.wait_for(speech.count(), [])

        start = speech.count()
        reader.key(env, "Return")
        expect(speech, start, facts["missing"], "Enter with two groups empty")

        # The refusal left the focus on "време", the first option of
        # "Значение"; Tab goes on to the next group.
        reader.key(env, "space")
        speech.wait_for(speech.count(), [])
        start = speech.count()
        reader.key(env, "Tab")
        expect(speech, start, ["Близост или отдалеченост panel", "близост"], "Tab")
        reader.key(env, "space")
        speech.wait_for(speech.count(), [])

        # "въпросително", "време", "близост" is right for no adverb, but it
        # is the session that says so.
        start = speech.count()
        reader.key(env, "Return")
        told = facts["rows"][adverb]
        verdict = told["right"] if told["options"] == [1, 0, 0] else told["wrong"]
        expect(speech, start, ["Следващ въпрос push button", verdict], "Enter: the check")

        start = speech.count()
        reader.key(env, "Return")
        question = wait_matching(speech, start, QUESTION, "Enter: the next question")
        print(f"Enter: the next question {question!r}")
        number, _, adverb = QUESTION.search(question).groups()
        if number != "2":
            raise Failure(f"Enter: the next question is {question!r}")

        # The right answer: in each group Down to its option, Space, then Tab
        # to the next group's first option.
        right = facts["rows"][adverb]["options"]
        for group, option in enumerate(right):
            if group:
                reader.key(env, "Tab")
                speech.wait_for(speech.count(), [])
            for _ in range(option):
                reader.key(env, "Down")
                speech.wait_for(speech.count(), [])
            reader.key(env, "space")
            speech.wait_for(speech.count(), [])
        start = speech.count()
        reader.key(env, "Return")
        expect(speech, start, ["Следващ въпрос push button", facts["rows"][adverb]["right"]],
               "Enter: a right answer")

        # Two answers in: Esc asks, with "Не" focused; Tab to "Да" and Space
        # go back to the main window.
        question, yes, no = facts["leave"]
        start = speech.count()
        reader.key(env, "Escape")
        expect(speech, start, [question, no + " push button"], "Escape")
        start = speech.count()
        reader.key(env, "shift+Tab")
        expect(speech, start, [yes + " push button"], "Shift+Tab in the question")
        start = speech.count()
        reader.key(env, "space")
        expect(speech, start, [reader.OUTPUT_BOX + " read only text"], "Да")
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(reader.main(run, __doc__))
