#!/usr/bin/env python3
"""Writes the unit-conversion page texts of the six editions, data/lang/<CODE>/<CODE>-cnv.qul
(UTF-8; the build converts them into each edition's code page).

Every factor and every table value is computed here with exact rational arithmetic from the
exact definitions of the units (NIST SP 811): the international foot and pound, the standard
gravity, the US and imperial gallons, the international table calorie and Btu (the
thermochemical calorie and Btu are given apart on the energy page). Nothing is typed by hand.

    python3 data/gen/conv_pages.py [data/lang folder, default: beside this script]

The build copies the committed files; it never runs this script. Sections:
@CONV1 .. @CONV18 one per tab, @CONV12-1 and @CONV15-1 the texts of the length and temperature
tables; a table row holds its cells separated by tab characters.
"""

from decimal import Decimal, ROUND_HALF_UP, getcontext
from fractions import Fraction as Fr
import os
import sys

getcontext().prec = 50

# ---------------------------------------------------------------------------------------------
# Exact definitions, SI base units = 1.
M = Fr(1)
INCH = Fr(254, 10000) * M
FT = 12 * INCH
YD = 3 * FT
MI = 5280 * FT
NMI = 1852 * M
MIL = INCH / 1000
CM = Fr(1, 100)
MM = Fr(1, 1000)
KM = Fr(1000)

KG = Fr(1)
LB = Fr(45359237, 10 ** 8)
OZ = LB / 16
GRAIN = LB / 7000
SHORT_TON = 2000 * LB
LONG_TON = 2240 * LB
TONNE = Fr(1000)
GRAM = Fr(1, 1000)

S = Fr(1)
MIN = 60 * S
H = 3600 * S

G0 = Fr(980665, 100000)  # standard gravity, m/s2
N = Fr(1)
LBF = LB * G0
KGF = KG * G0
DYN = Fr(1, 10 ** 5)
KIP = 1000 * LBF

J = Fr(1)
CAL_IT = Fr(41868, 10000)
CAL_TH = Fr(4184, 1000)
# 1 Btu warms 1 lb of water by 1 degF, the calorie 1 g by 1 degC.
BTU_IT = CAL_IT * 1000 * LB * Fr(5, 9)
BTU_TH = CAL_TH * 1000 * LB * Fr(5, 9)
KWH = 1000 * 3600 * J
THERM = 100000 * BTU_IT
FTLBF = FT * LBF

W = Fr(1)
HP = 550 * FTLBF / S
PS = 75 * KGF * M / S
TON_REFR = 12000 * BTU_IT / H

L = Fr(1, 1000)
GAL = 231 * INCH ** 3
IMP_GAL = Fr(454609, 10 ** 8)
BBL = 42 * GAL
K = Fr(1)
DEGF = Fr(5, 9)  # a temperature difference of 1 degF in K

assert BTU_IT == Fr(105505585262, 10 ** 8)

# ---------------------------------------------------------------------------------------------
# Editions: code, message-file code, and how unit symbols are written where the code page
# lacks a sign (the forms the edition's message file uses).
LATIN = {"{2}": "\u00b2", "{3}": "\u00b3", "{m2}": "m\u00b2", "{.}": "\u00b7", "{C}": "\u00b0C",
         "{F}": "\u00b0F", "{degC}": "\u00b0C", "{degF}": "\u00b0F", "{R}": "\u00b0R", "{x}": "\u00d7"}
# The Chinese face draws the one-character degree signs blank: degrees are written with °.
CN = dict(LATIN, **{"{2}": "2", "{3}": "3", "{m2}": "\u33a1"})
JP = dict(LATIN, **{"{2}": "2", "{3}": "3", "{m2}": "\u33a1", "{.}": "\u30fb", "{C}": "\u2103",
                    "{degC}": "\u2103"})
THAI = dict(LATIN, **{"{2}": "2", "{3}": "3", "{m2}": "m2", "{.}": ".", "{C}": "C", "{F}": "F",
                      "{degC}": "\u0e2d\u0e07\u0e28\u0e32C", "{degF}": "\u0e2d\u0e07\u0e28\u0e32F",
                      "{R}": "R", "{x}": "x"})

# The few sentences of the pages, per language.
TEXTS = {
    "en": {
        "exact": "* exact by definition; the other factors are rounded to 7 significant digits.",
        "basis": "Factors from the exact definitions of the units (NIST SP 811).",
        "cal": "cal, kcal: international table calorie, 1 cal = 4.1868 J; Btu: international table Btu, 1 Btu = 1055.05585262 J.",
        "th": "Thermochemical units: cal(th) = 4.184 J, Btu(th) = 1054.350 J.",
        "gal": "gal: US gallon = 231 in{3}; imp gal: imperial gallon = 4.54609 L; bbl: US oil barrel = 42 gal.",
        "lbf": "lbf, kgf: the weight of 1 lb and of 1 kg at the standard gravity 9.80665 m/s{2}.",
        "hp": "hp: mechanical horsepower = 550 ft{.}lbf/s; PS: metric horsepower = 75 kgf{.}m/s; RT: ton of refrigeration = 12000 Btu/h.",
        "dT": "A temperature difference: 1 K = 1 {C} = 1.8 {F}; 1 {F} = 5/9 K.",
        "ua": "Building: UA = heat loss per kelvin of the whole building; per floor area: UA divided by the floor area.",
        "tformula": "t({degC}) = (t({degF}) - 32) / 1.8     t({degF}) = 1.8 t({degC}) + 32     T(K) = t({degC}) + 273.15     T({R}) = t({degF}) + 459.67",
        "tread": "Middle column: the temperature to convert. Read as {degF}, its value in {degC} stands on the left; read as {degC}, its value in {degF} on the right.",
        "frac": "Fractions of an inch: decimal inches (exact) and millimetres (4 decimals)",
        "lread": "Middle column n: n in = mm on the left, n mm = in on the right (4 decimals).",
        "n": "n",
    },
    "de": {
        "exact": "* exakt nach Definition; die übrigen Faktoren sind auf 7 signifikante Stellen gerundet.",
        "basis": "Faktoren aus den exakten Definitionen der Einheiten (NIST SP 811).",
        "cal": "cal, kcal: internationale Tafelkalorie, 1 cal = 4.1868 J; Btu: internationale Tafel-Btu, 1 Btu = 1055.05585262 J.",
        "th": "Thermochemische Einheiten: cal(th) = 4.184 J, Btu(th) = 1054.350 J.",
        "gal": "gal: US-Gallone = 231 in{3}; imp gal: britische Gallone = 4.54609 L; bbl: US-Ölbarrel = 42 gal.",
        "lbf": "lbf, kgf: Gewichtskraft von 1 lb bzw. 1 kg bei der Normfallbeschleunigung 9.80665 m/s{2}.",
        "hp": "hp: mechanische Pferdestärke = 550 ft{.}lbf/s; PS: metrische Pferdestärke = 75 kgf{.}m/s; RT: Kältetonne = 12000 Btu/h.",
        "dT": "Temperaturdifferenz: 1 K = 1 {C} = 1.8 {F}; 1 {F} = 5/9 K.",
        "ua": "Gebäude: UA = Wärmeverlust des ganzen Gebäudes je Kelvin; je Grundfläche: UA geteilt durch die Grundfläche.",
        "tformula": "t({degC}) = (t({degF}) - 32) / 1.8     t({degF}) = 1.8 t({degC}) + 32     T(K) = t({degC}) + 273.15     T({R}) = t({degF}) + 459.67",
        "tread": "Mittlere Spalte: die umzurechnende Temperatur. Als {degF} gelesen steht ihr Wert in {degC} links, als {degC} gelesen ihr Wert in {degF} rechts.",
        "frac": "Bruchteile eines Zolls: Dezimalzoll (exakt) und Millimeter (4 Dezimalen)",
        "lread": "Mittlere Spalte n: n in = mm links, n mm = in rechts (4 Dezimalen).",
        "n": "n",
    },
    "zh": {
        "exact": "* 按定义为精确值；其余系数取 7 位有效数字。",
        "basis": "系数由各单位的精确定义计算（NIST SP 811）。",
        "cal": "cal、kcal：国际蒸汽表卡，1 cal = 4.1868 J；Btu：国际蒸汽表英热单位，1 Btu = 1055.05585262 J。",
        "th": "热化学单位：cal(th) = 4.184 J，Btu(th) = 1054.350 J。",
        "gal": "gal：美制加仑 = 231 in{3}；imp gal：英制加仑 = 4.54609 L；bbl：美制石油桶 = 42 gal。",
        "lbf": "lbf、kgf：1 lb 和 1 kg 在标准重力加速度 9.80665 m/s{2} 下的重力。",
        "hp": "hp：英制马力 = 550 ft{.}lbf/s；PS：公制马力 = 75 kgf{.}m/s；RT：冷吨 = 12000 Btu/h。",
        "dT": "温差：1 K = 1 {C} = 1.8 {F}；1 {F} = 5/9 K。",
        "ua": "建筑物：UA = 整栋建筑每开尔文的热损失；按建筑面积：UA 除以建筑面积。",
        "tformula": "t({degC}) = (t({degF}) - 32) / 1.8     t({degF}) = 1.8 t({degC}) + 32     T(K) = t({degC}) + 273.15     T({R}) = t({degF}) + 459.67",
        "tread": "中间一列为待换算的温度：视为 {degF} 时，左列为其 {degC} 值；视为 {degC} 时，右列为其 {degF} 值。",
        "frac": "英寸分数：十进制英寸（精确值）与毫米（4 位小数）",
        "lread": "中间一列 n：左列为 n in 的 mm 值，右列为 n mm 的 in 值（4 位小数）。",
        "n": "n",
    },
    "ja": {
        "exact": "* 定義による厳密値。その他の係数は有効数字 7 桁に丸めてあります。",
        "basis": "係数は各単位の厳密な定義から計算しています（NIST SP 811）。",
        "cal": "cal、kcal：国際蒸気表カロリー、1 cal = 4.1868 J。Btu：国際蒸気表 Btu、1 Btu = 1055.05585262 J。",
        "th": "熱化学単位：cal(th) = 4.184 J、Btu(th) = 1054.350 J。",
        "gal": "gal：米ガロン = 231 in{3}、imp gal：英ガロン = 4.54609 L、bbl：米石油バレル = 42 gal。",
        "lbf": "lbf、kgf：標準重力加速度 9.80665 m/s{2} における 1 lb および 1 kg の重量。",
        "hp": "hp：英馬力 = 550 ft{.}lbf/s、PS：仏馬力 = 75 kgf{.}m/s、RT：冷凍トン = 12000 Btu/h。",
        "dT": "温度差：1 K = 1 {C} = 1.8 {F}、1 {F} = 5/9 K。",
        "ua": "建物：UA = 建物全体の 1 K あたりの熱損失。床面積あたり：UA を床面積で割った値。",
        "tformula": "t({degC}) = (t({degF}) - 32) / 1.8     t({degF}) = 1.8 t({degC}) + 32     T(K) = t({degC}) + 273.15     T({R}) = t({degF}) + 459.67",
        "tread": "中央の列が換算する温度です。{degF} とみなすと左の列がその {degC} の値、{degC} とみなすと右の列がその {degF} の値です。",
        "frac": "インチの分数：10 進インチ（厳密値）とミリメートル（小数 4 桁）",
        "lread": "中央の列 n：左は n in の mm の値、右は n mm の in の値（小数 4 桁）。",
        "n": "n",
    },
    "th": {
        "exact": "* ค่าที่แน่นอนตามนิยาม ค่าอื่นปัดเป็นเลขนัยสำคัญ 7 หลัก",
        "basis": "คำนวณจากนิยามที่แน่นอนของหน่วย (NIST SP 811)",
        "cal": "cal, kcal: แคลอรีตารางสากล 1 cal = 4.1868 J; Btu: บีทียูตารางสากล 1 Btu = 1055.05585262 J",
        "th": "หน่วยเทอร์โมเคมี: cal(th) = 4.184 J, Btu(th) = 1054.350 J",
        "gal": "gal: แกลลอนสหรัฐ = 231 in{3}; imp gal: แกลลอนอังกฤษ = 4.54609 L; bbl: บาร์เรลน้ำมันสหรัฐ = 42 gal",
        "lbf": "lbf, kgf: น้ำหนักของมวล 1 lb และ 1 kg ที่ความเร่งโน้มถ่วงมาตรฐาน 9.80665 m/s{2}",
        "hp": "hp: แรงม้าอังกฤษ = 550 ft{.}lbf/s; PS: แรงม้าเมตริก = 75 kgf{.}m/s; RT: ตันความเย็น = 12000 Btu/h",
        "dT": "ผลต่างอุณหภูมิ: 1 K = 1 {C} = 1.8 {F}; 1 {F} = 5/9 K",
        "ua": "อาคาร: UA = การสูญเสียความร้อนของทั้งอาคารต่อ 1 เคลวิน; ต่อพื้นที่: UA หารด้วยพื้นที่อาคาร",
        "tformula": "t({degC}) = (t({degF}) - 32) / 1.8     t({degF}) = 1.8 t({degC}) + 32     T(K) = t({degC}) + 273.15     T({R}) = t({degF}) + 459.67",
        "tread": "คอลัมน์กลางคืออุณหภูมิที่จะแปลง: ถ้าเป็น {degF} ค่า {degC} อยู่ทางซ้าย ถ้าเป็น {degC} ค่า {degF} อยู่ทางขวา",
        "frac": "เศษส่วนของนิ้ว: นิ้วทศนิยม (ค่าแน่นอน) และมิลลิเมตร (ทศนิยม 4 ตำแหน่ง)",
        "lread": "คอลัมน์กลาง n: ซ้ายคือ n in เป็น mm ขวาคือ n mm เป็น in (ทศนิยม 4 ตำแหน่ง)",
        "n": "n",
    },
}

EDITIONS = [("EN", "en", LATIN), ("EU", "de", LATIN), ("CN", "zh", CN), ("JP", "ja", JP),
            ("THAI", "th", THAI), ("SIMBREX", "en", LATIN)]

# ---------------------------------------------------------------------------------------------
# Pages: (notes, base unit, [(unit, value in base units)...]). Every page lists each unit in
# the base unit and the base unit in each unit.
PAGES = [
    ([], [("m/s{2}", [("ft/s{2}", FT), ("in/s{2}", INCH), ("cm/s{2} (Gal)", CM), ("g (9.80665 m/s{2})", G0)])]),
    ([], [("{m2}", [("cm{2}", CM ** 2), ("mm{2}", MM ** 2), ("in{2}", INCH ** 2), ("ft{2}", FT ** 2),
                  ("yd{2}", YD ** 2), ("acre", 43560 * FT ** 2), ("ha", Fr(10000)), ("km{2}", KM ** 2),
                  ("mi{2}", MI ** 2)])]),
    (["gal"], [("kg/m{3}", [("g/cm{3}", GRAM / CM ** 3), ("kg/L", KG / L), ("lb/ft{3}", LB / FT ** 3),
                          ("lb/in{3}", LB / INCH ** 3), ("lb/gal", LB / GAL), ("oz/in{3}", OZ / INCH ** 3)])]),
    (["cal", "th"], [("J", [("kJ", 1000 * J), ("kWh", KWH), ("cal", CAL_IT), ("kcal", 1000 * CAL_IT),
                          ("cal(th)", CAL_TH), ("kcal(th)", 1000 * CAL_TH), ("Btu", BTU_IT), ("Btu(th)", BTU_TH),
                          ("therm", THERM), ("ft{.}lbf", FTLBF), ("kgf{.}m", KGF * M)])]),
    ([], [("kg/s", [("kg/min", KG / MIN), ("kg/h", KG / H), ("t/h", TONNE / H), ("lb/s", LB / S),
                  ("lb/min", LB / MIN), ("lb/h", LB / H), ("short ton/h", SHORT_TON / H)])]),
    (["gal"], [("m{3}/h", [("m{3}/s", H), ("L/s", L * H), ("L/min", L / MIN * H), ("ft{3}/min", FT ** 3 / MIN * H),
                         ("ft{3}/h", FT ** 3), ("gal/min", GAL / MIN * H), ("gal/h", GAL),
                         ("imp gal/min", IMP_GAL / MIN * H), ("bbl/day", BBL / 24)])]),
    (["gal"], [("m{3}/(h{.}{m2})", [("m/s", H), ("L/(s{.}{m2})", L * H), ("L/(min{.}{m2})", L / MIN * H),
                                  ("ft{3}/(min{.}ft{2})", FT / MIN * H), ("gal/(min{.}ft{2})", GAL / MIN / FT ** 2 * H)])]),
    (["lbf"], [("N", [("kN", 1000 * N), ("dyn", DYN), ("kgf", KGF), ("lbf", LBF), ("kip", KIP),
                    ("ozf", OZ * G0)])]),
    (["cal"], [("W/{m2}", [("kW/{m2}", Fr(1000)), ("W/cm{2}", 1 / CM ** 2), ("kcal/(h{.}{m2})", 1000 * CAL_IT / H),
                         ("Btu/(h{.}ft{2})", BTU_IT / H / FT ** 2), ("W/ft{2}", 1 / FT ** 2),
                         ("cal/(s{.}cm{2})", CAL_IT / CM ** 2)])]),
    (["cal", "ua"], [("W/K", [("kW/K", Fr(1000)), ("kcal/(h{.}{C})", 1000 * CAL_IT / H), ("Btu/(h{.}{F})", BTU_IT / H / DEGF)]),
                     ("W/({m2}{.}K)", [("kcal/(h{.}{m2}{.}{C})", 1000 * CAL_IT / H),
                                       ("Btu/(h{.}ft{2}{.}{F})", BTU_IT / H / FT ** 2 / DEGF)])]),
    (["cal"], [("W/({m2}{.}K)", [("kcal/(h{.}{m2}{.}{C})", 1000 * CAL_IT / H),
                               ("Btu/(h{.}ft{2}{.}{F})", BTU_IT / H / FT ** 2 / DEGF),
                               ("cal/(s{.}cm{2}{.}{C})", CAL_IT / CM ** 2), ("W/(cm{2}{.}K)", 1 / CM ** 2)])]),
    ([], [("m", [("in", INCH), ("ft", FT), ("yd", YD), ("mi", MI), ("nmi", NMI), ("mil", MIL)])]),
    ([], [("kg", [("g", GRAM), ("t", TONNE), ("lb", LB), ("oz", OZ), ("grain", GRAIN), ("short ton", SHORT_TON),
                ("long ton", LONG_TON)])]),
    (["cal", "hp"], [("W", [("kW", 1000 * W), ("kcal/h", 1000 * CAL_IT / H), ("Btu/h", BTU_IT / H),
                          ("ft{.}lbf/s", FTLBF / S), ("kgf{.}m/s", KGF * M / S), ("hp", HP), ("PS", PS),
                          ("RT", TON_REFR)])]),
    None,  # temperature: formulas and tables
    (["cal"], [("W/(m{.}K)", [("kcal/(h{.}m{.}{C})", 1000 * CAL_IT / H), ("Btu/(h{.}ft{.}{F})", BTU_IT / H / FT / DEGF),
                            ("Btu{.}in/(h{.}ft{2}{.}{F})", BTU_IT * INCH / H / FT ** 2 / DEGF),
                            ("cal/(s{.}cm{.}{C})", CAL_IT / CM)]),
                ("{m2}{.}K/W", [("h{.}{m2}{.}{C}/kcal", H / (1000 * CAL_IT)), ("h{.}ft{2}{.}{F}/Btu", H * FT ** 2 * DEGF / BTU_IT)])]),
    (["gal"], [("m{3}", [("L", L), ("cm{3}", CM ** 3), ("in{3}", INCH ** 3), ("ft{3}", FT ** 3), ("yd{3}", YD ** 3),
                       ("gal", GAL), ("imp gal", IMP_GAL), ("bbl", BBL)])]),
    (["gal"], [("m{3}/h", [("m{3}/min", Fr(60)), ("L/s", L * H), ("L/min", L / MIN * H),
                         ("ft{3}/min (cfm)", FT ** 3 / MIN * H), ("ft{3}/h", FT ** 3), ("gal/min", GAL / MIN * H)])]),
]
assert len(PAGES) == 18

LENGTH_PAGE, TEMPERATURE_PAGE = 12, 15


def exact_text(value, digits=12):
    """The decimal text of value when it terminates within `digits` significant digits."""
    d = Decimal(value.numerator) / Decimal(value.denominator)
    if Decimal(value.numerator) != d * Decimal(value.denominator):
        return None
    t = format(d.normalize(), "f")
    sig = t.replace("-", "").replace(".", "").lstrip("0")
    return t if len(sig) <= digits else None


def sig7(value):
    d = Decimal(value.numerator) / Decimal(value.denominator)
    e = d.adjusted()
    q = Decimal(1).scaleb(e - 6)
    return d.quantize(q, rounding=ROUND_HALF_UP)


def factor_text(value, sym):
    """A factor as the pages write it: exact values in full with "*", others to 7 digits;
    very small and very large ones as a power of ten."""
    exact = exact_text(value)
    d = Decimal(value.numerator) / Decimal(value.denominator)
    if exact is not None and (Decimal("0.0001") <= abs(d) < Decimal(10) ** 9):
        return exact + "*"
    r = sig7(value) if exact is None else Decimal(exact)
    if Decimal("0.0001") <= abs(r) < Decimal(10) ** 9:
        return format(r if exact is None else r.normalize(), "f") + ("*" if exact is not None else "")
    e = r.adjusted()
    m = r.scaleb(-e)
    if exact is not None:
        m = m.normalize()
    return "{} {} 10\\U{}\\U".format(format(m, "f"), sym["{x}"], e) + ("*" if exact is not None else "")


def render(template, sym):
    out = template
    for key in ("{m2}", "{degC}", "{degF}", "{2}", "{3}", "{.}", "{C}", "{F}", "{R}", "{x}"):
        out = out.replace(key, sym[key])
    return out


def tab_names(code):
    path = os.path.join(LANG_DIR, code, code + "-msg.qul")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    # The conversion tab names follow the 10 product and 10 appendix names in the lists.
    start = lines.index("@LISTS AND CAPTIONS")
    head = start + 1
    names = lines[head:]
    # Lists: 9 chapter names ... located by the first " 1. " after the appendix names.
    firsts = [i for i, l in enumerate(names) if l.lstrip().startswith("1.")]
    return [n.strip() for n in names[firsts[2]:firsts[2] + 18]]


def factor_page(number, title, page, sym, texts):
    notes, groups = page
    lines = ["\\B" + title + "\\B", ""]
    for base, units in groups:
        base_r = render(base, sym)
        for u, v in units:
            lines.append("1 {} = {} {}".format(render(u, sym), factor_text(v, sym), base_r))
        lines.append("")
        for u, v in units:
            lines.append("1 {} = {} {}".format(base_r, factor_text(1 / v, sym), render(u, sym)))
        lines.append("")
    for key in notes:
        lines.append(render(texts[key], sym))
    lines.append(render(texts["exact"], sym))
    lines.append(render(texts["basis"], sym))
    return lines


def temperature_page(title, sym, texts):
    return ["\\B" + title + "\\B", "", render(texts["tformula"], sym), render(texts["tread"], sym)]


def length_page_extra(sym, texts):
    """The cells of the two length tables: @CONV12-1."""
    lines = [render(texts["frac"], sym)]
    lines.append("\t".join(["in", "in", "mm"] * 3))
    for row in range(21):
        cells = []
        for group in range(3):
            k = 1 + row + 21 * group
            f = Fr(k, 64)
            inches = exact_text(f)
            mm = (Decimal(f.numerator) / Decimal(f.denominator) * Decimal("25.4")).quantize(
                Decimal("0.0001"), rounding=ROUND_HALF_UP)
            cells += ["{}/{}".format(f.numerator, f.denominator), inches.lstrip("0"), format(mm, "f")]
        lines.append("\t".join(cells))
    lines += ["", render(texts["lread"], sym)]
    lines.append("\t".join(["mm", texts["n"], "in"] * 3))
    for row in range(21):
        cells = []
        for group in range(3):
            n = 1 + row + 21 * group
            mm = Decimal(n) * Decimal("25.4")
            inch = (Decimal(n) / Decimal("25.4")).quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP)
            cells += [format(mm.quantize(Decimal("0.1")), "f"), str(n), format(inch, "f")]
        lines.append("\t".join(cells))
    return lines


def temperature_page_extra(sym, texts):
    """The cells of the two temperature tables: @CONV15-1 (30 and 40 rows, two lines between)."""
    c, f = sym["{degC}"], sym["{degF}"]
    one = Decimal("0.1")

    def cells(t):
        tc = ((Decimal(t) - 32) / Decimal("1.8")).quantize(one, rounding=ROUND_HALF_UP)
        tf = (Decimal("1.8") * t + 32).quantize(one, rounding=ROUND_HALF_UP)
        return [format(tc + 0, "f"), str(t), format(tf + 0, "f")]

    head = "\t".join([c, "t", f] * 3)
    lines = [head]
    for row in range(30):
        lines.append("\t".join(sum((cells(-40 + row + 30 * g) for g in range(3)), [])))
    lines += ["", "", head]
    for row in range(40):
        lines.append("\t".join(sum((cells(50 + 5 * (row + 40 * g)) for g in range(3)), [])))
    return lines


def edition_lines(code, lang, sym):
    texts = TEXTS[lang]
    titles = tab_names(code)
    out = []
    for number in range(1, 19):
        out.append("@CONV{}".format(number))
        page = PAGES[number - 1]
        if number == TEMPERATURE_PAGE:
            out += temperature_page(titles[number - 1], sym, texts)
        else:
            out += factor_page(number, titles[number - 1], page, sym, texts)
        if number == LENGTH_PAGE:
            out.append("@CONV12-1")
            out += length_page_extra(sym, texts)
        if number == TEMPERATURE_PAGE:
            out.append("@CONV15-1")
            out += temperature_page_extra(sym, texts)
    return out


LANG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang")


def main():
    global LANG_DIR
    if len(sys.argv) > 1:
        LANG_DIR = sys.argv[1]
    for code, lang, sym in EDITIONS:
        lines = edition_lines(code, lang, sym)
        path = os.path.join(LANG_DIR, code, code + "-cnv.qul")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
