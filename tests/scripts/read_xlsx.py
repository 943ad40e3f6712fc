#!/usr/bin/python3
"""Prints a workbook as a teacher's spreadsheet program would read it: the
first sheet's title, then its rows, a tab between cells, each number marked
"int:". The ZIP's CRC-32s are checked first."""
import sys
import zipfile

import openpyxl

if zipfile.ZipFile(sys.argv[1]).testzip() is not None:
    sys.exit("a part's CRC-32 is wrong")
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(sheet.title)
for row in sheet.iter_rows(values_only=True):
    cells = []
    for cell in row:
        if cell is None:
            cells.append("")
        elif isinstance(cell, int):
            cells.append(f"int:{cell}")
        else:
            cells.append(str(cell))
    print("\t".join(cells))
