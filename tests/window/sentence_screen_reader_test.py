#!/usr/bin/python3
"""What a blind pupil hears of the sentence task: the real program under Xvfb
with the Orca screen reader, driven by real key presses, as
practice_screen_reader_test.py does for the word task (whose helpers it
uses).

F5 opens the practice on words; Shift+Tab goes to the task's choice and
Right chooses "Изречения": Orca must speak the sentence asked. Right moves to
the next word: Orca speaks each word as the focus moves, with its state;
Space picks it and Orca says it is checked. The first question picks a word
that is no adverb and Enter must speak the wrong finding's verdict; the
groups are answered and the next question's adverbs picked, whose finding
must be spoken as right. Which sentence is asked is read from the words'
check boxes in the accessibility tree; every text said comes from the
program's own session, written by the program named in
BEL_ADVERBS_SENTENCE_EXPECTED.

Usage: sentence_screen_reader_test.py PROGRAM
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import practice_screen_reader_test as practice  # noqa: E402
import screen_reader_test as reader  # noqa: E402
from screen_reader_test import Failure  # noqa: E402


def expected():
    """Per the words of a row's first sentence: where its adverbs stand, and
    what a right and a wrong finding say."""
    lines = subprocess.run([os.environ["BEL_ADVERBS_SENTENCE_EXPECTED"]], check=True,
                           capture_output=True, text=True, encoding="utf-8").stdout
    facts = {}
    for line in lines.splitlines():
        kind, _row, words, places, right, wrong = line.split("\t")
        if kind == "sentence":
            facts[tuple(words.split(" | "))] = {
                "adverbs": [int(place) for place in places.split()],
                "right": right, "wrong": wrong}
    return facts


def words_shown(pyatspi, app):
    """The names of the sentence's words: the shown check boxes, in order."""
    found = []

    def visit(obj):
        states = obj.getState()
        if (obj.getRole() == pyatspi.ROLE_CHECK_BOX and states.contains(pyatspi.STATE_SHOWING)):
            found.append(obj.name)
        for child in obj:
            visit(child)

    for frame in app:
        visit(frame)
    return tuple(found)


def sentence_asked(pyatspi, app, facts, step):
    words = reader.wait_until(lambda: words_shown(pyatspi, app) in facts and
                              words_shown(pyatspi, app), f"{step}: a sentence's words")
    print(f"{step}: the sentence {' '.join(words)!r}")
    return words, facts[words]


def quiet_key(env, speech, name):
    reader.key(env, name)
    speech.wait_for(speech.count(), [])


def move_to(env, speech, words, at, to, step):
    """Right from word `at` to word `to`, each word spoken as the focus
    arrives; returns `to`."""
    while at < to:
        at += 1
        start = speech.count()
        reader.key(env, "Right")
        heard = practice.expect(speech, start, [], step)
        if not any(words[at] in utterance for utterance in heard):
            raise Failure(f"{step}: the word {words[at]!r} not spoken: {heard}")
    return at


def pick(env, speech, step):
    start = speech.count()
    reader.key(env, "space")
    heard = speech.wait_for(start, [])
    print(f"{step}: {heard}")
    if not any("checked" in utterance and "not checked" not in utterance for utterance in heard):
        raise Failure(f"{step}: the pick not spoken as checked: {heard}")


def run(program, folder):
    facts = expected()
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
        practice.wait_matching(speech, start, practice.QUESTION, "F5")

        start = speech.count()
        reader.key(env, "shift+Tab")
        heard = speech.wait_for(start, [])
        print(f"Shift+Tab: {heard}")
        if not any("Думи" in utterance for utterance in heard):
            raise Failure(f"Shift+Tab: the task's choice not spoken: {heard}")

        # The sentence task: the question's number, what to find and the
        # sentence, on its first word.
        start = speech.count()
        reader.key(env, "Right")
        words, told = sentence_asked(pyatspi, app, facts, "Right: Изречения")
        sentence = " ".join(words)
        heard = speech.wait_for(start, [])
        print(f"Right: Изречения: {heard}")
        if not any(sentence in utterance for utterance in heard):
            raise Failure(f"Right: the sentence {sentence!r} not spoken: {heard}")
        if not any(words[0] in utterance for utterance in heard):
            raise Failure(f"Right: the first word {words[0]!r} not spoken: {heard}")

        # A word that is no adverb picked: the finding is wrong.
        other = next(index for index in range(len(words)) if index not in told["adverbs"])
        move_to(env, speech, words, 0, other, "Right to a word")
        pick(env, speech, "Space on a word")
        start = speech.count()
        reader.key(env, "Return")
        practice.expect(speech, start, [told["wrong"]], "Enter: a wrong finding")

        # Any answer of each adverb's groups, checked, then the next
        # question.
        for _ in told["adverbs"]:
            quiet_key(env, speech, "space")
            for _ in range(2):
                quiet_key(env, speech, "Tab")
                quiet_key(env, speech, "space")
            quiet_key(env, speech, "Return")
            start = speech.count()
            reader.key(env, "Return")
        reader.wait_until(lambda: any("Въпрос 2 от" in u for u in speech.since(start)),
                          "Enter: the second question")
        speech.wait_for(start, [])
        words, told = sentence_asked(pyatspi, app, facts, "Enter: the next question")

        # Its adverbs picked: the finding is right.
        at = 0
        for adverb in told["adverbs"]:
            at = move_to(env, speech, words, at, adverb, "Right to an adverb")
            pick(env, speech, "Space on an adverb")
        start = speech.count()
        reader.key(env, "Return")
        practice.expect(speech, start, [told["right"]], "Enter: a right finding")
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(reader.main(run, __doc__))
