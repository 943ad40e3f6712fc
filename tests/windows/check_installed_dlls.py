#!/usr/bin/env python3
"""Checks an installed Windows program folder: every DLL that a program or a
plugin in it imports is either beside the program or one of Windows' own, and
every DLL beside the program is imported by something.
  check_installed_dlls.py FOLDER WINDOWS_DLLS_FOLDER"""
import pathlib
import sys

import pefile


def imports(path):
    pe = pefile.PE(str(path), fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    return {entry.dll.decode().lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])}


def main(folder, windows_dlls):
    folder = pathlib.Path(folder)
    windows_own = {p.name.lower() for p in pathlib.Path(windows_dlls).iterdir()}
    beside = {p.name.lower(): p for p in folder.iterdir() if p.suffix.lower() == ".dll"}
    programs = sorted(folder.glob("*.exe"))
    plugins = sorted(p for p in folder.glob("*/*") if p.suffix.lower() == ".dll")
    faults = []
    if not programs:
        faults.append("no program")
    if not (folder / "platforms" / "qwindows.dll").is_file():
        faults.append("no platforms/qwindows.dll")
    imported = set()
    for module in programs + plugins + list(beside.values()):
        for name in sorted(imports(module)):
            imported.add(name)
            if name not in beside and name not in windows_own and not name.startswith(("api-ms-", "ext-ms-")):
                faults.append(f"{module.relative_to(folder)} imports {name}, which is missing")
    for name, path in sorted(beside.items()):
        if name not in imported:
            faults.append(f"{path.name} is imported by nothing")
    for fault in faults:
        print(f"{folder}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
