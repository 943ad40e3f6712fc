"""What a benchmark's figures depend on beyond the program: the image
plugins Qt would load and the fonts fontconfig knows."""

import pathlib
import subprocess


def image_plugins():
    folder = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True,
                            text=True, check=True).stdout.strip()
    return sorted(path.name for path in (pathlib.Path(folder) / "imageformats").glob("*.so"))


def fonts(environment=None):
    """The number of font files, and the families."""
    listing = subprocess.run(["fc-list", "--format", "%{file}\t%{family[0]}\n"],
                             capture_output=True, text=True, env=environment).stdout
    rows = [line.split("\t") for line in listing.splitlines() if "\t" in line]
    return len(rows), sorted({family for _, family in rows})


def describe(environment=None):
    plugins = image_plugins()
    files, families = fonts(environment)
    return (f"image plugins ({len(plugins)}): {' '.join(plugins) or 'none'}\n"
            f"fonts: {files} files, {len(families)} families: {', '.join(families)}")
