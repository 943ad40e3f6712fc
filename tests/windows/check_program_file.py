#!/usr/bin/env python3
"""Checks the Windows program file: a GUI program whose icon group holds the
32 x 32, 256-colour icon with its transparency mask, whose version record
gives the build's version (VERSION, N.N.N.N, and its shown form, DISPLAYED)
with a Bulgarian description, filed under Bulgarian as its string table is,
and whose one manifest declares Windows 10 and 11, per-monitor DPI awareness
and the rights of whoever starts it; with "signed", also an Authenticode
signature on it and on every other program file and DLL in its folder.
  check_program_file.py PROGRAM.exe VERSION DISPLAYED [signed]"""
import pathlib
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

ICON_SIZE = 32
BITS_PER_PIXEL = 8
BULGARIAN = 0x0402
UNICODE = 1200


def icon_groups(pe):
    """(group entries, images by id) from the program's icon resources."""
    groups, images = [], {}
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for kind in resources.entries if resources else []:
        for entry in kind.directory.entries:
            for language in entry.directory.entries:
                data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
                if kind.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
                    _, _, count = struct.unpack_from("<HHH", data)
                    groups.append([struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i) for i in range(count)])
                elif kind.id == pefile.RESOURCE_TYPE["RT_ICON"]:
                    images[entry.id] = data
    return groups, images


def check_icon(pe, faults):
    groups, images = icon_groups(pe)
    if not groups:
        faults.append("no icon group")
        return
    wanted = [e for e in groups[0] if e[0] == ICON_SIZE and e[1] == ICON_SIZE and e[5] == BITS_PER_PIXEL]
    if not wanted:
        faults.append(f"the icon group holds no {ICON_SIZE} x {ICON_SIZE}, {BITS_PER_PIXEL}-bit image: {groups[0]}")
        return
    image = images.get(wanted[0][7])
    if image is None:
        faults.append("the icon group names an icon image that is not there")
        return
    header_size, width, height, _, bit_count = struct.unpack_from("<IiiHH", image)
    # A DIB icon image is twice as high as the icon: the colour rows, then
    # the 1-bit mask rows (each row padded to 4 bytes).
    colour_bytes = ICON_SIZE * ICON_SIZE * BITS_PER_PIXEL // 8
    mask_bytes = ICON_SIZE * ((ICON_SIZE + 31) // 32 * 4)
    expected = header_size + 4 * 2**BITS_PER_PIXEL + colour_bytes + mask_bytes
    if (width, height, bit_count) != (ICON_SIZE, 2 * ICON_SIZE, BITS_PER_PIXEL) or len(image) != expected:
        faults.append(f"the icon image is {width} x {height}, {bit_count} bits, {len(image)} bytes; "
                      f"expected {ICON_SIZE} x {2 * ICON_SIZE} (with mask), {BITS_PER_PIXEL} bits, {expected} bytes")


def check_version(pe, version, displayed, faults):
    # Shown as major.minor, the minor in two digits.
    major, minor = (int(n) for n in version.split(".")[:2])
    if displayed != f"{major}.{minor:02}":
        faults.append(f"the build shows version {version} as {displayed!r}, not {major}.{minor:02}")
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        faults.append("no version record")
        return
    fixed = pe.VS_FIXEDFILEINFO[0]
    for name, most, least in (("file", fixed.FileVersionMS, fixed.FileVersionLS),
                              ("product", fixed.ProductVersionMS, fixed.ProductVersionLS)):
        found = ".".join(map(str, (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)))
        if found != version:
            faults.append(f"{name} version is {found}, not {version}")
    strings, string_tables, translations = {}, [], []
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            string_tables.append(table.LangID.decode().lower())
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
        for var in getattr(info, "Var", []):
            translations += [tuple(int(n, 16) for n in pair.split()) for pair in var.entry.values()]
    if string_tables != [f"{BULGARIAN:04x}{UNICODE:04x}"] or translations != [(BULGARIAN, UNICODE)]:
        faults.append(f"the string tables are {string_tables} and the translations {translations}, "
                      f"not Bulgarian ({BULGARIAN:#06x}) in UTF-16 alone")
    languages = version_resource_languages(pe)
    if languages != [BULGARIAN]:
        faults.append(f"the version record is filed under the languages {languages}, not {BULGARIAN} alone")
    for name in ("FileVersion", "ProductVersion"):
        if strings.get(name) != displayed:
            faults.append(f"{name} string is {strings.get(name)!r}, not {displayed!r}")
    if not re.search("[А-Яа-я]", strings.get("FileDescription", "")):
        faults.append(f"the description {strings.get('FileDescription')!r} is not in Bulgarian")


def version_resource_languages(pe):
    """The languages the RT_VERSION resource is filed under."""
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    return [language.id for kind in (resources.entries if resources else [])
            if kind.id == pefile.RESOURCE_TYPE["RT_VERSION"]
            for entry in kind.directory.entries for language in entry.directory.entries]


WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
NAMESPACES = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
              "compatibility": "urn:schemas-microsoft-com:compatibility.v1",
              "settings2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
              "settings2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
              "settings2019": "http://schemas.microsoft.com/SMI/2019/WindowsSettings"}


def manifests(pe):
    """(id, language, data) of every RT_MANIFEST resource."""
    found = []
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for kind in resources.entries if resources else []:
        if kind.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]:
            for entry in kind.directory.entries:
                for language in entry.directory.entries:
                    data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
                    found.append((entry.id, language.id, data))
    return found


def check_manifest(pe, faults):
    # Windows reads a program's manifest from id 1; a second one (a
    # toolchain's default) would stand beside it, or fail the link.
    found = manifests(pe)
    if [entry_id for entry_id, _, _ in found] != [1]:
        faults.append(f"the manifests are {[(i, lang) for i, lang, _ in found]}, not one with id 1")
        return
    try:
        root = ElementTree.fromstring(found[0][2])
    except ElementTree.ParseError as error:
        faults.append(f"the manifest is no XML: {error}")
        return

    def texts(path):
        return [element.get("Id") or element.get("level") or (element.text or "").strip()
                for element in root.findall(path, NAMESPACES)]

    settings = "v3:application/v3:windowsSettings/"
    expected = {
        "supportedOS": (texts("compatibility:compatibility/compatibility:application/compatibility:supportedOS"),
                        [WINDOWS_10_AND_11]),
        "dpiAwareness": (texts(settings + "settings2016:dpiAwareness"), ["PerMonitorV2"]),
        "dpiAware": (texts(settings + "settings2005:dpiAware"), ["true/pm"]),
        "requestedExecutionLevel": (
            texts("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel"), ["asInvoker"]),
        # The ANSI code page stays the system's: the MinGW C runtime (msvcrt)
        # cannot take UTF-8 for it.
        "activeCodePage": (texts(settings + "settings2019:activeCodePage"), []),
    }
    for name, (found_texts, wanted) in expected.items():
        if found_texts != wanted:
            faults.append(f"the manifest's {name} is {found_texts}, not {wanted}")


def check_signature(pe, faults):
    """An Authenticode signature: a PKCS#7 WIN_CERTIFICATE in the security directory."""
    directory = pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_SECURITY"]]
    if directory.VirtualAddress == 0 or directory.Size < 8:
        faults.append("not signed")
        return
    # The security directory's address is a file offset, not a virtual one.
    length, revision, kind = struct.unpack_from("<IHH", pe.__data__, directory.VirtualAddress)
    if (revision, kind) != (0x0200, 0x0002) or length > directory.Size:
        faults.append(f"the signature is no PKCS#7 Authenticode one: revision {revision:#x}, type {kind:#x}")


def check_folder_signatures(program, faults):
    """Every other program file and DLL beside the program, and in its subfolders, signed too."""
    folder = pathlib.Path(program).parent
    others = sorted(path for path in folder.rglob("*") if path.suffix.lower() in (".exe", ".dll")
                    and path != pathlib.Path(program))
    if not others:
        faults.append(f"no DLLs beside {program}")
    for path in others:
        file_faults = []
        check_signature(pefile.PE(str(path), fast_load=True), file_faults)
        faults += [f"{path.relative_to(folder)}: {fault}" for fault in file_faults]


def main(path, version, displayed, signed=None):
    pe = pefile.PE(path)
    faults = []
    if pe.OPTIONAL_HEADER.Subsystem != pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]:
        faults.append(f"subsystem {pe.OPTIONAL_HEADER.Subsystem} is not the Windows GUI")
    check_icon(pe, faults)
    check_version(pe, version, displayed, faults)
    check_manifest(pe, faults)
    if signed == "signed":
        check_signature(pe, faults)
        check_folder_signatures(path, faults)
    for fault in faults:
        print(f"{path}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
