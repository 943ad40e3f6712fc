#!/usr/bin/python3
"""What a blind pupil hears in the practice: the real program under Xvfb with
the Orca screen reader, driven by real key presses, as screen_reader_test.py
does for the main window (whose helpers it uses).

F5 opens the practice: Orca must speak its title, then the progress and the
adverb. Moving among the options and groups speaks them; a check with a group empty
speaks which group; a check speaks the verdict and the right report, read
off the feedback box; the next question speaks its progress and adverb. The
first answer is wrong for every adverb; the second is the right one, taken
from the lexicon's table, and must be spoken as right.

Usage: practice_screen_reader_test.py PROGRAM
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_reader_test as reader  # noqa: E402
from screen_reader_test import Failure  # noqa: E402

TITLE = "Упражнение: видове наречия"
QUESTION = re.compile(r"Въпрос (\d+) от (\d+)\. (.+?)\.?$")
LEXICON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lexicon",
                       "lexicon.cpp")


def right_options():
    """Each adverb's right option in the three groups, read off the
    lexicon's own table: the kind and meaning codes, and the proximity code
    0 or 1, any other being the third option, "нито едното"."""
    with open(LEXICON, encoding="utf-8") as table:
        rows = re.findall(r'\{"([^"]+)",\s*(\d+),\s*(\d+),\s*(\d+)\}', table.read())
    return {adverb: (int(kind), int(meaning), min(int(proximity), 2))
            for adverb, kind, meaning, proximity in rows}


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


def practice_frame(app):
    return [frame for frame in app if frame.name == TITLE][0]


def feedback_text(pyatspi, frame):
    def texts(obj):
        if obj.getRole() == pyatspi.ROLE_TEXT:
            yield obj
        for child in obj:
            yield from texts(child)
    box = next(texts(frame)).queryText()
    return box.getText(0, box.characterCount)


def as_spoken(text):
    """The box's lines as one utterance, a full stop after each."""
    lines = [line if line.endswith(".") else line + "."
             for line in text.split("\n") if line.strip()]
    return " ".join(lines)


def run(program, folder):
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
        expect(speech, start, [TITLE], "F5")
        question = wait_matching(speech, start, QUESTION, "F5")
        print(f"F5: the question {question!r}")
        number, count, adverb = QUESTION.search(question).groups()
        if (number, count) != ("1", "10"):
            raise Failure(f"F5: the first question is {question!r}")
        frame = practice_frame(app)

        start = speech.count()
        reader.key(env, "Down")
        expect(speech, start, ["въпросително"], "Down in Вид")
        reader.key(env, "space")
        speech.wait_for(speech.count(), [])

        start = speech.count()
        reader.key(env, "Return")
        missing = "Изберете отговор в групите „Значение“ и „Близост или отдалеченост“."
        expect(speech, start, [missing], "Enter with two groups empty")

        # The refusal left the focus on "време", the first option of
        # "Значение"; Tab goes on to the next group.
        reader.key(env, "space")
        speech.wait_for(speech.count(), [])
        start = speech.count()
        reader.key(env, "Tab")
        expect(speech, start, ["Близост или отдалеченост panel", "близост"], "Tab")
        reader.key(env, "space")
        speech.wait_for(speech.count(), [])

        start = speech.count()
        reader.key(env, "Return")
        verdict = as_spoken(feedback_text(pyatspi, frame))
        if not verdict.startswith(("Вярно. Наречие: " + adverb + ".",
                                   "Невярно. Наречие: " + adverb + ".")):
            raise Failure(f"Enter: the box reads {verdict!r}")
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
        right = right_options()[adverb]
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
        verdict = as_spoken(feedback_text(pyatspi, frame))
        if not verdict.startswith("Вярно. Наречие: " + adverb + "."):
            raise Failure(f"Enter on the right answer {right}: the box reads {verdict!r}")
        expect(speech, start, ["Следващ въпрос push button", verdict], "Enter: a right answer")

        start = speech.count()
        reader.key(env, "Escape")
        expect(speech, start, [reader.OUTPUT_BOX + " read only text"], "Escape")
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(reader.main(run, __doc__))
