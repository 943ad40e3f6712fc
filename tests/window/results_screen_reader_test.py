#!/usr/bin/python3
"""What a blind teacher hears of the class's results: the real program
under Xvfb with the Orca screen reader, driven by real key presses, as
screen_reader_test.py does for the main window (whose helpers it uses).

The program is started on a lesson and a result file, as a double-click
hands them over; Ctrl+R brings the results window forward, which says how
many results it holds. Shift+Tab reaches the table, and Right moves to the
first adverb's cell: Orca speaks its mark and the pupil's answer. Every
text comes from the program's own code, written by the program named in
BEL_ADVERBS_RESULTS_EXPECTED.

Usage: results_screen_reader_test.py PROGRAM
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import practice_screen_reader_test as practice  # noqa: E402
import screen_reader_test as reader  # noqa: E402


def expected(folder):
    lines = subprocess.run([os.environ["BEL_ADVERBS_RESULTS_EXPECTED"], folder], check=True,
                           capture_output=True, text=True, encoding="utf-8").stdout
    return {kind: fields for kind, *fields in (line.split("\t") for line in lines.splitlines())}


def run(program, folder):
    facts = expected(folder)
    session = reader.Session(folder)
    try:
        session.start()
        env, speech = session.env, session.speech
        import pyatspi

        start = speech.count()
        session.start_program(pyatspi, [program, facts["lesson"][0], facts["result"][0]])
        speech.wait_for(start, [])

        start = speech.count()
        reader.key(env, "ctrl+r")
        # The status line, which Orca names a label.
        practice.wait_matching(speech, start, re.compile("^" + re.escape(facts["status"][0])),
                               "Ctrl+R")

        # From the status line back past the results apart and the misses.
        start = speech.count()
        for _ in range(3):
            reader.key(env, "shift+Tab")
            speech.wait_for(speech.count(), [])
        heard = speech.since(start)
        print(f"Shift+Tab to the table: {heard}")
        if not any(facts["table"][0] in u for u in heard):
            raise reader.Failure(f"Shift+Tab: the table not spoken: {heard}")

        mark, answer = facts["cell"]
        start = speech.count()
        reader.key(env, "Right")
        heard = practice.expect(speech, start, [answer.rstrip(".")], "Right: the first adverb")
        if not any(mark in u for u in heard):
            raise reader.Failure(f"Right: the mark {mark!r} not spoken: {heard}")
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(reader.main(run, __doc__))
