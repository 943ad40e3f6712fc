#!/usr/bin/env python3
"""scripts/package-windows, run where a prerequisite is missing: one line
naming it and what supplies it, a non-zero exit, and no zip or MSI; where
no Qt for Windows is named and none lies beside the project, it has
scripts/windows/build-qt make one.
The script runs from a copy of the project with its package step and the
Qt build stubbed, on a PATH of stand-ins, so nothing is installed or built.
  package_windows_prerequisites.py PROJECT_ROOT"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

from package_windows_copy import project_copy, report, stand_in

TOOLS = ["x86_64-w64-mingw32-g++-posix", "wixl", "msibuild", "zip", "unzip", "Xvfb"]
SYSTEM_TOOLS = ["bash", "env", "dirname", "ls", "tail", "mktemp", "rm"]

MINGW = "package-windows: MinGW-w64 is missing: install the Debian package g++-mingw-w64-x86-64-posix"
WINE = "package-windows: Wine is missing: install the Debian package wine64, or set BEL_ADVERBS_WINE to its wine64"
NO_QT = "/nonexistent/qt6.4.2-mingw-w64.tar.xz"
QT = (f"package-windows: Qt for Windows is missing: BEL_ADVERBS_QT_WINDOWS names {NO_QT}, which is not there: "
      "name a qt6-mingw folder or its .tar.xz archive, or unset it to have scripts/windows/build-qt make one")
# What the run says once past the prerequisites, with the Qt build stubbed.
GOES_ON = ("package-windows: no signing certificate", "package-windows: building Qt for Windows failed")
WIXL = "package-windows: wixl is missing: install the Debian package wixl"
NAMED = tuple(f"package-windows: {thing} is missing: " for thing in ("MinGW-w64", "Wine", "Qt for Windows", "wixl"))

# name: (tools left off PATH, Wine there, Qt archive named, lines expected, Qt built)
CASES = {
    "no MinGW": (["x86_64-w64-mingw32-g++-posix"], True, "archive", [MINGW], False),
    "no Wine": ([], False, "archive", [WINE], False),
    "no Qt for Windows, none named: built": ([], True, None, [], True),
    "no Qt for Windows where named": ([], True, NO_QT, [QT], False),
    "no wixl": (["wixl"], True, "archive", [WIXL], False),
    "nothing for Windows": (["x86_64-w64-mingw32-g++-posix", "wixl"], False, NO_QT, [MINGW, WINE, QT, WIXL], False),
}


def run_case(project, left_off, have_wine, qt, expected, qt_built):
    with tempfile.TemporaryDirectory() as temporary:
        temporary = pathlib.Path(temporary)
        root = project_copy(project, temporary)
        built = temporary / "qt-built"
        stand_in(root / "scripts/windows/build-qt", f": >'{built}'; exit 1")
        bin_folder = temporary / "bin"
        bin_folder.mkdir()
        for tool in SYSTEM_TOOLS:
            (bin_folder / tool).symlink_to(shutil.which(tool))
        for tool in TOOLS:
            if tool not in left_off:
                stand_in(bin_folder / tool)
        environment = {"PATH": str(bin_folder), "HOME": str(temporary)}
        environment["BEL_ADVERBS_WINE"] = str(stand_in(temporary / "wine64") if have_wine else "/nonexistent/wine64")
        if qt == "archive":
            environment["BEL_ADVERBS_QT_WINDOWS"] = str(stand_in(temporary / "qt6.4.2-mingw-w64.tar.xz"))
        elif qt:
            environment["BEL_ADVERBS_QT_WINDOWS"] = qt
        result = subprocess.run([str(root / "scripts/package-windows")], env=environment,
                                capture_output=True, text=True, timeout=60)
        faults = []
        lines = result.stderr.splitlines()
        if result.returncode == 0:
            faults.append("exit status 0")
        # Each missing thing on a line of its own, and only those; other
        # lines may name what this machine lacks beyond the stand-ins.
        named = [line for line in lines if line.startswith(NAMED)]
        if sorted(named) != sorted(expected):
            faults.append(f"named {named}, expected {expected}")
        faults += [f"unexpected line {line!r}" for line in lines
                   if " is missing: " not in line and not line.startswith(GOES_ON)]
        if built.exists() != qt_built:
            faults.append("Qt for Windows was built" if built.exists() else "Qt for Windows was not built")
        if result.stdout:
            faults.append(f"printed {result.stdout!r}")
        made = [p for p in root.rglob("*") if p.suffix in (".zip", ".msi") or p.name == "build"]
        if made:
            faults.append(f"made {made}")
        return faults


def main(project):
    project = pathlib.Path(project)
    return report((name, run_case(project, *case)) for name, case in CASES.items())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
