#!/usr/bin/env python3
"""Writes the three shipped data files of the program folder:

    VORNpara.qul  pipe sizes, conductivity, humidity, R-value and
                  surface-temperature lists (901 lines)
    VORNInsu.qul  insulation sheet and tube sizes (1764 lines)
    VORNcost.qul  sample insulation prices (1203 lines)

One field per line, CP1252, CR LF after every line. Run from anywhere:
    python3 data/gen/vorn_data.py [output folder, default: data/]
The build copies the committed files; it never runs this script.
"""

import math
from decimal import Decimal, ROUND_HALF_UP
import os
import sys

CELL = 10  # a table cell keeps at most 10 characters
DEG = "\u00b0"  # becomes the single byte 0xB0 in CP1252

# Header texts as the program writes them with its built-in English names.
UNIT_SYSTEM_NAMES = ["Eng. Unit ", " SI Unit  ", "kCal Unit"]
Q_TEMPERATURE = "T,Temperature"
Q_CONDUCTIVITY = "k,Thermal Conductivity"
Q_THICKNESS = "t,Thickness"
Q_HUMIDITY = "RH,Relative Humidity"
Q_RESISTANCE = "R,Resistant"
PIPE_TYPE_NAMES = ["Iron Pipe (IPS)", "Copper Pipe"]
LABEL_TEMPERATURE = [DEG + "F", DEG + "C", DEG + "C"]
LABEL_CONDUCTIVITY = ["Btu.in/hr.sqft." + DEG + "F", "W/m." + DEG + "C",
                      "kCal/hr.m." + DEG + "C"]
LABEL_THICKNESS = ["in.", "mm.", "mm."]
LABEL_RESISTANCE = ["hr.sqft." + DEG + "F/Btu", DEG + "C.sq.m./W",
                    "hr.sq.m." + DEG + "C/kCal"]

# Unit factors (exact or to the precision of the usual tables).
MM_PER_IN = 25.4
K_ENG_PER_SI = 6.9335     # 1 W/m.K in Btu.in/hr.ft2.F
K_KCAL_PER_SI = 0.8598    # 1 W/m.K in kcal/hr.m.C
R_SI_PER_ENG = 0.176110   # 1 hr.ft2.F/Btu in m2.K/W
R_KCAL_PER_SI = 1.163     # 1 m2.K/W in hr.m2.C/kcal (1 kcal/hr = 1.163 W)


def fixed(value, decimals):
    """Fixed point, halves rounded up, taken from the shortest decimal form of
    the value (so 0.25 x 25.4 = 6.35 gives 6.4, not the binary 6.3499...)."""
    step = Decimal(1).scaleb(-decimals)
    return str(Decimal(repr(value)).quantize(step, rounding=ROUND_HALF_UP))


def short(value, decimals):
    """Fixed point with trailing zeros (and a bare point) removed."""
    text = fixed(value, decimals)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


# ---------------------------------------------------------------------------
# Iron pipe, schedule 40 (ASME B36.10M): nominal size, DN, OD in., wall in.,
# OD mm, wall mm. Every size for which the standard lists schedule 40.
IPS_SCH40 = [
    ('1/8"', "DN6", 0.405, 0.068, 10.3, 1.73),
    ('1/4"', "DN8", 0.540, 0.088, 13.7, 2.24),
    ('3/8"', "DN10", 0.675, 0.091, 17.1, 2.31),
    ('1/2"', "DN15", 0.840, 0.109, 21.3, 2.77),
    ('3/4"', "DN20", 1.050, 0.113, 26.7, 2.87),
    ('1"', "DN25", 1.315, 0.133, 33.4, 3.38),
    ('1-1/4"', "DN32", 1.660, 0.140, 42.2, 3.56),
    ('1-1/2"', "DN40", 1.900, 0.145, 48.3, 3.68),
    ('2"', "DN50", 2.375, 0.154, 60.3, 3.91),
    ('2-1/2"', "DN65", 2.875, 0.203, 73.0, 5.16),
    ('3"', "DN80", 3.500, 0.216, 88.9, 5.49),
    ('3-1/2"', "DN90", 4.000, 0.226, 101.6, 5.74),
    ('4"', "DN100", 4.500, 0.237, 114.3, 6.02),
    ('5"', "DN125", 5.563, 0.258, 141.3, 6.55),
    ('6"', "DN150", 6.625, 0.280, 168.3, 7.11),
    ('8"', "DN200", 8.625, 0.322, 219.1, 8.18),
    ('10"', "DN250", 10.750, 0.365, 273.1, 9.27),
    ('12"', "DN300", 12.750, 0.406, 323.9, 10.31),
    ('14"', "DN350", 14.000, 0.438, 355.6, 11.13),
    ('16"', "DN400", 16.000, 0.500, 406.4, 12.70),
    ('18"', "DN450", 18.000, 0.562, 457.0, 14.27),
    ('20"', "DN500", 20.000, 0.594, 508.0, 15.09),
    ('24"', "DN600", 24.000, 0.688, 610.0, 17.48),
    ('32"', "DN800", 32.000, 0.688, 813.0, 17.48),
    ('34"', "DN850", 34.000, 0.688, 864.0, 17.48),
    ('36"', "DN900", 36.000, 0.750, 914.0, 19.05),
]

# Copper tube, type L (ASTM B88): nominal size, OD in., wall in.
COPPER_L = [
    ('1/4"', 0.375, 0.030),
    ('3/8"', 0.500, 0.035),
    ('1/2"', 0.625, 0.040),
    ('5/8"', 0.750, 0.042),
    ('3/4"', 0.875, 0.045),
    ('1"', 1.125, 0.050),
    ('1-1/4"', 1.375, 0.055),
    ('1-1/2"', 1.625, 0.060),
    ('2"', 2.125, 0.070),
    ('2-1/2"', 2.625, 0.080),
    ('3"', 3.125, 0.090),
    ('3-1/2"', 3.625, 0.100),
    ('4"', 4.125, 0.110),
    ('5"', 5.125, 0.125),
    ('6"', 6.125, 0.140),
    ('8"', 8.125, 0.200),
    ('10"', 10.125, 0.250),
    ('12"', 12.125, 0.280),
]

PIPE_ROWS = 40


def pipe_rows(pipe_type, unit):
    """40 rows of (name, OD, ID) texts of one pipe type in one unit system."""
    rows = []
    if pipe_type == 1:
        for name, dn, od_in, wall_in, od_mm, wall_mm in IPS_SCH40:
            if unit == 1:
                rows.append((name, fixed(od_in, 3), fixed(od_in - 2 * wall_in, 3)))
            else:
                rows.append((dn, fixed(od_mm, 1), fixed(od_mm - 2 * wall_mm, 2)))
    else:
        for name, od_in, wall_in in COPPER_L:
            id_in = od_in - 2 * wall_in
            if unit == 1:
                rows.append((name, fixed(od_in, 3), fixed(id_in, 3)))
            else:
                rows.append((name, fixed(od_in * MM_PER_IN, 2),
                             fixed(id_in * MM_PER_IN, 2)))
    rows += [("", "", "")] * (PIPE_ROWS - len(rows))
    return rows


# ---------------------------------------------------------------------------
# Conductivities in W/m.K, ascending. Chilled lines at a mean temperature of
# about 10 C (50 F), hot lines at about 50 C (122 F).
K_CHILLED_SI = [
    ("phenolic foam", 0.020),
    ("polyisocyanurate foam", 0.025),
    ("mineral wool (glass, stone)", 0.033),
    ("flexible elastomeric foam", 0.035),
    ("polyethylene foam", 0.038),
    ("cellular glass", 0.040),
]
K_HOT_SI = [
    ("phenolic foam", 0.023),
    ("polyisocyanurate foam", 0.028),
    ("mineral wool (glass, stone)", 0.038),
    ("flexible elastomeric foam", 0.040),
    ("polyethylene foam", 0.043),
    ("cellular glass", 0.045),
    ("calcium silicate", 0.055),
]


def k_list(materials, unit):
    out = []
    for _, k_si in materials:
        if unit == 1:
            out.append(fixed(k_si * K_ENG_PER_SI, 3))
        elif unit == 2:
            out.append(fixed(k_si, 3))
        else:
            out.append(fixed(k_si * K_KCAL_PER_SI, 4))
    return out + [""] * (10 - len(out))


RH_LIST = [str(v) for v in range(50, 100, 5)]

# R values named by their inch-pound class, hr.ft2.F/Btu.
R_ENG = [2, 3, 4, 5, 6, 8, 10, 12, 15, 20]


def r_list(unit):
    out = []
    for r in R_ENG:
        if unit == 1:
            out.append((f"R-{r}", str(r)))
        elif unit == 2:
            v = r * R_SI_PER_ENG
            out.append((f"RSI-{fixed(v, 2)}", fixed(v, 3)))
        else:
            v = r * R_SI_PER_ENG * R_KCAL_PER_SI
            out.append((f"R {fixed(v, 2)}", fixed(v, 3)))
    return out


# Hot-line surface temperatures, C; 60 C is the usual personnel-protection limit.
TSUF_C = [40, 42, 44, 45, 46, 48, 50, 52, 55, 60]


def tsuf_list(unit):
    if unit == 1:
        return [short(c * 1.8 + 32, 1) for c in TSUF_C]
    return [str(c) for c in TSUF_C]


def para_lines():
    lines = []
    for p in (1, 2):
        lines.append(";" + PIPE_TYPE_NAMES[p - 1])
        for u in (1, 2, 3):
            lines.append(";" + UNIT_SYSTEM_NAMES[u - 1] + ":" + Q_THICKNESS + ":"
                         + LABEL_THICKNESS[u - 1])
            for row in pipe_rows(p, u):
                lines.extend(row)
    for title, materials in (("Chilled Water ", K_CHILLED_SI), ("Hot Water ", K_HOT_SI)):
        for u in (1, 2, 3):
            lines.append(";k," + title + UNIT_SYSTEM_NAMES[u - 1] + ":" + Q_CONDUCTIVITY
                         + ":" + LABEL_CONDUCTIVITY[u - 1])
            lines.extend(k_list(materials, u))
    lines.append(Q_HUMIDITY + "(%)")
    lines.extend(RH_LIST)
    for u in (1, 2, 3):
        lines.append(Q_RESISTANCE + ":" + LABEL_RESISTANCE[u - 1])
        for name, value in r_list(u):
            lines.extend((name, value))
    for u in (1, 2, 3):
        lines.append(";" + UNIT_SYSTEM_NAMES[u - 1] + ":" + Q_TEMPERATURE + ":"
                     + LABEL_TEMPERATURE[u - 1])
        lines.extend(tsuf_list(u))
    return lines


# ---------------------------------------------------------------------------
# Insulation sizes. Nominal thicknesses in inches with their metric trade names;
# the metric thickness is the exact conversion to 0.1 mm.
NOMINAL_THICKNESS = [
    ('1/8"', "3 mm", 0.125), ('1/4"', "6 mm", 0.25), ('3/8"', "10 mm", 0.375),
    ('1/2"', "13 mm", 0.5), ('3/4"', "19 mm", 0.75), ('1"', "25 mm", 1.0),
    ('1-1/4"', "32 mm", 1.25), ('1-1/2"', "38 mm", 1.5), ('2"', "50 mm", 2.0),
    ('2-1/2"', "64 mm", 2.5), ('3"', "75 mm", 3.0), ('4"', "100 mm", 4.0),
]


def tube_sizes():
    """The 40 insulation tubes, ascending by inside diameter: one for each
    copper tube and each iron pipe from 1/4 to 24 in. (the tube's inside
    diameter is the outside diameter of the pipe it fits)."""
    tubes = []
    for name, dn, od_in, _, od_mm, _ in IPS_SCH40:
        if 0.5 < od_in <= 24.0:
            tubes.append((od_in, "IPS " + name, dn, od_mm))
    for name, od_in, _ in COPPER_L:
        tubes.append((od_in, "Cu " + name, "Cu " + name, round(od_in * MM_PER_IN, 1)))
    tubes.sort(key=lambda t: t[0])
    assert len(tubes) == 40, len(tubes)
    return tubes


def outer_diameter_series():
    """Outer diameters a preformed section is made to (in.): the pipe and tube
    outside diameters up to 6-5/8 in., then quarter-inch steps."""
    series = {t[2] for t in IPS_SCH40 if t[2] <= 6.625}
    series |= {t[1] for t in COPPER_L if t[1] <= 6.125}
    d = 6.875
    while d <= 48.0:
        series.add(d)
        d += 0.25
    return sorted(series)


def actual_wall_in(id_in, nominal_in):
    """Walls of 1 in. and more are brought out to the next outer diameter of
    the series, so the actual wall is at least the nominal one; thinner walls
    are made to their nominal size."""
    if nominal_in < 1.0:
        return nominal_in
    need = id_in + 2 * nominal_in - 1e-9
    od = next(d for d in outer_diameter_series() if d >= need)
    return (od - id_in) / 2


def insu_lines():
    tubes = tube_sizes()
    headers = [";" + UNIT_SYSTEM_NAMES[u] + ":" + Q_THICKNESS + ":" + LABEL_THICKNESS[u]
               for u in range(3)]
    lines = ["; Insulation Sheet"]
    for u in (1, 2, 3):
        lines.append(headers[u - 1])
        for name_in, name_mm, t_in in NOMINAL_THICKNESS:
            if u == 1:
                lines.extend((name_in, fixed(t_in, 3)))
            else:
                lines.extend((name_mm, fixed(t_in * MM_PER_IN, 1)))
    lines.append("; ID of Insulation Tube")
    for u in (1, 2, 3):
        lines.append(headers[u - 1])
        for od_in, name_in, name_mm, od_mm in tubes:
            if u == 1:
                lines.extend((name_in, fixed(od_in, 3)))
            else:
                lines.extend((name_mm, fixed(od_mm, 1)))
    lines.append("; Actual Thickness of Insulation Tube")
    for u in (1, 2, 3):
        lines.append(headers[u - 1])
        for _, _, t_in in NOMINAL_THICKNESS:
            for od_in, _, _, _ in tubes:
                wall = actual_wall_in(od_in, t_in)
                lines.append(fixed(wall, 3) if u == 1 else fixed(wall * MM_PER_IN, 1))
    return lines


# ---------------------------------------------------------------------------
# Sample prices per length (per foot in inch-pound, per metre otherwise: the
# program reads the same number in either way). Material by volume plus a
# fitting allowance that grows with size and thickness. Rows past the last
# pipe size continue the trend (each 8 % larger), so the table is full and a
# size the user adds to the pipe table already has a plausible price.
INS_THICKNESS_MM = [3, 6, 10, 13, 20, 25, 32, 38, 44, 50, 56, 63, 70, 75, 100]
PRICE_PER_M3 = 600.0
COST_REMARK = "Sample prices only: replace them with your own insulation prices."


def sample_price(od_mm, t_mm):
    volume = math.pi * t_mm * (od_mm + t_mm) / 1e6  # m3 per metre of pipe
    return PRICE_PER_M3 * volume + 1.5 + 0.015 * od_mm + 0.02 * t_mm


def cost_block(ods_mm):
    lines = []
    for p in range(PIPE_ROWS):
        for t in INS_THICKNESS_MM:
            od = ods_mm[p] if p < len(ods_mm) else ods_mm[-1] * (1.08 ** (p - len(ods_mm) + 1))
            lines.append(fixed(sample_price(od, t), 2))
    return lines


def cost_lines():
    ips = [t[4] for t in IPS_SCH40]
    copper = [t[1] * MM_PER_IN for t in COPPER_L]
    return ([COST_REMARK, "IPS : Insulation cost"] + cost_block(ips)
            + ["Copper Pipe : Insulation cost"] + cost_block(copper))


# ---------------------------------------------------------------------------
def write(path, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    with open(path, "wb") as f:
        f.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(here)
    write(os.path.join(out, "VORNpara.qul"), para_lines())
    write(os.path.join(out, "VORNInsu.qul"), insu_lines())
    write(os.path.join(out, "VORNcost.qul"), cost_lines())


if __name__ == "__main__":
    main()
