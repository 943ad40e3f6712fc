"""What the checks of scripts/package-windows share: a copy of the project
with the script and what it sources, its package step stubbed; stand-in
programs; and the cases' report."""
import pathlib
import shutil


def stand_in(path, body="exit 0"):
    """A program at path that runs the shell's body."""
    path.write_text(f"#!/bin/sh\n{body}\n")
    path.chmod(0o755)
    return path


def project_copy(project, folder):
    """folder/clone, holding scripts/package-windows, scripts/windows/signing and
    scripts/windows/qt; its root."""
    root = pathlib.Path(folder) / "clone"
    (root / "scripts/windows").mkdir(parents=True)
    shutil.copy2(project / "scripts/package-windows", root / "scripts")
    for name in ("signing", "qt"):
        shutil.copy2(project / "scripts/windows" / name, root / "scripts/windows")
    stand_in(root / "scripts/deps")
    return root


def report(results):
    """Prints each (case name, faults); 1 if any case has faults, else 0."""
    failed = False
    for name, faults in results:
        print(f"{'FAIL' if faults else 'PASS'}: {name}")
        for fault in faults:
            print(f"    {fault}")
        failed |= bool(faults)
    return 1 if failed else 0
