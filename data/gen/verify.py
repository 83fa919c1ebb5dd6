#!/usr/bin/env python3
"""Checks the three shipped data files byte by byte against their layouts:
line counts, CR LF line ends, code page, header positions, 10-character cells,
numbers in the form the program reads (digits, optional "." and digits),
named rows contiguous from row 1, and the values agreeing between the three
unit systems. Exits non-zero and lists every fault found.

    python3 data/gen/verify.py [folder holding the files, default: data/]
"""

import os
import re
import sys

NUMBER = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")
PRICE = re.compile(r"^[0-9]+\.[0-9]{2}$")
CELL = 10
faults = []


def num(text):
    """A cell's value; an empty or malformed cell (already reported) is 0."""
    return float(text) if NUMBER.match(text or "") else 0.0


def fault(msg):
    faults.append(msg)


def read_lines(path, count):
    data = open(path, "rb").read()
    name = os.path.basename(path)
    if not data.endswith(b"\r\n"):
        fault(f"{name}: last line has no CR LF")
    if data.replace(b"\r\n", b"").count(b"\n") or data.replace(b"\r\n", b"").count(b"\r"):
        fault(f"{name}: a line end other than CR LF")
    for i, b in enumerate(data):
        if b >= 0x80 and b != 0xB0:
            fault(f"{name}: byte {b:#x} at offset {i} is neither ASCII nor the degree sign")
    lines = data.decode("cp1252").split("\r\n")[:-1]
    if len(lines) != count:
        fault(f"{name}: {len(lines)} lines, expected {count}")
    return lines


class Cursor:
    """Walks a file in layout order, checking each header and value line."""

    def __init__(self, name, lines):
        self.name, self.lines, self.pos = name, lines, 0

    def header(self, semicolon=True, exact=None):
        line = self.lines[self.pos] if self.pos < len(self.lines) else None
        where = f"{self.name} line {self.pos + 1}"
        if line is None:
            fault(f"{where}: missing header")
        elif exact is not None and line != exact:
            fault(f"{where}: header {line!r}, expected {exact!r}")
        elif semicolon != line.startswith(";"):
            fault(f"{where}: header {line!r} {'lacks' if semicolon else 'has'} a leading ';'")
        self.pos += 1

    def cell(self, numeric):
        line = self.lines[self.pos] if self.pos < len(self.lines) else ""
        where = f"{self.name} line {self.pos + 1}"
        self.pos += 1
        if len(line) > CELL:
            fault(f"{where}: cell {line!r} longer than {CELL} characters")
        if any(ord(c) > 127 for c in line):
            fault(f"{where}: cell {line!r} is not ASCII")
        if numeric and line and not NUMBER.match(line):
            fault(f"{where}: {line!r} is not a number with '.' as decimal point")
            return ""
        return line

    def cells(self, n, numeric):
        return [self.cell(numeric) for _ in range(n)]


def contiguous(name, what, names):
    """Named rows must run from row 1 without gaps."""
    filled = [bool(n) for n in names]
    if True in filled and False in filled[:len(filled) - filled[::-1].index(True)]:
        fault(f"{name}: {what} has a gap among its named rows")
    if not filled[0]:
        fault(f"{name}: {what} is empty")


def close(name, what, a, b, rel):
    if a and b and abs(num(a) - num(b)) > rel * max(abs(num(b)), 1e-9):
        fault(f"{name}: {what}: {a} and {b} disagree by more than {rel:.1%}")


def check_para(folder):
    name = "VORNpara.qul"
    c = Cursor(name, read_lines(os.path.join(folder, name), 901))
    pipes = {}
    for p in (1, 2):
        c.header()
        for u in (1, 2, 3):
            c.header()
            rows = []
            for _ in range(40):
                n = c.cell(False)
                od, idd = c.cell(True), c.cell(True)
                rows.append((n, od, idd))
                if n and not (od and idd and 0 < num(idd) <= num(od)):
                    fault(f"{name}: pipe {p} system {u} row {n!r}: ID {idd!r} OD {od!r}")
                if not n and (od or idd):
                    fault(f"{name}: pipe {p} system {u}: values in a row without a name")
            contiguous(name, f"pipe sizes {p}/{u}", [r[0] for r in rows])
            pipes[p, u] = rows
        for row in range(40):
            eng, si, kc = (pipes[p, u][row] for u in (1, 2, 3))
            if si != kc:
                fault(f"{name}: pipe {p} row {row + 1}: SI and kCal rows differ")
            for col in (1, 2):
                close(name, f"pipe {p} row {row + 1} col {col + 1} in vs mm",
                      eng[col] and str(num(eng[col]) * 25.4), si[col], 0.012)
    kvals = {}
    for kind in ("chill", "hot"):
        for u in (1, 2, 3):
            c.header()
            kvals[kind, u] = c.cells(10, True)
            contiguous(name, f"k {kind} system {u}", kvals[kind, u])
        for a, b, cc in zip(*(kvals[kind, u] for u in (1, 2, 3))):
            close(name, f"k {kind} Eng vs SI", a, b and str(num(b) * 6.9335), 0.01)
            close(name, f"k {kind} kCal vs SI", cc, b and str(num(b) * 0.8598), 0.01)
    c.header(semicolon=False)
    rh = c.cells(10, True)
    contiguous(name, "RH list", rh)
    if any(not (0 < num(v) < 100) for v in rh if v):
        fault(f"{name}: RH outside 0..100")
    rv = {}
    for u in (1, 2, 3):
        c.header(semicolon=False)
        pairs = [(c.cell(False), c.cell(True)) for _ in range(10)]
        contiguous(name, f"R list system {u}", [n for n, _ in pairs])
        rv[u] = [v for _, v in pairs]
    for a, b, cc in zip(rv[1], rv[2], rv[3]):
        close(name, "R Eng vs SI", b, a and str(num(a) * 0.17611), 0.01)
        close(name, "R SI vs kCal", cc, b and str(num(b) * 1.163), 0.01)
    ts = {}
    for u in (1, 2, 3):
        c.header()
        ts[u] = c.cells(10, True)
        contiguous(name, f"surface temperatures system {u}", ts[u])
    for f, s, k in zip(ts[1], ts[2], ts[3]):
        close(name, "surface temperature F vs C", f, s and str(num(s) * 1.8 + 32), 0.001)
        if s != k:
            fault(f"{name}: surface temperatures differ between SI and kCal")


def check_insu(folder):
    name = "VORNInsu.qul"
    c = Cursor(name, read_lines(os.path.join(folder, name), 1764))
    sheets, tubes, walls = {}, {}, {}
    c.header(exact="; Insulation Sheet")
    for u in (1, 2, 3):
        c.header()
        sheets[u] = [(c.cell(False), c.cell(True)) for _ in range(12)]
        contiguous(name, f"sheets system {u}", [n for n, _ in sheets[u]])
    c.header(exact="; ID of Insulation Tube")
    for u in (1, 2, 3):
        c.header()
        tubes[u] = [(c.cell(False), c.cell(True)) for _ in range(40)]
        contiguous(name, f"tubes system {u}", [n for n, _ in tubes[u]])
        ids = [num(v) for n, v in tubes[u] if n]
        if ids != sorted(ids):
            fault(f"{name}: tube inside diameters of system {u} not ascending")
    c.header(exact="; Actual Thickness of Insulation Tube")
    for u in (1, 2, 3):
        c.header()
        walls[u] = [c.cells(40, True) for _ in range(12)]
        for s in range(12):
            for t in range(40):
                w, nominal = walls[u][s][t], sheets[u][s][1]
                if sheets[u][s][0] and tubes[u][t][0]:
                    if not w or num(w) < num(nominal) - 1e-9:
                        fault(f"{name}: wall {u}/{s + 1}/{t + 1} = {w!r} below nominal {nominal}")
    for u in (2, 3):
        close_all = [(sheets[1][s][1], sheets[u][s][1]) for s in range(12)]
        close_all += [(tubes[1][t][1], tubes[u][t][1]) for t in range(40)]
        close_all += [(walls[1][s][t], walls[u][s][t]) for s in range(12) for t in range(40)]
        for a, b in close_all:
            close(name, f"system 1 vs {u}", a and str(num(a) * 25.4), b, 0.012)


def check_cost(folder):
    name = "VORNcost.qul"
    lines = read_lines(os.path.join(folder, name), 1203)
    if not lines or "sample" not in lines[0].lower():
        fault(f"{name}: the remark does not say the prices are samples")
    if lines[1:2] != ["IPS : Insulation cost"] or lines[602:603] != ["Copper Pipe : Insulation cost"]:
        fault(f"{name}: header lines 2 and 603 wrong")
    for start, kind in ((2, "IPS"), (603, "copper")):
        block = lines[start:start + 600]
        for i, v in enumerate(block):
            if not PRICE.match(v):
                fault(f"{name} line {start + i + 1}: {v!r} is not fixed point with 2 decimals")
        grid = [[num(v) if PRICE.match(v) else 0 for v in block[15 * p:15 * p + 15]]
                for p in range(40)]
        priced = [row for row in grid if any(row)]
        for p, row in enumerate(priced):
            if row != sorted(row) or len(set(row)) != 15:
                fault(f"{name}: {kind} row {p + 1} does not rise with thickness")
        for t in range(15):
            col = [row[t] for row in priced]
            if col != sorted(col):
                fault(f"{name}: {kind} thickness {t + 1} does not rise with size")
        if grid.index(priced[-1]) + 1 != len(priced):
            fault(f"{name}: {kind} priced rows not contiguous from row 1")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(here)
    check_para(folder)
    check_insu(folder)
    check_cost(folder)
    for f in faults:
        print(f)
    print("OK" if not faults else f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
