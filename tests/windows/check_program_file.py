#!/usr/bin/env python3
"""Checks the Windows program file: a GUI program whose icon group holds the
32 x 32, 256-colour icon with its transparency mask, and whose version record
says 1.0.0.0 and "1.00"."""
import struct
import sys

import pefile

ICON_SIZE = 32
BITS_PER_PIXEL = 8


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


def check_version(pe, faults):
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        faults.append("no version record")
        return
    fixed = pe.VS_FIXEDFILEINFO[0]
    for name, most, least in (("file", fixed.FileVersionMS, fixed.FileVersionLS),
                              ("product", fixed.ProductVersionMS, fixed.ProductVersionLS)):
        version = (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)
        if version != (1, 0, 0, 0):
            faults.append(f"{name} version is {'.'.join(map(str, version))}, not 1.0.0.0")
    strings = {}
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    for name in ("FileVersion", "ProductVersion"):
        if strings.get(name) != "1.00":
            faults.append(f'{name} string is {strings.get(name)!r}, not "1.00"')


def main(path):
    pe = pefile.PE(path)
    faults = []
    if pe.OPTIONAL_HEADER.Subsystem != pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]:
        faults.append(f"subsystem {pe.OPTIONAL_HEADER.Subsystem} is not the Windows GUI")
    check_icon(pe, faults)
    check_version(pe, faults)
    for fault in faults:
        print(f"{path}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
