"""A probe's marked steps counted apart by callgrind (bench/step_marks.h):
the probe dumps its counts at each mark, under the step's name."""

import pathlib
import re
import subprocess

BENCH = pathlib.Path(__file__).resolve().parent.parent / "build" / "release" / "bench"


def steps(probe, environment, folder):
    """Each marked step's instructions by its name; the whole run's under
    "total". A name marked twice is summed."""
    out = pathlib.Path(folder) / probe
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                    str(BENCH / probe)], env=environment, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    counts = {"total": 0}
    for dump in pathlib.Path(folder).glob(probe + "*"):
        text = dump.read_text()
        trigger = re.search(r"^desc: Trigger: (?:Client Request: )?(.*)$", text, re.M).group(1)
        count = int(re.search(r"^totals: (\d+)", text, re.M).group(1))
        counts[trigger] = counts.get(trigger, 0) + count
        counts["total"] += count
        dump.unlink()
    return counts
