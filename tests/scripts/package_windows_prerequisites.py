#!/usr/bin/env python3
"""scripts/package-windows, run where a prerequisite is missing: one line
naming it and what supplies it, a non-zero exit, and no zip or MSI.
The script runs from a copy of the project with its package step stubbed, on
a PATH of stand-ins, so nothing is installed or built.
  package_windows_prerequisites.py PROJECT_ROOT"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

TOOLS = ["x86_64-w64-mingw32-g++-posix", "wixl", "msibuild", "zip", "unzip", "Xvfb"]
SYSTEM_TOOLS = ["bash", "env", "dirname", "ls", "tail"]

MINGW = "package-windows: MinGW-w64 is missing: install the Debian package g++-mingw-w64-x86-64-posix"
WINE = "package-windows: Wine is missing: install the Debian package wine64, or set BEL_ADVERBS_WINE to its wine64"
QT = ("package-windows: Qt for Windows is missing: set BEL_ADVERBS_QT_WINDOWS to a qt6-mingw folder or its "
      ".tar.xz archive (build-qt-mingw.sh in ../shared/toolchains/windows/ makes one)")
WIXL = "package-windows: wixl is missing: install the Debian package wixl"
NAMED = tuple(f"package-windows: {thing} is missing: " for thing in ("MinGW-w64", "Wine", "Qt for Windows", "wixl"))

# name: (tools left off PATH, Wine there, Qt archive named, lines expected)
CASES = {
    "no MinGW": (["x86_64-w64-mingw32-g++-posix"], True, "archive", [MINGW]),
    "no Wine": ([], False, "archive", [WINE]),
    "no Qt for Windows, none named": ([], True, None, [QT]),
    "no Qt for Windows where named": ([], True, "/nonexistent/qt6.4.2-mingw-w64.tar.xz", [QT]),
    "no wixl": (["wixl"], True, "archive", [WIXL]),
    "nothing for Windows": (["x86_64-w64-mingw32-g++-posix", "wixl"], False, None, [MINGW, WINE, QT, WIXL]),
}


def stand_in(folder, name):
    path = folder / name
    path.write_text("#!/bin/sh\nexit 0\n")
    path.chmod(0o755)
    return path


def run_case(project, left_off, have_wine, qt, expected):
    with tempfile.TemporaryDirectory() as temporary:
        temporary = pathlib.Path(temporary)
        root = temporary / "clone"
        (root / "scripts").mkdir(parents=True)
        shutil.copy2(project / "scripts/package-windows", root / "scripts")
        stand_in(root / "scripts", "deps")
        bin_folder = temporary / "bin"
        bin_folder.mkdir()
        for tool in SYSTEM_TOOLS:
            (bin_folder / tool).symlink_to(shutil.which(tool))
        for tool in TOOLS:
            if tool not in left_off:
                stand_in(bin_folder, tool)
        environment = {"PATH": str(bin_folder), "HOME": str(temporary)}
        environment["BEL_ADVERBS_WINE"] = str(stand_in(temporary, "wine64") if have_wine else "/nonexistent/wine64")
        if qt == "archive":
            environment["BEL_ADVERBS_QT_WINDOWS"] = str(stand_in(temporary, "qt6.4.2-mingw-w64.tar.xz"))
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
        faults += [f"unexpected line {line!r}" for line in lines if " is missing: " not in line]
        if result.stdout:
            faults.append(f"printed {result.stdout!r}")
        made = [p for p in root.rglob("*") if p.suffix in (".zip", ".msi") or p.name == "build"]
        if made:
            faults.append(f"made {made}")
        return faults


def main(project):
    project = pathlib.Path(project)
    failed = False
    for name, case in CASES.items():
        faults = run_case(project, *case)
        print(f"{'FAIL' if faults else 'PASS'}: {name}")
        for fault in faults:
            print(f"    {fault}")
        failed |= bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
