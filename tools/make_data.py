#!/usr/bin/env python3
"""Writes the files that ship in Vornak's program folder (data/).

Every file is written in Windows-1252 with CR LF line ends. The tables below
carry their source notes; run this script after changing any of them:

    python3 tools/make_data.py

With --check nothing is written: the script compares what it would write with
the files in data/ and ends with status 1 when any of them differs (the test
suite runs it so).

Files written: Userp.txt, Fluid.txt, Waermekapazitaet.txt, Rauigkeit.txt, a_Rohre.hlp, a_Zeta.hlp,
V-Beispiel-*.txt and the help chapters 1_Info.hlp, 2_Administration.hlp,
3_Druckverlust.hlp (their texts stand at the end of this script).
"""

import math
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HIER), "data")
PRUEFEN = "--check" in sys.argv[1:]
ABWEICHUNGEN = []


# ---------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------

def zahl(v):
    """Number text of the value files: "." as decimal point, no leading zero
    between -1 and 1 (.25), exponent form (1.821E-05) below 1E-04, at most
    7 significant digits, no trailing zeros."""
    if v == 0:
        return "0"
    if abs(v) < 1e-4:
        mant, exp = ("%.6E" % v).split("E")
        mant = mant.rstrip("0").rstrip(".")
        e = int(exp)
        return "%sE%s%02d" % (mant, "-" if e < 0 else "+", abs(e))
    t = ("%.7g" % v)
    if "e" in t or "E" in t:
        raise ValueError("number out of range for plain form: %r" % v)
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    if t.startswith("0."):
        t = t[1:]
    elif t.startswith("-0."):
        t = "-" + t[2:]
    return t


def text(s):
    """A quoted text field; table texts never contain a double quote."""
    if '"' in s:
        raise ValueError("double quote in table text: %r" % s)
    return '"%s"' % s


def schreiben(name, zeilen):
    """Writes the lines in Windows-1252, every line ended by CR LF."""
    for z in zeilen:
        if "\r" in z or "\n" in z:
            raise ValueError("%s: line break inside a line: %r" % (name, z))
    roh = "".join(z + "\r\n" for z in zeilen).encode("cp1252")
    pfad = os.path.join(DATA, name)
    if PRUEFEN:
        try:
            with open(pfad, "rb") as f:
                gleich = f.read() == roh
        except OSError:
            gleich = False
        if not gleich:
            ABWEICHUNGEN.append(name)
        return
    with open(pfad, "wb") as f:
        f.write(roh)
    print("%-28s %4d lines" % (name, len(zeilen)))


def spalte_41(beschreibung, wert, breite_text, fmt):
    """A fixed-column line: text in positions 1..breite_text, blanks up to 40,
    the value right-aligned in positions 41 to 48."""
    if len(beschreibung) > breite_text:
        raise ValueError("text too long (%d > %d): %r"
                         % (len(beschreibung), breite_text, beschreibung))
    w = fmt % wert
    if len(w) > 8:
        raise ValueError("value too wide: %r" % w)
    return beschreibung.ljust(40) + w.rjust(8)


# ---------------------------------------------------------------------------
# Userp.txt: user settings (fonts, margins, page height, folders, addresses)
# ---------------------------------------------------------------------------

def userp():
    zeilen = [
        "0,0",
        '"Courier New",#FALSE#,10',   # normal print font: fixed pitch
        '"Calibri",#TRUE#,12',        # title print font
        "3,10",                       # top margin in lines, left margin in columns
        "10.9",                       # usable page height in inches
        '""',                         # default folder for projects
        '""',                         # default folder for floor-heating files
        "",                           # two spare text lines, kept unchanged
        "",
    ]
    zeilen += [""] * 12               # architect and author address lines
    assert len(zeilen) == 21
    schreiben("Userp.txt", zeilen)


# ---------------------------------------------------------------------------
# Fluid.txt: name, density rho [kg/m3], dynamic viscosity eta [Pa s]
# ---------------------------------------------------------------------------

# Water at 1.01325 bar. Density: IAPWS-95; viscosity: IAPWS 2008 formulation
# (the values of the CRC Handbook table "Properties of water in the range
# 0-100 C"). (t [C], rho [kg/m3], eta [mPa s])
WASSER = [
    (5, 999.97, 1.5182), (10, 999.70, 1.3059), (15, 999.10, 1.1375),
    (20, 998.21, 1.0016), (25, 997.05, .8900), (30, 995.65, .7972),
    (35, 994.03, .7191), (40, 992.22, .6527), (45, 990.21, .5958),
    (50, 988.04, .5465), (55, 985.69, .5036), (60, 983.20, .4660),
    (65, 980.55, .4329), (70, 977.76, .4035), (75, 974.84, .3774),
    (80, 971.79, .3540), (85, 968.61, .3330), (90, 965.31, .3150),
]

# Water-glycol mixtures, glycol share in percent by mass. Values of the
# correlations of A. Melinder, Properties of Secondary Working Fluids for
# Indirect Systems, IIR 2010 (the basis of the ASHRAE and VDI tables),
# evaluated and rounded to 0.1 kg/m3 and 4 digits of viscosity. Temperatures
# from 3 K or more above the freezing point (ethylene glycol 20/30/40 %:
# -7.9/-14.6/-23.8 C; propylene glycol: -7.1/-12.7/-21.1 C). The values at
# 60 and 80 C (propylene glycol 40 %, solar circuits) lie above the range of
# the correlation and agree within a few percent with the published tables.
# (name, percent, t [C], rho [kg/m3], eta [mPa s])
GLYKOL = [
    ("Ethylenglykol", 20, -5, 1029.8, 3.864),
    ("Ethylenglykol", 20, 0, 1029.1, 3.195),
    ("Ethylenglykol", 20, 10, 1026.9, 2.260),
    ("Ethylenglykol", 20, 20, 1024.1, 1.667),
    ("Ethylenglykol", 20, 40, 1016.4, 1.011),
    ("Ethylenglykol", 30, -10, 1047.5, 6.508),
    ("Ethylenglykol", 30, 0, 1045.0, 4.298),
    ("Ethylenglykol", 30, 10, 1041.8, 2.983),
    ("Ethylenglykol", 30, 20, 1038.0, 2.166),
    ("Ethylenglykol", 30, 40, 1028.8, 1.286),
    ("Ethylenglykol", 40, -20, 1066.7, 15.07),
    ("Ethylenglykol", 40, -10, 1063.8, 9.092),
    ("Ethylenglykol", 40, 0, 1060.4, 5.834),
    ("Ethylenglykol", 40, 10, 1056.4, 3.959),
    ("Ethylenglykol", 40, 20, 1051.9, 2.825),
    ("Ethylenglykol", 40, 40, 1041.4, 1.632),
    ("Propylenglykol", 20, -5, 1020.8, 5.410),
    ("Propylenglykol", 20, 0, 1020.1, 4.313),
    ("Propylenglykol", 20, 10, 1017.9, 2.875),
    ("Propylenglykol", 20, 20, 1014.8, 2.030),
    ("Propylenglykol", 20, 40, 1006.4, 1.169),
    ("Propylenglykol", 30, -10, 1034.3, 12.33),
    ("Propylenglykol", 30, 0, 1031.6, 7.117),
    ("Propylenglykol", 30, 10, 1028.0, 4.439),
    ("Propylenglykol", 30, 20, 1023.8, 2.965),
    ("Propylenglykol", 30, 40, 1013.4, 1.573),
    ("Propylenglykol", 40, -15, 1048.1, 31.56),
    ("Propylenglykol", 40, -10, 1046.4, 22.24),
    ("Propylenglykol", 40, 0, 1042.4, 11.88),
    ("Propylenglykol", 40, 10, 1037.6, 6.935),
    ("Propylenglykol", 40, 20, 1032.3, 4.384),
    ("Propylenglykol", 40, 40, 1020.1, 2.141),
    ("Propylenglykol", 40, 60, 1006.3, 1.283),
    ("Propylenglykol", 40, 80, 991.6, .8740),
]

# Dry air at 1013.25 hPa. Density from the ideal gas law with the gas
# constant of dry air 287.058 J/(kg K) (ISO 2533 / DIN 1343). Viscosity:
# 18.21 uPa s at 20 C (VDI-Waermeatlas, dry air) scaled with (T/293.15)^0.76,
# which stays within 0.3 % of the VDI table from -20 to 60 C.
LUFT_T = [-10, 0, 10, 20, 30, 40]


def luft(t):
    tk = t + 273.15
    rho = 101325.0 / (287.058 * tk)
    eta = 18.21e-6 * (tk / 293.15) ** 0.76
    return float("%.4g" % rho), float("%.4g" % eta)


def grad(t):
    return "%d °C" % t


def fluid():
    zeilen = ["Fluid, rho [kg/m3], eta [Pa s]. Quellen: Wasser IAPWS-95 und "
              "IAPWS 2008 (1,013 bar); Glykol-Wasser (Massenanteil) nach "
              "Melinder (IIR 2010); Luft trocken 1013 hPa nach ISO 2533 und "
              "VDI-Wärmeatlas"]
    zeilen.append("%s,0,0" % text("Werte eingeben"))
    for t, rho, eta in WASSER:
        zeilen.append("%s,%s,%s" % (text("Wasser " + grad(t)), zahl(rho),
                                    zahl(eta / 1000.0)))
    for name, pr, t, rho, eta in GLYKOL:
        zeilen.append("%s,%s,%s" % (text("%s %d %% %s" % (name, pr, grad(t))),
                                    zahl(rho), zahl(eta / 1000.0)))
    for t in LUFT_T:
        rho, eta = luft(t)
        zeilen.append("%s,%s,%s" % (text("Luft " + grad(t)), zahl(rho), zahl(eta)))
    assert len(zeilen) - 1 <= 121
    schreiben("Fluid.txt", zeilen)


# ---------------------------------------------------------------------------
# Waermekapazitaet.txt: medium, t [C], specific heat capacity c_p [kJ/(kg K)],
# density rho [kg/m3]; the flow from a heat load in the section editor
# (m' = Q / (c_p dT)) takes c_p of the project's fluid from it.
# ---------------------------------------------------------------------------

# Water: IAPWS-IF97 region 1 (the Gibbs free energy of the liquid; IAPWS,
# Revised Release on the IAPWS Industrial Formulation 1997, 2007), at
# 1.01325 bar like the water rows of Fluid.txt. (I, J, n)
IF97_R1 = [
    (0, -2, .14632971213167), (0, -1, -.84548187169114),
    (0, 0, -.37563603672040e1), (0, 1, .33855169168385e1),
    (0, 2, -.95791963387872), (0, 3, .15772038513228),
    (0, 4, -.16616417199501e-1), (0, 5, .81214629983568e-3),
    (1, -9, .28319080123804e-3), (1, -7, -.60706301565874e-3),
    (1, -1, -.18990068218419e-1), (1, 0, -.32529748770505e-1),
    (1, 1, -.21841717175414e-1), (1, 3, -.52838357969930e-4),
    (2, -3, -.47184321073267e-3), (2, 0, -.30001780793026e-3),
    (2, 1, .47661393906987e-4), (2, 3, -.44141845330846e-5),
    (2, 17, -.72694996297594e-15), (3, -4, -.31679644845054e-4),
    (3, 0, -.28270797985312e-5), (3, 6, -.85205128120103e-9),
    (4, -5, -.22425281908000e-5), (4, -2, -.65171222895601e-6),
    (4, 10, -.14341729937924e-12), (5, -8, -.40516996860117e-6),
    (8, -11, -.12734301741641e-8), (8, -6, -.17424871230634e-9),
    (21, -29, -.68762131295531e-18), (23, -31, .14478307828521e-19),
    (29, -38, .26335781662795e-22), (30, -39, -.11947622640071e-22),
    (31, -40, .18228094581404e-23), (32, -41, -.93537087292458e-25),
]
IF97_R = .461526  # specific gas constant of water [kJ/(kg K)]


def if97_wasser(t, p_mpa=.101325):
    """Density [kg/m3] and c_p [kJ/(kg K)] of liquid water at t [C] and
    p [MPa] from IAPWS-IF97 region 1: v = R T pi gamma_pi / p,
    c_p = -R tau^2 gamma_tautau."""
    tk = t + 273.15
    pi = p_mpa / 16.53
    tau = 1386.0 / tk
    g_pi = sum(-n * i * (7.1 - pi) ** (i - 1) * (tau - 1.222) ** j
               for i, j, n in IF97_R1)
    g_tt = sum(n * (7.1 - pi) ** i * j * (j - 1) * (tau - 1.222) ** (j - 2)
               for i, j, n in IF97_R1)
    v = IF97_R * tk * pi * g_pi / (p_mpa * 1000.0)
    return 1.0 / v, -IF97_R * tau * tau * g_tt


def if97_pruefen():
    """The verification values of the release (its table 5): v [m3/kg] and
    c_p [kJ/(kg K)] at (T [K], p [MPa])."""
    for tk, p, v, cp in ((300, 3, .100215168e-2, .417301218e1),
                         (300, 80, .971180894e-3, .401008987e1),
                         (500, 3, .120241800e-2, .465580682e1)):
        rho, c = if97_wasser(tk - 273.15, p)
        # The release gives nine significant digits.
        assert abs(1 / rho / v - 1) < 1e-8 and abs(c / cp - 1) < 1e-8, (tk, p)


WASSER_CP_T = list(range(0, 100, 5))  # 0 to 95 C: liquid at 1.01325 bar

# Water-glycol mixtures: the correlations of A. Melinder (IIR 2010) that give
# the glycol rows of Fluid.txt, here for c_p as well: f = sum a_ij (x - xm)^i
# (t - tm)^j, x the glycol share in percent by mass, t in C, i = 0..5 with
# 4, 4, 4, 3, 2, 1 terms in t. (xm [%], tm [C], density, c_p [J/(kg K)])
MELINDER = {
    "Ethylenglykol": (30.8462, 31.728, [
        1.034e3, -4.781e-1, -2.692e-3, 4.725e-6, 1.311e0, -6.876e-3, 4.805e-5,
        1.690e-8, 7.490e-5, 7.855e-5, -3.995e-7, 4.982e-9, -1.062e-4,
        1.229e-6, -1.153e-8, -9.623e-7, -7.221e-8, 4.891e-8], [
        3.737e3, 2.930e0, -4.675e-3, -1.389e-5, -1.799e1, 1.046e-1,
        -4.147e-4, 1.847e-7, -9.933e-2, 3.516e-4, 5.109e-6, -7.138e-8,
        2.610e-3, -1.189e-6, -1.643e-7, 1.537e-5, -4.272e-7, -1.618e-6]),
    "Propylenglykol": (30.7031, 32.7083, [
        1.018e3, -5.406e-1, -2.666e-3, 1.347e-5, 7.604e-1, -9.450e-3,
        5.541e-5, -1.343e-7, -2.498e-3, 2.700e-5, -4.018e-7, 3.376e-9,
        -1.550e-4, 2.829e-6, -7.175e-9, -1.131e-6, -2.221e-8, 2.342e-8], [
        3.882e3, 2.699e0, -1.659e-3, -1.032e-5, -1.304e1, 5.070e-2,
        -4.752e-5, 1.522e-6, -1.598e-1, 9.534e-5, 1.167e-5, -4.870e-8,
        3.539e-4, 3.102e-5, -2.950e-7, 5.000e-5, -7.135e-7, -4.959e-7]),
}


def melinder(a, xm, tm, x, t):
    f = 0.0
    k = 0
    for i, terme in enumerate((4, 4, 4, 3, 2, 1)):
        for j in range(terme):
            f += a[k] * (x - xm) ** i * (t - tm) ** j
            k += 1
    return f


def melinder_pruefen():
    """The densities of the correlation are the glycol rows of Fluid.txt."""
    for name, pr, t, rho, _ in GLYKOL:
        xm, tm, a_rho, _ = MELINDER[name]
        assert round(melinder(a_rho, xm, tm, pr, t), 1) == rho, (name, pr, t)


def glykol_bereiche():
    """Per mixture of Fluid.txt its temperatures in 5 K steps, from its
    lowest to its highest row there (propylene glycol 40 % up to 80 C, above
    the range of the correlation, as in Fluid.txt)."""
    bereiche = {}
    for name, pr, t, _, _ in GLYKOL:
        lo, hi = bereiche.get((name, pr), (t, t))
        bereiche[(name, pr)] = (min(lo, t), max(hi, t))
    return [(name, pr, list(range(lo, hi + 1, 5)))
            for (name, pr), (lo, hi) in sorted(bereiche.items())]


# Dry air at 1013.25 hPa: c_p 1.006 kJ/(kg K) from -10 to 40 C, where the
# value of the reference equation of state for air (E. W. Lemmon et al., J.
# Phys. Chem. Ref. Data 29 (2000) 331) stays within 1.0058 and 1.0068 (at
# 20 C: 1.0061); density as in Fluid.txt (ideal gas law).
LUFT_CP = 1.006


def waermekapazitaet():
    if97_pruefen()
    melinder_pruefen()
    zeilen = ["Medium, t [°C], c_p [kJ/(kg K)], rho [kg/m3]. Quellen: Wasser "
              "IAPWS-IF97 Region 1 (1,01325 bar); Glykol-Wasser "
              "(Massenanteil) nach Melinder (IIR 2010); Luft trocken "
              "1013 hPa: c_p nach Lemmon et al. (2000), rho ideales Gas "
              "(ISO 2533)"]
    for t in WASSER_CP_T:
        rho, cp = if97_wasser(t)
        zeilen.append("%s,%d,%s,%s" % (text("Wasser"), t, zahl(round(cp, 4)),
                                       zahl(round(rho, 2))))
    for name, pr, temperaturen in glykol_bereiche():
        xm, tm, a_rho, a_cp = MELINDER[name]
        for t in temperaturen:
            rho = melinder(a_rho, xm, tm, pr, t)
            cp = melinder(a_cp, xm, tm, pr, t) / 1000.0
            zeilen.append("%s,%d,%s,%s" % (text("%s %d %%" % (name, pr)), t,
                                           zahl(round(cp, 4)),
                                           zahl(round(rho, 1))))
    for t in LUFT_T:
        rho, _ = luft(t)
        zeilen.append("%s,%d,%s,%s" % (text("Luft"), t, zahl(LUFT_CP),
                                       zahl(rho)))
    schreiben("Waermekapazitaet.txt", zeilen)


# ---------------------------------------------------------------------------
# Rauigkeit.txt: surface, absolute roughness k [mm]
# ---------------------------------------------------------------------------

# Values as widely published for design (Recknagel, Taschenbuch fuer Heizung
# und Klimatechnik; VDI 3803; DIN EN 12237 and ASHRAE Fundamentals for ducts;
# DIN 1988-300 for drinking-water and plastic pipes). Names at most 40
# characters: the chooser shows 40.
RAUIGKEIT = [
    ("Stahlrohr neu", .045),
    ("Stahlrohr gebraucht, Heizung", .1),
    ("Stahlrohr alt, verkrustet", 1.0),
    ("Stahlrohr verzinkt", .15),
    ("Präzisionsstahlrohr", .01),
    ("Kupferrohr", .0015),
    ("Edelstahlrohr", .0015),
    ("Kunststoffrohr PE-X", .007),
    ("Kunststoffrohr PP", .007),
    ("Kunststoffrohr PVC", .007),
    ("Mehrschichtverbundrohr", .007),
    ("Gusseisenrohr", .25),
    ("Blechkanal verzinkt", .15),
    ("Wickelfalzrohr", .1),
    ("Flexibler Lüftungsschlauch, gestreckt", 3.0),
    ("Betonkanal glatt", .5),
    ("Betonkanal rau", 3.0),
    ("Mauerwerkskanal verputzt", 1.5),
    ("Mauerwerkskanal roh (Ziegel)", 5.0),
]


def rauigkeit():
    zeilen = ["Oberfläche, k [mm]. Quellen: Recknagel, Taschenbuch für Heizung "
              "und Klimatechnik; VDI 3803; DIN 1988-300; ASHRAE Fundamentals"]
    zeilen.append("%s,0" % text("Werte eingeben"))
    for name, k in RAUIGKEIT:
        assert len(name) <= 40, name
        zeilen.append("%s,%s" % (text(name), zahl(k)))
    assert len(zeilen) - 1 <= 21
    schreiben("Rauigkeit.txt", zeilen)


# ---------------------------------------------------------------------------
# a_Rohre.hlp: pipe series, description 1..40, inner diameter [mm] in 41..48
# ---------------------------------------------------------------------------

def dn_rohr(serie, dn, zoll, da, s):
    besch = "%s DN %-3d %-6s %s x %s" % (serie, dn, zoll, dez(da), wand(s))
    return besch, da - 2 * s


def dez(v):
    """A dimension with a German decimal comma and without trailing zeros."""
    t = ("%.2f" % v).rstrip("0").rstrip(".")
    return t.replace(".", ",")


def wand(s):
    """A wall thickness with at least one decimal (2,0; 2,35)."""
    t = dez(s)
    return t if "," in t else t + ",0"


def da_rohr(serie, da, s):
    return "%s %s x %s" % (serie, dez(da), wand(s)), da - 2 * s


# DIN EN 10255, medium series M: threaded steel tubes (the series that
# replaced DIN 2440 with its walls of 2.35 to 4.85 mm); outside diameters and
# walls as in the standard's table of the medium series (the same as the
# former BS 1387 medium tubes).
GEWINDE_M = [
    (10, "R3/8", 17.2, 2.3), (15, "R1/2", 21.3, 2.6),
    (20, "R3/4", 26.9, 2.6), (25, "R1", 33.7, 3.2),
    (32, "R1 1/4", 42.4, 3.2), (40, "R1 1/2", 48.3, 3.2),
    (50, "R2", 60.3, 3.6), (65, "R2 1/2", 76.1, 3.6),
    (80, "R3", 88.9, 4.0), (100, "R4", 114.3, 4.5),
    (125, "R5", 139.7, 5.0), (150, "R6", 165.1, 5.0),
]

# DIN EN 10220 / DIN 2448: seamless steel tubes, usual wall thickness.
NAHTLOS = [
    (10, 17.2, 1.8), (15, 21.3, 2.0), (20, 26.9, 2.3), (25, 33.7, 2.6),
    (32, 42.4, 2.6), (40, 48.3, 2.6), (50, 60.3, 2.9), (65, 76.1, 2.9),
    (80, 88.9, 3.2), (100, 114.3, 3.6), (125, 139.7, 4.0), (150, 168.3, 4.5),
    (200, 219.1, 6.3), (250, 273.0, 6.3), (300, 323.9, 7.1),
    (350, 355.6, 8.0), (400, 406.4, 8.8), (500, 508.0, 11.0),
]

# DIN EN 10305-3: welded precision steel tubes (press-fit systems).
PRAEZISION = [
    (12, 1.2), (15, 1.2), (18, 1.2), (22, 1.5), (28, 1.5), (35, 1.5),
    (42, 1.5), (54, 1.5), (76.1, 2.0), (88.9, 2.0), (108, 2.0),
]

# DIN EN 1057: copper tubes for water and heating.
KUPFER = [
    (10, 1.0), (12, 1.0), (15, 1.0), (18, 1.0), (22, 1.0), (28, 1.0),
    (28, 1.5), (35, 1.5), (42, 1.5), (54, 2.0), (64, 2.0), (76.1, 2.0),
    (88.9, 2.0), (108, 2.5),
]

# DIN EN 10312 series 2: thin-walled stainless steel tubes (press-fit).
EDELSTAHL = [
    (15, 1.0), (18, 1.0), (22, 1.2), (28, 1.2), (35, 1.5), (42, 1.5),
    (54, 1.5), (76.1, 2.0), (88.9, 2.0), (108, 2.0),
]

# Multilayer composite tubes PE-X/Al/PE-X (or PE-RT/Al/PE-RT): the dimension
# series common to the makers (DIN 16836 / ISO 21003).
VERBUND = [
    (14, 2.0), (16, 2.0), (18, 2.0), (20, 2.0), (20, 2.25), (26, 3.0),
    (32, 3.0), (40, 3.5), (50, 4.0), (63, 4.5),
]

# PE-X tubes: floor-heating sizes (DIN 16892/16893) and SDR 11 pipes
# (EN ISO 15875).
PEX = [
    (14, 2.0), (16, 2.0), (17, 2.0), (20, 2.0), (25, 2.3), (32, 2.9),
    (40, 3.7), (50, 4.6), (63, 5.8),
]


def rohre():
    zeilen = [
        "Rohr-Dimensionen: Aussendurchmesser x Wanddicke [mm], "
        "Innendurchmesser di [mm]",
        "Quellen: DIN EN 10255 Reihe M, DIN EN 10220/DIN 2448, DIN EN 10305-3, "
        "DIN EN 1057, DIN EN 10312 Reihe 2, DIN 16892/16893, ISO 21003",
        "Rohrart, Nennweite, da x s".ljust(40) + "di [mm]".rjust(8),
        "-" * 48,
    ]
    daten = []
    for dn, zoll, da, s in GEWINDE_M:
        daten.append(dn_rohr("Gewinderohr M", dn, zoll, da, s))
    for dn, da, s in NAHTLOS:
        daten.append(("Stahlrohr nahtlos DN %-3d %s x %s" % (dn, dez(da), wand(s)),
                      da - 2 * s))
    for da, s in PRAEZISION:
        daten.append(da_rohr("Präzisionsstahlrohr", da, s))
    for da, s in KUPFER:
        daten.append(da_rohr("Kupferrohr", da, s))
    for da, s in EDELSTAHL:
        daten.append(da_rohr("Edelstahlrohr (Press)", da, s))
    for da, s in VERBUND:
        daten.append(da_rohr("Mehrschichtverbundrohr", da, s))
    for da, s in PEX:
        daten.append(da_rohr("PE-X-Rohr", da, s))
    for besch, di in daten:
        assert di > 0
        zeilen.append(spalte_41(besch, round(di, 2), 40, "%.1f" if
                                abs(round(di, 1) - di) < 1e-9 else "%.2f"))
    assert len(zeilen) <= 181
    schreiben("a_Rohre.hlp", zeilen)


# ---------------------------------------------------------------------------
# a_Zeta.hlp: single resistances, description 1..37, zeta in 41..48
# ---------------------------------------------------------------------------

# Every value refers to the velocity v of the section that carries the
# fitting (the program multiplies it with that section's dynamic pressure);
# where a value refers to another velocity, its text names it: "(v eng)" is
# the velocity in the narrower cross-section of a change of section. Tees:
# a branch line refers to the velocity in the branch, a passage line to the
# velocity in the passage, both being the sections that carry the tee. The
# tee values depend on the flow split, so each line names it: va/v is the
# velocity in the branch over the velocity in the common pipe (before the
# division, after the junction), V'a/V' the share of the branch in the common
# flow. Descriptions at most 37 characters: the section editor stores
# positions 1 to 37.
#
# Crane, Technical Paper 410 "Flow of Fluids Through Valves, Fittings, and
# Pipe" (2009), gives many fittings as K = N fT with the friction factor fT of
# clean commercial steel pipe in fully turbulent flow; the table uses its
# value for DN 25 (the middle of the usual heating sizes DN 15 to 50, fT from
# .027 down to .019), so such values are some 17 % higher for DN 15 and 17 %
# lower for DN 50.
FT_DN25 = .023


def crane(n):
    """A Crane K = N fT value for DN 25."""
    return n * FT_DN25


# Tees with a 90 degree branch, after the Crane tee formulas (after Gardel
# and Miller), which give K on the velocity of the common flow; converted to
# the velocity of the section that carries the tee. q = V'a/V'.
def t_trennung_abzweig(va_v):
    """Dividing, branch: K = 1 + (va/v)^2 on v (Crane with G = 1, H = 1,
    J cos 90 = 0 for a branch up to beta^2 = 2/3; Idelchik's sharp-edged
    tee gives the same 1 + (va/v)^2; equal diameters give up to 16 % less),
    on va: K (v/va)^2."""
    return (1 + va_v ** 2) / va_v ** 2


def t_trennung_durchgang(q):
    """Dividing, passage with the diameter of the common pipe: K = .4 q^2 on
    v (Crane, M = .4 for a branch up to beta^2 = .4); on the passage
    velocity vd = (1 - q) v. For a branch of the full diameter Crane gives
    no loss or a small gain up to q = .5 and .65 at q = .7; the table keeps
    the value of the reduced branch, the higher of the two."""
    return .4 * q * q / (1 - q) ** 2


def t_vereinigung_abzweig(q):
    """Combining, branch of the full diameter: K = C (1 + q^2 - 2 (1 - q)^2)
    on v with C = .9 (1 - q) up to q = .4, else .55 (Crane, 90 degrees:
    F = 0); on the branch velocity va = q v."""
    c = .9 * (1 - q) if q <= .4 else .55
    return c * (1 + q * q - 2 * (1 - q) ** 2) / (q * q)


def t_vereinigung_durchgang(q):
    """Combining, passage: K = 1.55 q - q^2 on v (Crane, 90 degrees); on the
    passage velocity vd = (1 - q) v."""
    return (1.55 * q - q * q) / (1 - q) ** 2


def abzweig_45_trennung(va_v, q=.3):
    """Dividing 45 degree branch (wye) of a reduced branch: K = G (1 +
    (va/v)^2 - 2 (va/v) cos 45) on v with G = 1.1 - .7 q for q up to .4
    (Crane), taken at q = .3; on va: K (v/va)^2."""
    g = 1.1 - .7 * q
    return g * (1 + va_v ** 2 - 2 * va_v * .70710678) / va_v ** 2


def diffusor(winkel, a1_a2):
    """Conical enlargement of total angle up to 45 degrees on the velocity in
    the narrow section: K = 2.6 sin(angle/2) (1 - A1/A2)^2 (Crane)."""
    return 2.6 * math.sin(math.radians(winkel / 2.0)) * (1 - a1_a2) ** 2


def tees(vor):
    """The tee lines of one kind: pipe tees ("T-Stück") or duct tees
    ("Kanal-T"), each named with the flow split it holds for."""
    zeilen = []
    for r in (.5, .75, 1.0, 1.5):
        zeilen.append(("%s Trennung Abzweig, va/v=%s" % (vor, dez(r)),
                       t_trennung_abzweig(r)))
    for q in (.3, .5, .7):
        zeilen.append(("%s Trennung Durchg., V'a/V'=%s" % (vor, dez(q)),
                       t_trennung_durchgang(q)))
    for q in (.3, .5, .7):
        zeilen.append(("%s Vereinig. Abzweig, V'a/V'=%s" % (vor, dez(q)),
                       t_vereinigung_abzweig(q)))
    for q in (.3, .5, .7):
        zeilen.append(("%s Vereinig. Durchg., V'a/V'=%s" % (vor, dez(q)),
                       t_vereinigung_durchgang(q)))
    return zeilen


ZETA = [
    # Pipe bends and elbows. Bends: within the range of Crane (90 degrees:
    # 20, 14, 12 and 14 fT for r/d 1, 1.5, 2 and 4, that is .46, .32, .28
    # and .32 at DN 25, .38 to .27 at DN 50) and of Darby's 3-K values (45
    # degrees r/d 1.5: .26, 180 degrees r/d 1.5: .5 at DN 25). Sharp 90
    # degree elbow: Crane mitre bend 60 fT = 1.38. Threaded malleable-iron
    # elbows: Crane 30 fT (.81 at DN 15, .69 at DN 25, .57 at DN 50) and
    # Hooper's 2-K value .4 (1 + 1 in/d) (.8 at DN 25); German handbook
    # tables list up to 1.5 for such elbows, which the table does not follow.
    # Threaded 45 degree elbow: Crane 16 fT = .37. Press fittings: typical of
    # the makers' catalogues (their data take precedence). Offset bend: two
    # 45 degree bends. Expansion loop: Recknagel.
    ("Rohrbogen 90°, r/d = 1", .4),
    ("Rohrbogen 90°, r/d = 1,5", .3),
    ("Rohrbogen 90°, r/d = 2", .25),
    ("Rohrbogen 90°, r/d = 4", .25),
    ("Rohrbogen 45°, r/d = 1", .25),
    ("Rohrbogen 45°, r/d = 2", .15),
    ("Rohrbogen 180° (Umkehr), r/d = 2", .5),
    ("Winkel 90° (Knie, scharfkantig)", round(crane(60), 1)),
    ("Gewindewinkel 90° (Temperguss)", .8),
    ("Winkel 45°", .4),
    ("Pressfitting Bogen 90°", .7),
    ("Pressfitting Winkel 90°", 1.2),
    ("Etagenbogen (Sprungbogen)", .5),
    ("Kompensator, Lyrabogen", 2.0),
] + tees("T-Stück") + [
    # Counter-flow tees (the common flow in the branch, the run carrying the
    # two parts): the usual design value of German handbook tables
    # (Recknagel), on the velocity in the branch; Crane and Idelchik's
    # formulas used above do not cover this case. Breeches piece and
    # headers: Recknagel; a header outlet is a sharp pipe entry (.5), a
    # header inlet a pipe exit (1.0), both after Crane and Idelchik.
    ("T-Stück Trennung Gegenlauf (v Abzw.)", 3.0),
    ("T-Stück Vereinig. Gegenlauf (v Abzw.)", 3.0),
    ("Hosenstück 2 x 45°", .6),
    ("Verteiler/Sammler, Austritt", .5),
    ("Verteiler/Sammler, Eintritt", 1.0),
    # Changes of cross-section, on the velocity in the narrow section.
    # Contractions: Idelchik .5 (1 - A2/A1)^.75; conical reducer: Crane
    # .8 sin(angle/2) (1 - A2/A1) with 30 degrees and A2/A1 = .5. Sudden
    # enlargement: Borda-Carnot (1 - A1/A2)^2. Conical diffuser: Crane, see
    # diffusor(). Entries and exit: Crane and Idelchik (sharp .5, rounded
    # r/d above .15: .04 to .05, exit 1.0).
    ("Reduzierung konisch (v eng)", .1),
    ("Verengung plötzl., A2/A1=0,5 (v eng)", .3),
    ("Verengung plötzl., A2/A1=0,25 (v eng)", .4),
    ("Diffusor 8°, A1/A2 = 0,5 (v eng)", diffusor(8, .5)),
    ("Diffusor 8°, A1/A2 = 0,25 (v eng)", diffusor(8, .25)),
    ("Erweit. plötzlich, A1/A2=0,5 (v eng)", .25),
    ("Erweit. plötzlich, A1/A2=0,25 (v eng)", .5625),
    ("Rohreintritt scharfkantig", .5),
    ("Rohreintritt abgerundet", .05),
    ("Rohraustritt in Behälter", 1.0),
    # Valves and fittings, open. Crane at DN 25: full-bore ball valve 3 fT =
    # .07 (the table keeps .1); reduced-bore ball valve: Hooper's 2-K value
    # .15 (1 + 1 in/d) = .3 for a bore of .9 d, Crane .2 for the same bore
    # with 30 degree transitions; gate valve 8 fT = .18; butterfly valve
    # 45 fT = .86 at DN 50 and Hooper .38; straight globe valve 340 fT;
    # Y-pattern globe valve 55 fT = 1.3 (Hooper 4 at DN 25); angle valve 55
    # to 150 fT = 1.3 to 3.5; lift check valve with straight body 600 fT;
    # swing check valve 50 to 100 fT = 1.2 to 2.3. Free-flow valve, gravity
    # brake, strainer, zone valve and mixing valve: Recknagel (makers' data
    # take precedence).
    ("Kugelhahn, voller Durchgang", .1),
    ("Kugelhahn, reduzierter Durchgang", .3),
    ("Absperrschieber offen", .2),
    ("Absperrklappe offen", .5),
    ("Geradsitzventil offen", round(crane(340), 1)),
    ("Schrägsitzventil offen", 2.0),
    ("Freiflussventil offen", 1.0),
    ("Eckventil offen", 2.0),
    ("Rückschlagventil, Hubventil (Kegel)", round(crane(600), 1)),
    ("Rückschlagklappe", 1.5),
    ("Schwerkraftbremse", 2.5),
    ("Schmutzfänger (Y-Form)", 2.5),
    ("Zonenventil 2-Wege offen", 3.0),
    ("Mischer 3-Wege, Durchgang", 4.0),
    # Radiators and their valves (where no kv value is known), heat
    # generators and heat exchangers: Recknagel; the makers' kv values or
    # pressure drops take precedence.
    ("Heizkörperventil Durchgang, offen", 8.0),
    ("Heizkörperventil Eckform, offen", 4.0),
    ("Rücklaufverschraubung Durchgang", 2.0),
    ("Rücklaufverschraubung Eckform", 1.5),
    ("Heizkörper Gliederradiator", 2.5),
    ("Plattenheizkörper", 3.0),
    ("Konvektor", 2.0),
    ("Ventilanschluss-Garnitur (Ventil-HK)", 5.0),
    ("Heizkessel Guss", 2.5),
    ("Heizkessel Stahl", 2.0),
    ("Wärmeübertrager Rohrbündel", 2.5),
    ("Warmwasserspeicher, Heizregister", 2.5),
    ("Hydraulische Weiche, Durchgang", 1.5),
    ("Luftabscheider", 1.0),
    # Ducts: inlets and outlets as for pipes (Crane, Idelchik); grilles,
    # air terminals: VDI 3803 and ASHRAE Fundamentals (makers' data take
    # precedence).
    ("Kanaleintritt scharfkantig", .5),
    ("Kanaleintritt abgerundet", .05),
    ("Kanaleintritt mit Schutzgitter", 1.0),
    ("Kanalaustritt frei ausblasend", 1.0),
    ("Wetterschutzgitter", 3.0),
    ("Luftdurchlass, Zu-/Abluftventil", 3.0),
    ("Deckenluftdurchlass (Drallauslass)", 2.5),
    # Duct bends: ASHRAE Fundamentals duct fitting tables (rectangular smooth
    # elbows H/W = 1: r/W .5 .45, 1.0 .21, 1.5 .17; mitred elbow 1.2, with
    # single-thickness turning vanes .1 to .35; round five-piece elbows r/d
    # 1.0 .33, 1.5 .24).
    ("Kanalbogen 90°, r/b = 0,5", .5),
    ("Kanalbogen 90°, r/b = 1", .22),
    ("Kanalbogen 90°, r/b = 1,5", .17),
    ("Kanalwinkel 90° ohne Leitbleche", 1.2),
    ("Kanalwinkel 90° mit Leitblechen", .3),
    ("Kanalbogen 45°, r/b = 1", .15),
    ("Rundrohrbogen 90°, r/d = 1", .3),
    ("Rundrohrbogen 90°, r/d = 1,5", .24),
    ("Rundrohrbogen 45°, r/d = 1,5", .15),
] + tees("Kanal-T") + [
    # Duct tees above: the same sharp-edged 90 degree tee formulas (Crane,
    # Idelchik), which do not depend on the shape of the cross-section. The
    # 45 degree branch: see abzweig_45_trennung(). Duct transitions on the
    # velocity in the narrow section: conical reducer as for pipes with a
    # small angle; 15 degree diffuser with A1/A2 = .25 after diffusor().
    ("Kanalabzweig 45° Trennung, va/v = 0,7", abzweig_45_trennung(.7)),
    ("Kanalabzweig 45° Trennung, va/v = 1", abzweig_45_trennung(1.0)),
    ("Kanalreduzierung konisch (v eng)", .05),
    ("Kanalerweit. 15°, A1/A2=0,25 (v eng)", diffusor(15, .25)),
    # Dampers and silencers: VDI 3803 and ASHRAE Fundamentals (open
    # dampers), makers' data for fire dampers, volume flow controllers and
    # silencers take precedence.
    ("Drosselklappe offen", .2),
    ("Jalousieklappe gegenläufig, offen", .5),
    ("Jalousieklappe gleichläufig, offen", .3),
    ("Brandschutzklappe offen", .5),
    ("Volumenstromregler, offen", 1.0),
    ("Rückschlagklappe Lüftung", 1.0),
    ("Schalldämpfer (Kulisse)", 1.5),
]


def zeta_wert(z):
    """The value in positions 41 to 48: two decimals, three where a value
    below .1 needs them, one from 10 on."""
    if z < .1 and abs(round(z, 2) - z) > 1e-9:
        return "%.3f" % z
    if z < 10:
        return "%.2f" % z
    return "%.1f" % z


def zeta():
    zeilen = [
        "Zeta-Werte von Einzelwiderständen (Richtwerte), bezogen auf die "
        "Geschwindigkeit v der Teilstrecke, die den Einzelwiderstand enthält; "
        "(v eng) = bezogen auf die Geschwindigkeit im engeren Querschnitt. "
        "T-Stücke 90° scharfkantig: Abzweig-Werte auf die Geschwindigkeit im "
        "Abzweig, Durchgang-Werte auf die im Durchgang; va/v = Geschwindigkeit "
        "im Abzweig / im gemeinsamen Rohr, V'a/V' = Anteil des Abzweigs am "
        "gemeinsamen Durchfluss; Durchgang mit dem Durchmesser des gemeinsamen "
        "Rohrs, Vereinigung Abzweig bei gleichen Nennweiten",
        "Quellen: Crane TP-410 (2009), Idelchik (Handbook of Hydraulic "
        "Resistance), Hooper und Darby (2-K, 3-K), Recknagel (Taschenbuch für "
        "Heizung und Klimatechnik), VDI 3803, ASHRAE Fundamentals; "
        "Herstellerangaben haben Vorrang",
        "Einzelwiderstand".ljust(40) + "zeta".rjust(8),
        "-" * 48,
    ]
    for besch, z in ZETA:
        assert z > 0, besch
        zeilen.append(spalte_41(besch, zeta_wert(z), 37, "%s"))
    assert len(zeilen) <= 121
    schreiben("a_Zeta.hlp", zeilen)


# ---------------------------------------------------------------------------
# V-*.txt: example valve definitions (product names are invented examples)
# ---------------------------------------------------------------------------

KOPF_VENTIL = '"bis kv[m3/h] bzw. m\'[kg/h]","Voreinstellung"'

VENTILE = [
    # A presettable thermostatic radiator valve keyed by kv [m3/h]: kv at a
    # proportional band of 2 K for the presets 1 to 6 and N (fully open
    # preset); kvs without a thermostat head.
    ("V-Beispiel-Thermostatventil.txt",
     "Beispiel Thermostatventil DN15 (Musterwerte)", 1000, 100000, .9, 0,
     [(.04, "1"), (.08, "2"), (.14, "3"), (.22, "4"), (.32, "5"), (.45, "6"),
      (.62, "N")]),
    # A flow limiter keyed by mass flow [kg/h] per path: the setting scale
    # shows the limited flow in kg/h.
    ("V-Beispiel-Durchflussbegrenzer.txt",
     "Beispiel Durchflussbegrenzer DN15 (Musterwerte)", 1000, 100000, 1.5, 1,
     [(30, "30"), (50, "50"), (75, "75"), (100, "100"), (130, "130"),
      (160, "160"), (200, "200"), (250, "250"), (300, "300"), (350, "350"),
      (400, "400"), (450, "450")]),
    # A balancing valve DN 25 keyed by kv [m3/h]: presets in handwheel turns.
    ("V-Beispiel-Strangregulierventil.txt",
     "Beispiel Strangregulierventil DN25 (Musterwerte)", 1000, 100000, 5.0, 0,
     [(.3, "0.5"), (.6, "1.0"), (1.0, "1.5"), (1.5, "2.0"), (2.0, "2.5"),
      (2.7, "3.0"), (3.4, "3.5"), (4.2, "4.0"), (5.0, "offen")]),
]


def ventile():
    for datei, fabrikat, rho0, dp0, kvs, key, stufen in VENTILE:
        assert len(stufen) <= 20
        bis = [b for b, _ in stufen]
        assert all(b2 > b1 for b1, b2 in zip(bis, bis[1:])), datei
        if key == 0:
            assert max(bis) <= kvs + .001, datei
        zeilen = [fabrikat, "%s,%s" % (zahl(rho0), zahl(dp0)),
                  "%s,%d" % (zahl(kvs), key), KOPF_VENTIL]
        for b, t in stufen:
            assert len(t) <= 8
            zeilen.append("%s,%s" % (zahl(b), text(t)))
        zeilen += ['0,""'] * (20 - len(stufen))
        assert len(zeilen) == 24
        schreiben(datei, zeilen)


# ---------------------------------------------------------------------------
# Help chapters
# ---------------------------------------------------------------------------

def hilfe():
    for name, inhalt in KAPITEL:
        zeilen = inhalt.strip("\n").split("\n")
        leer = 0
        for z in zeilen:
            assert len(z) <= 84, "%s: line too long: %r" % (name, z)
            leer = leer + 1 if z == "" else 0
            # Five empty lines end the printout: keep gaps to two lines.
            assert leer <= 2, "%s: more than two empty lines" % name
        assert len(zeilen) <= 380, "%s: %d lines" % (name, len(zeilen))
        schreiben(name, zeilen)


# The help texts follow (German, plain text): see the end of this file.
KAPITEL = []


def main():
    if not PRUEFEN:
        os.makedirs(DATA, exist_ok=True)
    userp()
    fluid()
    waermekapazitaet()
    rauigkeit()
    rohre()
    zeta()
    ventile()
    hilfe()
    if ABWEICHUNGEN:
        print("data/ is out of date, run python3 tools/make_data.py: "
              + ", ".join(ABWEICHUNGEN))
        sys.exit(1)


# ---------------------------------------------------------------------------
# Help chapters (German). At most 380 lines each; at most two empty lines in a
# row, since five empty lines end the printout of the help viewer.
# ---------------------------------------------------------------------------

KAPITEL.append(("1_Info.hlp", r'''
VORNAK  -  DRUCKVERLUSTE IN ROHR- UND KANALNETZEN FÜR FLÜSSIGKEITEN UND GASE

Hilfe, Kapitel 1: Übersicht und Bedienung
==========================================

Inhalt
  1.1  Was Vornak berechnet
  1.2  Begriffe
  1.3  Das Hauptfenster
  1.4  Das Menü Datei
  1.5  Die drei Bearbeitungsebenen
  1.6  Weitere Fenster
  1.7  Tasten
  1.8  Ein Projekt Schritt für Schritt
  1.9  Dateien des Programms
  1.10 Objektdaten

Die Kapitel 2 (Administration: Einstellungen, Stellorgane, Drucken) und
3 (Druckverlustberechnung und Meldungen) stehen in den Dateien
2_Administration.hlp und 3_Druckverlust.hlp. F1 zeigt in jedem Fenster das
Kapitel, das zu diesem Fenster gehört.


1.1  Was Vornak berechnet
-------------------------

Vornak berechnet die Druckverluste in Rohr- und Kanalnetzen für Flüssigkeiten
und Gase: Heizungs- und Kältenetze mit Wasser oder Glykolgemischen ebenso wie
Lüftungskanäle. Ein Netz besteht aus bis zu 120 Strängen, jeder Strang aus
bis zu 50 Teilstrecken. Für jede Teilstrecke geben Sie den Durchfluss, die
Zahl paralleler Wege, den Querschnitt (rund, rechteckig oder allgemein), die
Länge, die Rauigkeit, bis zu drei Arten von Einzelwiderständen (zeta-Werte
mit Anzahl) und bei Bedarf ein Stellorgan (Ventil, Klappe) an.

Vornak berechnet daraus je Teilstrecke hydraulischen Durchmesser,
Querschnitt, Geschwindigkeit, dynamischen Druck, Reynoldszahl, Rohrreibungs-
zahl und Strömungsart, Druckgefälle R, die Druckverluste aus Reibung,
Einzelwiderständen und Stellorgan, den kv- und zeta-Wert des Stellorgans und
dessen Voreinstellung. Es summiert je Strang, vergleicht jeden Strang mit
seinem Referenzstrang zwischen Abzweig- und Wiedervereinigungspunkt und
prüft die Strombilanz an diesen Punkten.

Bis zu sechs Stellorgan-Definitionen mit je bis zu 20 Voreinstellstufen
können in einem Projekt geladen sein.


1.2  Begriffe
-------------

Strang        Eine Folge von Teilstrecken zwischen benannten Punkten, zum
              Beispiel der Weg vom Verteiler über einen Heizkörper zurück
              zum Sammler. Jeder Strang hat eine Nummer (1 bis 120) und
              eine Bezeichnung (Strang-Bez, bis 75 Zeichen).
Teilstrecke   Ein Abschnitt mit gleichem Durchfluss und gleichem
              Querschnitt zwischen einem Anfangs- und einem Endpunkt.
              Bezeichnung bis 18 Zeichen.
Punkt         Ein Name von höchstens 4 Zeichen (z.B. V1, B2, HK3). Der
              Endpunkt einer Teilstrecke ist der Anfangspunkt der nächsten.
              Gross- und Kleinschreibung und Leerzeichen zählen.
Referenzstrang
              Der Strang, von dem ein Strang abzweigt und in den er
              wieder mündet (S ref). Der Strang muss zwischen diesen beiden
              Punkten denselben Druckverlust haben wie der Referenzstrang.
Stellorgan    Ventil oder Klappe einer Teilstrecke, gegeben durch den
              kv-Wert, durch den Druckverlust dpk oder so bemessen, dass es
              den Rest gegenüber dem Referenzstrang aufnimmt.
Parallel      Anzahl gleicher paralleler Wege, auf die sich der Durchfluss
              der Teilstrecke aufteilt (z.B. 4 gleiche Heizkörper).


1.3  Das Hauptfenster
---------------------

Das Hauptfenster ist das Programm: Es erscheint beim Start, trägt das Menü
und zeigt eine Zusammenfassung des geladenen Projekts. Schliessen Sie es,
endet Vornak. Die Titelleiste zeigt die Programmversion und den
Projektnamen.

Zusammenfassung:
  rho             Dichte des Fluids in kg/m3 (aus den Grundlagen).
  Vol             Inhalt des ganzen Netzes in m3, sobald die Berechnung
                  fehlerfrei ist.
  1 bis 6         Die geladenen Stellorgane: Anzahl im Netz, Fabrikat, kvs.
  Berechnung      OK, wenn das ganze Netz fehlerfrei berechnet ist, sonst
                  unvollständig. Jede Änderung setzt den Zustand auf
                  unvollständig, bis die Strangübersicht wieder rechnet.
  Speicherdatum   Datum der letzten Speicherung des Projekts.
  Datei-Info      Welche Datei zuletzt geöffnet oder gespeichert wurde.

Menü des Hauptfensters:
  Datei           Projekte öffnen und speichern, Stellorgane laden,
                  Drucken, Beenden (siehe 1.4).
  Objekt          Objektdaten: Bauvorhaben, Bauherrschaft, Architekt,
                  Verfasser, Bemerkungen (siehe 1.10).
  Grundlagen      Fluid mit Dichte und Viskosität, kv-Standard, Vorbelegung
                  der Rauigkeit, Zeiteinheit (Kapitel 3).
  Druckverlust    Die Strangübersicht, Ebene 1 der Bearbeitung (1.5).
  Grafik          Das Netz als Schema (1.6).
  Konfigurieren   Programmbenutzung (Druckschriften, Ränder, Pfade,
                  Adressen) und Stellorgan (Ventildefinitionen), Kapitel 2.
  Handbuch        Öffnet eine Hilfe-Datei (.hlp) oder eine Handbuchseite
                  (.bmp) aus dem Programmordner.

Der unterstrichene Buchstabe eines Menüeintrags wählt ihn zusammen mit der
Alt-Taste, im Menü Datei genügt der Buchstabe allein.


1.4  Das Menü Datei
-------------------

Neu (Strg+N)
  Schliesst alle anderen Fenster und löscht das Projekt im Speicher. Sind
  ungespeicherte Änderungen vorhanden, fragt Vornak zuerst: Residente Daten
  ... löschen? Die Vorgabe ist Nein.
Oeffnen Vornak... (Strg+O)
  Öffnet eine Projektdatei (*.dp). Das bisherige Projekt wird vorher
  gelöscht, auch wenn Sie die Dateiauswahl danach abbrechen. Der Dialog
  beginnt im Pfad für Vornak-Daten aus den Einstellungen.
Oeffnen Stellorgan 1... bis 6...
  Lädt eine Ventildatei V*.txt in den Platz 1 bis 6 (Kapitel 2).
Oeffnen Warmo...
  Übernimmt Objektdaten, Dichte und Viskosität aus einer Datei (*.df) des
  Fussbodenheizungsprogramms Warmo und beginnt damit ein neues Projekt mit
  Wasser-Standard und Zeiteinheit Stunde. Stränge werden nicht übernommen.
Speichern (Strg+S)
  Speichert das Projekt unter seinem Namen. Hat es noch keinen Dateinamen
  auf .dp, erscheint NICHT gespeichert: Dateiname inkorrekt; dann
  Speichern unter verwenden.
Speichern unter...
  Speichert das Projekt unter einem neuen Namen. Der Name muss auf .dp
  enden; die Endung wird nicht ergänzt.
Drucken... (Strg+P)
  Druckt den Bericht (Kapitel 2). Nur möglich, wenn das Netz fehlerfrei
  berechnet ist.
Beenden (Strg+B)
  Schliesst Vornak. Bei ungespeicherten Änderungen erscheint die Frage
  Achtung, nicht gespeicherte Daten gehen verloren.  Beenden? mit der
  Vorgabe Nein.

Startet man Vornak mit einem Dateinamen in Anführungszeichen, der auf .dp
endet (zum Beispiel durch Doppelklick auf eine Projektdatei), wird dieses
Projekt gleich geöffnet.


1.5  Die drei Bearbeitungsebenen
--------------------------------

Das Netz wird in drei Ebenen bearbeitet. Eine grosse graue Ziffer oben
rechts zeigt, in welcher Ebene Sie sind.

Ebene 1: Strangübersicht (Menü Druckverlust)
  Eine Zeile je Strang: Nummer, Bezeichnung, Referenzstrang (Sref),
  Anfangs- und Endpunkt, Länge L, Inhalt V, Volumenstrom der ersten
  Teilstrecke und Druckverlust dp des Strangs. Ein Strang mit Fehler endet
  mit einem Strich -. Beim Öffnen und bei jeder Rückkehr rechnet die
  Übersicht das ganze Netz neu; Fehler des Netzes stehen in der roten
  Meldezeile.
  Doppelklick auf eine Zeile öffnet den Strang im Strang-Editor.
  Einfügen Strang (Einfg): fügt vor dem markierten Strang einen leeren ein;
    die folgenden Stränge erhalten die nächsthöhere Nummer, ein belegter
    Strang 120 geht dabei verloren. Die letzte, leere Zeile markieren, um
    am Ende anzufügen.
  Kopieren Strang: kopiert den markierten Strang auf eine freie Nummer.
  Löschen Strang (Entf): löscht den markierten Strang nach Rückfrage; die
    folgenden Stränge rücken nach. Verweise auf Referenzstränge werden
    über die Strangbezeichnung nachgeführt, darum erhalten Referenzstränge
    eindeutige Namen (ein gleichnamiger bekommt ein Apostroph angehängt).
  Dimensionieren...: gibt den Teilstrecken des markierten Strangs oder des
    ganzen Netzes die kleinste Grösse einer Reihe (Rohrart der
    Rohr-Dimensionen, Rund- oder Rechteckkanal), bei der Druckgefälle R und
    Geschwindigkeit v die Auslegungsgrenzen halten; wahlweise nur den
    Teilstrecken ohne Grösse oder allen. Strg+Z nimmt alles zurück.
    Danach rechnet die Übersicht das Netz und listet die Änderungen und
    die Teilstrecken, für die keine Grösse der Reihe reicht.

Ebene 2: Strang-Editor
  Oben Strangnummer S mit den Tasten < (vorheriger Strang), ^ (zurück zur
  Übersicht) und > (nächster Strang), die Strangbezeichnung Strang-Bez und
  die Nummer des Referenzstrangs S ref (leer = kein Referenzstrang).
  Die Liste zeigt je Teilstrecke Nummer, Bezeichnung, Punkte, Massen- und
  Volumenstrom, Parallel, Dh und die Druckverluste dpl, dpz, dpk und dp;
  darunter die Zeile Total mit den Summen des Strangs. Eine fehlerhafte
  Teilstrecke endet mit einem Strich -.
  Doppelklick auf eine Teilstrecke öffnet den Teilstrecken-Editor.
  Einfügen Teilstr (Einfg): fügt vor der markierten Teilstrecke eine neue
    ein. Ohne Kopiervorlage heisst sie > und ist leer; ihr Endpunkt ist
    leer und muss benannt werden.
  Kopieren Teilstr: merkt die markierte Teilstrecke als Vorlage; das
    nächste Einfügen (auch in einem anderen Strang) setzt eine Kopie ein,
    mit leerem Endpunkt.
  Löschen Teilstr (Entf): löscht ohne Rückfrage. Die folgende Teilstrecke
    beginnt dann am Anfangspunkt der gelöschten.
  Links unten stehen die Fehler (rot), rechts die Warnungen (orange) des
  Strangs; eine rote Zeile ohne Text bedeutet: mindestens eine
  Teilstrecke ist fehlerhaft.

Ebene 3: Teilstrecken-Editor
  Alle Eingaben einer Teilstrecke und alle Ergebnisse. Jede Eingabe wird
  beim Tippen übernommen; beim Verlassen des Feldes rechnet Vornak die
  Teilstrecke sofort neu. < und > oben links blättern durch die Stränge,
  < und > daneben durch die Teilstrecken, ^ führt zurück zum
  Strang-Editor. Oben rechts zeigt ein Symbol die Anteile des
  Druckverlusts (Kapitel 3). Die rote Zeile zeigt Fehler, die orange
  Hinweise. Eine neue Teilstrecke übernimmt den Durchfluss der vorigen.
  F2 im Feld m' oder V' (oder Q... daneben) rechnet den Durchfluss aus
  einer Wärmeleistung oder einem Luftwechsel; F3 im Feld D, a oder b
  (oder Dim... daneben) schlägt die kleinste Grösse einer Reihe vor, die
  R und v in den Auslegungsgrenzen hält (Kapitel 3.3).


1.6  Weitere Fenster
--------------------

Grundlagen    Fluid, Dichte rho, Viskosität eta, Standard für kv-Werte,
              Vorbelegung der Rauigkeit und Zeiteinheit für m', V' und kv
              (Sekunde oder Stunde). Siehe Kapitel 3.
Objekt        Beschreibung des Projekts für den Bericht (1.10).
Einstellungen Menü Konfigurieren, Programmbenutzung: Druckschriften,
              Ränder, Seitenhöhe, Pfade, Adressen (Kapitel 2).
Stellorgane   Menü Konfigurieren, Stellorgan: Ventildefinitionen mit kvs
              und Voreinstellstufen bearbeiten, prüfen, speichern (Kap. 2).
Grafik        Das Netz als Schema: eine Spalte je Strang, eine Zeile je
              Teilstrecke, Abzweige und Wiedervereinigungen als blaue
              Linien. + und - vergrössern und verkleinern in fünf Stufen,
              Drucken druckt das Fensterbild. Die Grafik rechnet das Netz
              bei jeder Aktivierung neu (Kapitel 3).
Drucken       Der Bericht mit Objektdaten, Grundlagen, Stellorganen und
              den Strangtabellen in drei Detaillierungsgraden (Kapitel 2).
Auswahllisten F2 in den Feldern k, D, zeta, kv und Stellorgan-Nr. des
              Teilstrecken-Editors öffnet eine Liste (Rauigkeit,
              Rohr-Dimensionen, Zeta-Werte, geöffnete Stellorgane).
              Doppelklick, Enter oder Wahl übernimmt die Zeile, Esc bricht
              ab.
Hilfe         Dieses Fenster. + vergrössert die Schrift, Drucken druckt
              das Kapitel.

Alle Fenster ausser den Auswahllisten und Dialogen bleiben nebeneinander
offen; ein bereits offenes Fenster wird nach vorn geholt. Neu und Öffnen
schliessen alle anderen Fenster.


1.7  Tasten
-----------

F1            Hilfe zum aktuellen Fenster.
F2            Auswahlliste oder Dialog zum Feld, in dem der Cursor steht:
              Rauigkeit, Rohr-Dimensionen, Zeta-Werte, geöffnete
              Stellorgane, Durchfluss aus Wärmeleistung (m', V')
              (Teilstrecken-Editor), Schrift und Pfade (Einstellungen).
              Die Hilfezeile unten im Fenster nennt die Taste, wo sie gilt.
F3            Im Feld D, a oder b des Teilstrecken-Editors: Grösse
              vorschlagen.
F6            Im Feld Teilstr-Bez des Teilstrecken-Editors: fügt vor der
              angezeigten Teilstrecke eine neue, leere ein.
Einfg         In der Strangübersicht und im Strang-Editor: Strang bzw.
              Teilstrecke vor der markierten Zeile einfügen.
Entf          Dort: markierten Strang bzw. markierte Teilstrecke löschen.
Esc           Schliesst das aktive Fenster (im Hauptfenster: Beenden).
Tab           Zum nächsten Feld; Verlassen eines Feldes rechnet neu.
Strg+Alt+F    Im Hauptfenster: Beim Öffnen von Projekten bleibt die
              Fluidtabelle des Programms erhalten, statt von der des
              Projekts ersetzt zu werden (bis zum Programmende).

Das Feld mit dem Cursor ist hellblau hinterlegt, gesperrte Felder sind
hellgrau. Zahlen geben Sie mit dem Dezimalzeichen Ihrer Ländereinstellung
ein (z.B. 0,5); ein Feld, das keine Zahl enthält, gilt als 0.


1.8  Ein Projekt Schritt für Schritt
------------------------------------

1. Datei, Neu. Unter Objekt das Bauvorhaben eintragen.
2. Grundlagen: Fluid wählen (z.B. Wasser 70 °C), kv-Standard Wasser,
   Vorbelegung Rauigkeit (z.B. Stahlrohr neu), Zeiteinheit Stunde.
3. Benötigte Stellorgane laden: Datei, Oeffnen Stellorgan 1...
4. Druckverlust: Doppelklick auf Strang 1. Den Hauptstrang anlegen, zum
   Beispiel vom Verteiler V über die Punkte A, B, C zum ungünstigsten
   Verbraucher und zurück zum Sammler. Je Teilstrecke Durchfluss, Länge,
   Durchmesser (F2 = Rohr-Dimensionen) und zeta-Werte (F2 = Zeta-Werte)
   eingeben.
5. Weitere Stränge anlegen, die vom Hauptstrang abzweigen: S ref = 1,
   Anfangspunkt = Abzweigpunkt im Hauptstrang, Endpunkt = Punkt der
   Wiedervereinigung. Das Stellorgan der Teilstrecke mit dem Ventil auf
   dp aus Referenzstrang stellen: Vornak bemisst es so, dass der Strang den
   Druckverlust des Hauptstrangs zwischen diesen Punkten erreicht, und
   wählt die Voreinstellung.
6. Zur Übersicht zurück (^): Sie rechnet das ganze Netz. Meldungen
   beheben (Kapitel 3), bis das Hauptfenster bei Berechnung OK zeigt.
7. Speichern (Strg+S) und Drucken (Strg+P).


1.9  Dateien des Programms
--------------------------

Im Programmordner liegen:
  Userp.txt           Einstellungen (Schriften, Ränder, Pfade, Adressen).
  Fluid.txt           Fluidtabelle: Name, Dichte, Viskosität.
  Rauigkeit.txt       Rauigkeitstabelle: Oberfläche, k in mm.
  a_Rohre.hlp         Rohr-Dimensionen für die Auswahlliste.
  a_Zeta.hlp          Zeta-Werte für die Auswahlliste.
  Waermekapazitaet.txt
                      c_p und Dichte der Fluide für den Durchfluss aus
                      Wärmeleistung (gelesen, wenn er gebraucht wird).
  V-*.txt             Stellorgan-Definitionen (Beispiele liegen bei).
  1_Info.hlp, 2_Administration.hlp, 3_Druckverlust.hlp
                      Diese Hilfe.
Fehlt eine der ersten fünf Dateien oder ist sie fehlerhaft, meldet Vornak
beim Start Fehler beim Oeffnen von ... und beendet sich.

Projekte werden als Textdateien mit der Endung .dp gespeichert. Sie
enthalten alle Stränge und Ergebnisse, die Objektdaten, die Grundlagen,
die sechs Stellorgan-Plätze sowie die Fluid- und die Rauigkeitstabelle.
Nach dem Öffnen eines Projekts gelten dessen Tabellen bis zum
Programmende.


1.10 Objektdaten
----------------

Menü Objekt. Objekt und Adresse, Bauherrschaft mit Vertretung, Adresse,
Tel und E-mail, Architekt mit Sachbearbeitung, Adresse, Tel und E-mail,
Verfasser ebenso, sowie sechs Zeilen Bemerkung. Namen und Adressen fassen
90 Zeichen, Telefon und E-mail 38. Architekt und Verfasser werden beim
Öffnen des Fensters aus den Einstellungen vorbelegt, soweit sie leer sind
(Kapitel 2). Die Angaben erscheinen im Kopf des gedruckten Berichts.
'''))


KAPITEL.append(("2_Administration.hlp", r'''
VORNAK  -  Hilfe, Kapitel 2: Administration
===========================================

Inhalt
  2.1  Programmbenutzung: Einstellungen
  2.2  Druckschriften, Ränder und Seitenhöhe
  2.3  Pfade
  2.4  Architekt und Verfasser
  2.5  Stellorgane: Definitionen bearbeiten
  2.6  Prüfung einer Definition
  2.7  Ventildateien V*.txt speichern und laden
  2.8  Drucken des Berichts
  2.9  Drucken der Hilfe
  2.10 Tabellen im Programmordner


2.1  Programmbenutzung: Einstellungen
-------------------------------------

Menü Konfigurieren, Programmbenutzung. Das Fenster zeigt die Einstellungen
für den Druck, die Pfade und die Adressen, die für alle Projekte gelten.
Jede Änderung gilt sofort bis zum Programmende. Erst Speichern schreibt sie
in die Datei Userp.txt im Programmordner, so dass sie auch beim nächsten
Start gelten; daneben erscheint der Dateiname mit dem Zusatz gespeichert.
Schliessen ohne Speichern (Esc) behält die Änderungen nur für diese
Sitzung.

Userp.txt muss beim Start vorhanden sein. Sie ist eine Textdatei mit 21
Zeilen: Zeile 1 enthält 0,0; Zeile 2 die Normalschrift (Name in
Anführungszeichen, #TRUE# oder #FALSE# für fett, Grösse), Zeile 3 die
Titelschrift ebenso, Zeile 4 die Ränder oben und links, Zeile 5 die
Seitenhöhe, Zeilen 6 und 7 die beiden Pfade in Anführungszeichen, Zeilen 8
und 9 sind reserviert und bleiben unverändert, Zeilen 10 bis 21 enthalten
die Adresszeilen von Architekt und Verfasser. Zahlen stehen mit Punkt.
Bearbeiten Sie die Datei am besten nur über dieses Fenster.


2.2  Druckschriften, Ränder und Seitenhöhe
------------------------------------------

Normalschrift   Schrift des Berichts und des Hilfe-Drucks. Nur Schriften
                mit fester Zeichenbreite (z.B. Courier New), 7 bis 12 Punkt,
                da der Bericht in Spalten gesetzt wird. Vorgabe Courier New
                10, Standard.
Titelschrift    Schrift der Titelzeile des Berichts, 8 bis 14 Punkt.
                Vorgabe Calibri 12, fett.
Die Schriftnamen ändern Sie mit F2 im Namensfeld: Der Schriftdialog zeigt
die Druckerschriften; Name, Fett oder Standard und Grösse werden übernommen.

Rand oben       Anzahl Leerzeilen am Kopf jeder Seite (Vorgabe 3).
Rand links      Linker Rand in Zeichen (Vorgabe 10); der Text beginnt in
                der folgenden Spalte.
Seitenhöhe      Nutzbare Seitenhöhe in Zoll, bis zu der gedruckt wird
                (Vorgabe 10,9 für A4). Ein Wert unter 1 oder ein leeres Feld
                gilt beim Drucken als 10,9. Werden untere Zeilen
                abgeschnitten, Wert verkleinern; bleibt unten viel Platz,
                vergrössern.
Ränder sind ganze Zahlen (Nachkommastellen werden gerundet).


2.3  Pfade
----------

Pfad Vornak-Daten  Ordner, in dem der Dialog Oeffnen Vornak beginnt und in
                   den Speichern unter ein neues Projekt vorschlägt.
Pfad Warmo-Daten   Ordner der Dateien des Fussbodenheizungsprogramms Warmo
                   (*.df) für Oeffnen Warmo.
F2 im Pfadfeld öffnet eine Dateiauswahl: Wählen Sie eine beliebige Datei im
gewünschten Ordner; übernommen wird der Ordner mit abschliessendem \.
Leere Pfade bedeuten den Programmordner.


2.4  Architekt und Verfasser
----------------------------

Name, Sachbearbeitung, Adresse, Tel und E-mail des Architekten und des
Verfassers der Berechnung (in der Regel Ihr Büro). Diese Angaben werden im
Fenster Objekt eines Projekts als Vorgabe eingesetzt, solange die
entsprechenden Felder dort leer sind, und erscheinen so im Bericht. Namen
und Adressen fassen 90 Zeichen, Tel und E-mail 38.


2.5  Stellorgane: Definitionen bearbeiten
-----------------------------------------

Menü Konfigurieren, Stellorgan. Eine Stellorgan-Definition beschreibt ein
voreinstellbares Ventil: Fabrikat, kvs, den kv-Standard und bis zu 20
Voreinstellstufen. Ein Projekt kann sechs Definitionen gleichzeitig
enthalten (Plätze 1 bis 6); Teilstrecken verweisen mit verwenden
Stellorgan Nr. auf einen Platz (Kapitel 3).

Stellorgan-Nr.   Der Platz, der bearbeitet wird: 1 bis 6, oder leer für
                 eine Definition, die nur als Datei gespeichert werden soll
                 und kein Projekt berührt.
Fabrikat         Name des Ventils, wie er in Listen und im Bericht
                 erscheint (Hersteller, Typ, Dimension).
kvs    [m3/h]    kv-Wert des ganz geöffneten Ventils.
rho0 [kg/m3]     Dichte, auf die sich die kv-Werte beziehen (Wasser 1000).
dp0   [Pa]       Druckdifferenz der kv-Werte (Wasser 100000 = 1 bar).
                 rho0 und dp0 müssen zum Standard für kv-Werte in den
                 Grundlagen passen (höchstens 0,5 % Abweichung), sonst
                 meldet die Strangübersicht kv-Standard inkompatibel zu
                 geöffnetem Ventil.
bis ...          Wonach die Stufen gestaffelt sind:
                   kv [m3/h]  die Grenzen sind kv-Werte (z.B. Thermostat-
                              und Strangregulierventile),
                   m' [kg/h]  die Grenzen sind Massenströme je Weg (z.B.
                              Durchflussbegrenzer).
Stufentabelle    Je Zeile die Obergrenze (bis kv bzw. bis m') und die
                 Bezeichnung der Voreinstellung, wie sie auf der Skala des
                 Ventils steht (bis 8 Zeichen, z.B. 1, 2, 3, N oder 2.5).
                 Die Stufen stehen aufsteigend; eine Stufe gilt bis
                 einschliesslich ihrer Grenze.
>                Fügt an dieser Stelle eine leere Zeile ein; die folgenden
                 rücken nach unten, die letzte (20.) geht verloren.
x                Löscht die Zeile; die folgenden rücken nach oben.

Beispiel Thermostatventil, kvs 0,9, gestaffelt nach kv [m3/h]:
  bis 0,04 = 1,  0,08 = 2,  0,14 = 3,  0,22 = 4,  0,32 = 5,  0,45 = 6,
  0,62 = N
Ein Heizkörper, dessen Ventil kv 0,10 m3/h braucht, erhält die
Voreinstellung 3.

OK prüft die Definition (2.6) und übernimmt sie in den gewählten Platz; es
erscheint ok, und Speichern... wird möglich. Teilstrecken, die den Platz
verwenden, rechnen bei der nächsten Berechnung mit der neuen Definition;
das Netz gilt bis dahin als unvollständig. Eine andere Nummer wählen oder
das Fenster schliessen verwirft Eingaben, die nicht mit OK übernommen
wurden.


2.6  Prüfung einer Definition
-----------------------------

OK prüft der Reihe nach und zeigt beim ersten Fehler eine Meldung:
kein Fabrikat
  Das Feld Fabrikat ist leer.
unzulässiger kvs-Wert
  kvs ist keine positive Zahl.
Standarddichte/-druckdifferenz unzulässig
  rho0 oder dp0 ist keine positive Zahl.
kv bzw. m' ansteigend ordnen!
  Eine Grenze ist nicht grösser als die vorhergehende.
Lücke in Liste
  Zwischen zwei belegten Zeilen steht eine leere: mit x entfernen.
kv > kvs unmöglich
  Bei Staffelung nach kv ist eine Grenze grösser als kvs (Toleranz
  0,001 m3/h).
Leere Zeilen am Anfang und am Ende der Tabelle sind erlaubt.


2.7  Ventildateien V*.txt speichern und laden
---------------------------------------------

Speichern... (im Fenster Stellorgan, nach OK) schreibt die Definition in
eine Datei. Vorgeschlagen wird V-xxxxx.txt im Programmordner; ersetzen Sie
xxxxx durch einen sprechenden Namen. Der Name muss mit V beginnen und auf
.txt enden, damit die Dialoge die Datei anzeigen. Nach dem Speichern
steht der Dateiname mit gespeichert in der Meldezeile.

Laden: Menü Datei, Oeffnen Stellorgan 1... bis 6... liest eine Datei
V*.txt in den gewählten Platz. Wird der Platz bereits von Teilstrecken
verwendet, erscheint zuerst der Hinweis Sie überschreiben das bereits
verwendete Stellorgan mit der Platznummer; die Teilstrecken rechnen dann
mit dem neuen Ventil. Die Datei-Info im Hauptfenster nennt die Datei und
das Fabrikat, die Zusammenfassung den Platz mit Anzahl und kvs. Das Netz
gilt danach als unvollständig, bis die Strangübersicht neu gerechnet hat.
Die Definitionen werden mit dem Projekt gespeichert; Ventildateien dienen
dazu, sie in andere Projekte zu übernehmen.

Mitgeliefert werden Beispiele mit erfundenen Musterwerten:
  V-Beispiel-Thermostatventil.txt        kvs 0,9, Stufen 1 bis 6 und N
  V-Beispiel-Strangregulierventil.txt    kvs 5, Stufen 0.5 bis 4.0
                                         Umdrehungen und offen
  V-Beispiel-Durchflussbegrenzer.txt     Stufen 30 bis 450 kg/h
Ersetzen Sie sie durch die Daten Ihrer Ventile (Herstellerunterlagen).

Aufbau einer Ventildatei (24 Zeilen, Zahlen mit Punkt):
  Zeile 1        Fabrikat (ganze Zeile, ohne Anführungszeichen)
  Zeile 2        rho0,dp0              z.B. 1000,100000
  Zeile 3        kvs,Staffelung        0 = nach kv, 1 = nach m' [kg/h]
  Zeile 4        Spaltenköpfe (wird beim Laden überlesen)
  Zeilen 5-24    Grenze,"Bezeichnung"  z.B. .22,"4"; leere Stufen 0,""
Fehlen am Ende Stufenzeilen, gelten sie als leer.


2.8  Drucken des Berichts
-------------------------

Menü Datei, Drucken... (Strg+P). Zuerst erscheint der Druckdialog, dann das
Fenster Drucken. Gedruckt werden kann nur, wenn das ganze Netz fehlerfrei
berechnet ist; sonst zeigt das Fenster rot Kontrollieren Sie Menü
Uebersicht und die Taste Drucken ist gesperrt. Öffnen Sie dann die
Strangübersicht (Menü Druckverlust) und beheben Sie die Meldungen.

Detaillierungsgrad
  1 Zeile pro Teilstrecke    Durchflüsse, Dh und Druckverluste
  3 Zeilen pro Teilstrecke   zusätzlich Form, Fläche, Geschwindigkeit, k,
                             L, zeta tot, kv, Re, lamda, R und
                             Voreinstellung
  vollständig                zusätzlich die Einzelwiderstände, Bemerkung,
                             Stranglänge und -inhalt (Vorgabe)
von S, bis S
  Bereich der Strangnummern (Vorgabe 1 bis 120).
Drucken
  Startet den Druck; nach jedem Auftrag erscheint ok.

Der Bericht beginnt mit dem Titel, den Objektdaten (Objekt, Bauherrschaft,
Architekt, Verfasser, Bemerkung), der Legende, den allgemeinen Daten (Fluid
mit rho und eta, kv-Standard, Gesamtlänge, Gesamtinhalt), der Liste der
verwendeten Stellorgane mit kvs und Anzahl und dem Speicherdatum. Es folgen
die Stränge mit ihren Teilstrecken und Summen. Jede Seite trägt oben
Projektname, Seitennummer und Datum. Schrift, Ränder und Seitenhöhe kommen
aus der Programmbenutzung (2.2). Der Druck rechnet nicht: Er zeigt die
Ergebnisse der letzten Berechnung der Strangübersicht.


2.9  Drucken der Hilfe
----------------------

Drucken im Hilfefenster druckt das angezeigte Kapitel mit der Normalschrift
und den Rändern der Programmbenutzung. An einer Lücke aus zwei
Leerzeilen beginnt ein neues Blatt, wenn weniger als vier Zeilen Platz
bleiben. Am Ende steht eine Zeile mit Programmversion und Druckdatum.
Die Taste + vergrössert die Schrift der Anzeige, - verkleinert sie
wieder.


2.10 Tabellen im Programmordner
-------------------------------

Die folgenden Dateien werden beim Start gelesen. Sie sind Textdateien
(Zeichensatz Windows-1252) und können mit einem Texteditor ergänzt werden;
legen Sie vorher eine Kopie an. Fehlt eine Datei oder enthält sie einen
Fehler, meldet Vornak beim Start Fehler beim Oeffnen von ... und endet.

Fluid.txt       Zeile 1 Überschrift, dann je Zeile Name in Anführungs-
                zeichen, Dichte [kg/m3] und dynamische Viskosität [Pa s],
                durch Kommas getrennt, Zahlen mit Punkt. Die erste Zeile
                nach der Überschrift (Werte eingeben) steht für Werte von
                Hand. Höchstens 121 Zeilen, jede mit einem Namen.
Rauigkeit.txt   Ebenso: Name und k in mm, höchstens 21 Zeilen; die erste
                steht für Werte von Hand. Namen bis 40 Zeichen.
a_Rohre.hlp     Vier Kopfzeilen, dann je Zeile eine Rohrdimension: Text in
                den Spalten 1 bis 40, Innendurchmesser in mm rechtsbündig
                in den Spalten 41 bis 48 (mit Punkt). Höchstens 181 Zeilen.
a_Zeta.hlp      Vier Kopfzeilen, dann je Zeile ein Einzelwiderstand: Text
                in den Spalten 1 bis 37 (wird mit dem Wert übernommen),
                zeta in den Spalten 41 bis 48. Höchstens 121 Zeilen.
Leere Zeilen erscheinen nicht in den Auswahllisten.

Waermekapazitaet.txt liest Vornak erst, wenn ein Durchfluss aus einer
Wärmeleistung gerechnet wird: Zeile 1 Überschrift mit den Quellen, dann je
Zeile Medium in Anführungszeichen, Temperatur [°C], c_p [kJ/(kg K)] und
Dichte [kg/m3]; die Zeilen eines Mediums folgen mit steigender Temperatur.
Das Medium ist der Name der Fluidtabelle ohne die Temperatur am Ende
(Wasser 70 °C: Medium Wasser bei 70 °C).

Die Fluid- und die Rauigkeitstabelle werden mit jedem Projekt gespeichert.
Öffnen Sie ein Projekt, gelten bis zum Programmende dessen Tabellen. Wer
die Fluidtabelle des Programms behalten will, drückt vor dem Öffnen im
Hauptfenster Strg+Alt+F.
'''))


KAPITEL.append(("3_Druckverlust.hlp", r'''
VORNAK  -  Hilfe, Kapitel 3: Druckverlustberechnung
====================================================

Inhalt
  3.1  Ablauf der Berechnung
  3.2  Grundlagen: Fluid, kv-Standard, Rauigkeit, Zeiteinheit
  3.3  Teilstrecke: Durchfluss und Querschnitt
  3.4  Reibung: Reynoldszahl und Colebrook-White
  3.5  Einzelwiderstände
  3.6  Stellorgane und Voreinstellung
  3.7  Referenzstränge, Abzweig- und Wiedervereinigungspunkte
  3.8  Strombilanz
  3.9  Strang und Netz
  3.10 Meldungen der Teilstrecke und was zu tun ist
  3.11 Meldungen des Strangs und des Netzes
  3.12 Grafik


3.1  Ablauf der Berechnung
--------------------------

Der Teilstrecken-Editor rechnet die gezeigte Teilstrecke nach jeder
Eingabe neu. Der Strang-Editor summiert die Teilstrecken seines Strangs.
Die Strangübersicht und die Grafik rechnen das ganze Netz: alle
Teilstrecken der Stränge 1 bis 120 der Reihe nach, dann jeden Strang, dann
die Vergleiche mit den Referenzsträngen. Ein Strang, dessen Referenzstrang
eine höhere Nummer hat, sieht dessen Ergebnisse der vorigen Berechnung;
nach Einfügen, Kopieren und Löschen von Strängen rechnet die Übersicht
darum zweimal. Geben Sie Referenzsträngen darum möglichst kleinere
Nummern als den Strängen, die von ihnen abzweigen.

Einheiten: Längen in m, Rauigkeit k in mm, Drücke in Pa, Dichte in kg/m3,
Viskosität in Pa s, zeta ohne Einheit.


3.2  Grundlagen: Fluid, kv-Standard, Rauigkeit, Zeiteinheit
-----------------------------------------------------------

Fluid         Wahl aus der Fluidtabelle (Wasser 5 bis 90 °C, Ethylen- und
              Propylenglykol 20 bis 40 %, Luft -10 bis 40 °C). rho und eta
              werden übernommen und gesperrt. Mit Werte eingeben tippen
              Sie rho [kg/m3] und eta [Pa s] selbst ein (Wasser 20 °C:
              998,2 und 0,001002).
Standard für kv-Werte
              Dichte rho0 und Druckdifferenz dp0, auf die sich kv-Werte
              beziehen: Wasser = 1000 kg/m3 und 100000 Pa (1 bar), Luft
              = 1,2 kg/m3 und 100 Pa, oder Werte eingeben. Die geladenen
              Stellorgane müssen denselben Standard haben (Abweichung
              höchstens 0,5 %).
Vorbelegung Rauigkeit
              k in mm für Teilstrecken ohne eigene Rauigkeit: eine
              Oberfläche der Rauigkeitstabelle oder Werte eingeben.
Zeiteinheit für  m', V', kv
              Sekunde [s] oder Stunde [h]. Sie bestimmt, in welcher
              Einheit Durchflüsse und kv-Werte eingegeben und gezeigt
              werden: kg/s oder kg/h, m3/s oder m3/h. Intern rechnet
              Vornak je Sekunde; 1 kg/s = 3600 kg/h. Ein Wechsel der
              Zeiteinheit ändert keine gespeicherten Werte, nur die
              Anzeige. Stellorgan-Definitionen (kvs, Stufen) gelten immer
              je Stunde.


3.3  Teilstrecke: Durchfluss und Querschnitt
--------------------------------------------

Durchfluss: Massenstrom m' oder Volumenstrom V' eingeben. Ist m' nicht 0,
gilt m', und V' = m' / rho; sonst gilt V' und m' = V' x rho. Sobald eines
der Felder einen Wert hat, wird das andere gesperrt; das andere
Ergebnis steht daneben.

Parallel: Anzahl gleicher Wege, auf die sich der Durchfluss aufteilt.
Geschwindigkeit, Reibung und Stellorgan gelten für einen Weg; der
Druckverlust der Teilstrecke ist der eines Wegs. Werte unter 1 gelten
als 1.

Rohr/Kanal:
  Rund             D [m]:  Dh = D,  A = pi/4 x D²
  Rechteckig       a [m], b [m]:  Dh = 2 a b / (a + b),  A = a x b
  Allgemeine Form  A [m2], U [m]:  Dh = 4 A / U
Dh ist der hydraulische Durchmesser, A die Fläche eines Wegs. F2 im Feld D
öffnet die Rohr-Dimensionen; der Innendurchmesser der gewählten Zeile (mm)
wird als D in m übernommen. F3 in D, a oder b schlägt die kleinste Grösse
einer Reihe vor, bei der R und v die Auslegungsgrenzen halten, gerechnet
mit dieser Teilstreckenberechnung. F2 in m' oder V': m' = Q / (c_p x dT)
aus der Wärmeleistung Q, c_p aus Waermekapazitaet.txt.

Ergebnisse:
  v [m/s]      = V' / (A x Parallel)
  p dyn [Pa]   = rho / 2 x v²
  Re           = v x Dh x rho / eta
  Inhalt       = A x L x Parallel (für Strang und Netz)


3.4  Reibung: Reynoldszahl und Colebrook-White
----------------------------------------------

Die Rohrreibungszahl lamda folgt aus der Gleichung von Colebrook-White

  1 / Wurzel(lamda) = -2 log10( k / (3,71 Dh) + 2,51 / (Re Wurzel(lamda)) )

mit k in m. Vornak löst sie, beginnend mit lamda = 0,03, mit genau 6
Einsetzschritten; das genügt für alle praktischen Fälle.

Unter Re = 2320 wird mit Re = 2320 gerechnet und der Wert linear auf die
wirkliche Reynoldszahl verkleinert: lamda_k = lamda(2320) x Re / 2320.
Ist lamda_k kleiner als 64 / Re, gilt laminare Strömung mit lamda =
64 / Re (Anzeige Laminar), sonst der Übergangsbereich mit lamda_k
(Anzeige Kritisch). Über 2320 ist die Strömung Turbulent. So geht der
Übergangsbereich stetig in den turbulenten Wert über; bei glatten Rohren
beginnt er bei etwa Re 1775.

Druckgefälle und Reibungsverlust:
  R [Pa/m]    = lamda / Dh x p dyn
  dpl [Pa]    = R x L

Das Feld R wird orange, wenn R über 120 Pa/m liegt, bei Gasen (rho unter
2 kg/m3) schon über 0,8 Pa/m: ein Hinweis auf eine knappe Dimension.

Beispiel: Wasser rho 1000, eta 0,001; D 0,05 m, L 10 m, k 0,1 mm,
m' 1 kg/s: v 0,509 m/s, p dyn 129,7 Pa, Re 25465, lamda 0,0287,
R 74,5 Pa/m, dpl 745 Pa.


3.5  Einzelwiderstände
----------------------

Bis zu drei zeta-Werte je Teilstrecke, jeder mit Anzahl. Ist ein zeta
eingetragen und die Anzahl 0, gilt die Anzahl 1.
  zeta tot   = Summe zeta x Anzahl
  dpz [Pa]   = zeta tot x p dyn
F2 im Feld zeta öffnet die Zeta-Werte: Wert und Beschreibung werden
übernommen. Ändern Sie den Wert danach von Hand, wird die Beschreibung
gelöscht. Die Werte der Liste sind Richtwerte für die Geschwindigkeit v
der Teilstrecke, die den Einzelwiderstand enthält. Ausnahmen nennt der
Text: (v eng) bezieht sich auf den engeren Querschnitt einer Verengung
oder Erweiterung. T-Stücke: Abzweig-Werte gelten für die Geschwindigkeit
im Abzweig, Durchgang-Werte für die im Durchgang. Sie hängen stark von der
Aufteilung ab, darum steht sie im Text:
  va/v     Geschwindigkeit im Abzweig / Geschwindigkeit im gemeinsamen
           Rohr (vor der Trennung bzw. nach der Vereinigung)
  V'a/V'   Anteil des Abzweigs am gemeinsamen Durchfluss
Liegt die Aufteilung zwischen zwei Zeilen, nehmen Sie den grösseren Wert
oder tragen einen Zwischenwert von Hand ein. Herstellerangaben haben Vorrang.
Das Feld dpz wird orange, wenn zeta tot nicht 0, dpz aber 0 ist (kein
Durchfluss oder keine Fläche).


3.6  Stellorgane und Voreinstellung
-----------------------------------

Das Feld Stellorgan bietet vier Arten:

kein Stellorgan
  Die Teilstrecke hat kein Ventil. dp = dpl + dpz.
kv bekannt
  Sie geben den kv-Wert ein (m3/h oder m3/s je Zeiteinheit). Vornak
  rechnet den Druckverlust des Ventils für einen Weg:
    dpk = dp0 x rho / rho0 x (V' / Parallel / kv)²
  und den zeta-Wert zeta v bezogen auf den Querschnitt der Teilstrecke.
dpk bekannt
  Sie geben den Druckverlust dpk [Pa] ein; Vornak rechnet den nötigen kv:
    kv = V' / Parallel x Wurzel(rho / rho0 x dp0 / dpk)
  So lassen sich auch Bauteile mit bekanntem Druckverlust erfassen
  (Wärmeerzeuger, Wärmeübertrager, Zähler); eine Teilstrecke ohne Länge
  und ohne Querschnitt, die nur ein dpk trägt, ist zulässig.
dp aus Referenzstrang n
  Das Ventil nimmt auf, was der Strang gegenüber seinem Referenzstrang n
  zu wenig hat: Der Druckverlust dieser Teilstrecke wird so gesetzt, dass
  die Summe des Strangs gleich dem Druckverlust des Referenzstrangs
  zwischen Abzweig- und Wiedervereinigungspunkt ist:
    dp  = dp Referenzstrang - Summe der übrigen Teilstrecken
    dpk = dp - dpl - dpz
  Daraus folgt der nötige kv. In einem Strang darf nur eine Teilstrecke
  diese Art haben. Typisch: das Thermostat- oder Strangregulierventil
  des Strangs.

Voreinstellung
  Unter verwenden Stellorgan Nr. geben Sie den Platz 1 bis 6 eines
  geladenen Stellorgans an (F2 = geöffnete Stellorgane; 0 = keines). Bei
  kv bekannt übernimmt F2 im Feld kv dessen kvs. Vornak wählt die erste
  Stufe der Definition, deren Grenze (bis kv bzw. bis m') den Bedarf des
  Ventils erreicht, und zeigt ihre Bezeichnung unter Pre:
    - Definitionen nach kv vergleichen den nötigen kv eines Wegs,
    - Definitionen nach m' [kg/h] den Massenstrom eines Wegs.
  Die Grenzen sind Obergrenzen; ein Wert gleich der Grenze gehört noch
  zur Stufe. Reicht keine Stufe, steht MAXI da. Ist der nötige kv grösser
  als kvs, meldet Vornak zu kleines Stellorgan; liegt der Bedarf unter
  drei Vierteln der kleinsten Stufe, den Hinweis zu grosses Stellorgan.
  Die berechneten kv, zeta v und dpk gelten unabhängig von der Stufe.


3.7  Referenzstränge, Abzweig- und Wiedervereinigungspunkte
-----------------------------------------------------------

Ein Strang mit S ref > 0 zweigt an seinem Anfangspunkt vom Referenzstrang
ab und mündet an seinem Endpunkt wieder in ihn. Beide Punkte müssen im
Referenzstrang vorkommen, in derselben Reihenfolge. Vornak sucht die
Teilstrecke des Referenzstrangs, die am Abzweigpunkt BEGINNT, und die, die
am Wiedervereinigungspunkt ENDET, und summiert die Druckverluste dp
dieser und aller Teilstrecken dazwischen. Diese Summe muss der Strang
selbst auch haben (auf 1 Pa oder 0,4 % genau).

Beispiel: Hauptstrang 1 mit den Punkten V-A-B-C-D-S (Vorlauf V bis
Sammler S). Strang 2 zweigt bei A ab und mündet bei D: Anfangspunkt A,
Endpunkt D, S ref 1. Er muss den Druckverlust der Teilstrecken A-B, B-C
und C-D des Strangs 1 haben; ein Ventil mit dp aus Referenzstrang gleicht
die Differenz aus.

Punktnamen haben höchstens 4 Zeichen und werden genau verglichen (Gross-
und Kleinschreibung, Leerzeichen). Ein Strang kann selbst Referenzstrang
weiterer Stränge sein; Stränge mit demselben Referenzstrang können an
denselben Punkten abzweigen und münden.


3.8  Strombilanz
----------------

An jedem Punkt, an dem sich der Durchfluss eines Strangs ändert, prüft
Vornak die Strombilanz:
  Verteilpunkt   Der Durchfluss nimmt ab: die Summe der Stränge, die hier
                 mit S ref = dieser Strang beginnen, muss die Abnahme
                 decken.
  Mischpunkt     Der Durchfluss nimmt zu: die Summe der Stränge, die hier
                 enden, muss die Zunahme liefern.
  Anfangs- und Endpunkt eines abzweigenden Strangs werden auch auf dem
  Referenzstrang geprüft.
Abweichungen bis 0,4 % gelten als ausgeglichen. Ohne passenden Strang gibt
Vornak nur einen Hinweis (Punkt mit Fragezeichen), bei falscher Summe
einen Fehler. Die Grafik markiert solche Punkte mit orangen Kreisen.


3.9  Strang und Netz
--------------------

Der Strang summiert Länge, Inhalt, dpl, dpz, dpk und dp seiner
Teilstrecken (Zeile Total) und ist fehlerhaft, sobald eine Teilstrecke
fehlerhaft ist. Er warnt bei mehrfach vorhandenen Punkten und, wenn er
nicht selbst Referenzstrang ist, bei verschiedenen Durchflüssen.

Das Netz ist in Ordnung (Berechnung OK im Hauptfenster), wenn jeder Strang
mit Druckverlust fehlerfrei ist, jeder Strang zu seinem Referenzstrang
passt und der kv-Standard der Grundlagen zu allen geladenen Stellorganen
passt. Erst dann kann gedruckt werden.


3.10 Meldungen der Teilstrecke und was zu tun ist
-------------------------------------------------

Rot = Fehler (die Teilstrecke gilt als fehlerhaft), orange = Hinweis.

Grundlagen inkorrekt
  rho, eta oder rho0 ist nicht positiv: Grundlagen prüfen.
unzulässiger Durchfluss
  m' und V' sind 0 oder negativ: Durchfluss eingeben.
unzulässige Seitenlänge
  a oder b des Rechteckkanals ist negativ.
unzulässiger Umfang
  Allgemeine Form mit U = 0 oder negativ: Umfang eingeben.
unzulässige Fläche
  Die Fläche A ist negativ.
unzulässiger hydraulischer Durchmesser
  Dh ist 0, aber die Teilstrecke hat eine Länge oder zeta-Werte: D, a und
  b bzw. A und U eingeben.
unzulässige Rauigkeit
  k ist 0 oder negativ: k eingeben oder Vorbelegung in den Grundlagen.
unzulässige Reynoldszahl
  Re ist nicht positiv: eta oder Durchfluss prüfen.
Stellorgan nicht geöffnet  (Hinweis)
  Die Stellorgan-Nr. nennt einen leeren Platz: Stellorgan laden (Menü
  Datei) oder Nr. 0 eingeben.
unzulässiger kv-Wert
  kv ist 0 oder negativ: kv eingeben bzw. Durchfluss prüfen.
zu kleine Druckdifferenz
  Bei dpk bekannt ist dpk 0 oder negativ.
mehrere 'dp aus Referenzstrang' im Strang unzulässig
  Nur eine Teilstrecke je Strang darf diese Art haben.
unzulässige Referenzstrang-Nr
  S ref liegt nicht zwischen 1 und 120 oder ist der Strang selbst.
Druckverlust aktueller Strang zu gross
  Schon ohne Ventil hat der Strang mehr Druckverlust als der
  Referenzstrang: Dimensionen vergrössern, anderen Strang als Referenz
  (den ungünstigsten) wählen oder dort ein Ventil vorsehen.
keine Bezeichnung
  Die Teilstrecke hat weder Namen noch Endpunkt. Mit Endpunkt erhält sie
  den Namen ..-Endpunkt.
zu kleines Stellorgan
  Der nötige kv ist grösser als kvs: grösseres Ventil wählen.
zu grosses Stellorgan  (Hinweis)
  Der Bedarf liegt unter drei Vierteln der kleinsten Stufe: kleineres
  Ventil wählen oder Druckverlust auf andere Weise abbauen.
Punktbezeichnung inkorrekt
  Ein Punkt hat mehr als 4 Zeichen oder besteht nur aus Leerzeichen.
Anfangspunkt Nebenstrang fehlt / Endpunkt Nebenstrang fehlt
  Ein Strang mit S ref braucht Anfangs- und Endpunkt.
verkehrte Punktreihenfolge
  Der Endpunkt liegt im Referenzstrang vor dem Anfangspunkt.
Anfangspunkt aktueller Strang fehlt im Referenzstrang
Endpunkt aktueller Strang fehlt im Referenzstrang
  Der Punkt kommt im Referenzstrang nicht vor: Schreibweise prüfen.
Druckverlust im Referenzstrang nicht berechenbar
  Für dp aus Referenzstrang fehlt ein Druckverlust des Referenzstrangs
  zwischen den Punkten: Referenzstrang zuerst vollständig eingeben.
Strang n nicht an Punkt P (Ss) anschliessbar
  Strang n zweigt am Punkt P von Strang s ab (bzw. mündet dort), und ein
  weiterer Strang mit S ref = n beginnt (bzw. endet) am selben Punkt P:
  diesen Strang direkt an Strang s anschliessen (S ref = s) oder in
  Strang n einen eigenen Punkt vorsehen.
Strombilanz Verteilpunkt P?  /  Strombilanz Mischpunkt P?  (Hinweise)
  Der Durchfluss ändert sich am Punkt P, aber kein Strang zweigt dort ab
  bzw. mündet dort: abzweigende Stränge anlegen oder Durchfluss prüfen.
Strombilanz inkorrekt Verteilpunkt P / Strombilanz inkorrekt Mischpunkt P
  Die Durchflüsse der anschliessenden Stränge passen nicht zur Änderung
  im Strang (mehr als 0,4 % daneben).
Strombilanz Anfangspunkt?  (Hinweis)
  Der Durchfluss ändert sich an einem Punkt ohne Namen: Punkt benennen.
Strombilanz Anfangspunkt P / Strombilanz Endpunkt P
  Am Abzweig- bzw. Wiedervereinigungspunkt P auf dem Referenzstrang geht
  die Bilanz nicht auf.

Ein Rechenfehler (zum Beispiel durch eine absurd grosse Rauigkeit) zeigt
ein Fenster Fehler mit einer kurzen Beschreibung; die Eingaben prüfen.


3.11 Meldungen des Strangs und des Netzes
-----------------------------------------

Strang-Editor (rot = Fehler, orange = Warnung):
Punkt P ist mehrfach vorhanden  (Warnung)
  Ein Punkt kommt im Strang zweimal vor, der Strang bildet eine Schleife.
Im aktuellen Strang sind verschiedene Durchflüsse vorhanden  (Warnung)
  Nur Referenzstränge dürfen ihren Durchfluss ändern.
Anfangspunkt aktueller Strang fehlt im Referenzstrang.
Endpunkt aktueller Strang fehlt im Referenzstrang.
Anfangs- und Endpunkt aktueller Strang bezeichnen.
Der aktuelle Strang kann nicht Referenzstrang sein.
Referenzstrang Sref=n nicht vorhanden.
  Punkte bzw. S ref korrigieren; der Referenzstrang muss Teilstrecken
  haben.

Strangübersicht (rote Meldezeile):
Druckverlust Strang n ist kleiner als Druckverlust im Referenzstrang r (x Pa).
Druckverlust Strang n ist grösser als Druckverlust im Referenzstrang r (x Pa).
  Der Strang weicht um mehr als 1 Pa und mehr als 0,4 % vom Referenz-
  strang ab: ein Stellorgan mit dp aus Referenzstrang vorsehen oder
  Dimensionen anpassen.
Unzulässiger Druckverlust im Referenzstrang r oder fehlerhafte Punktbezeichnung.
  Zwischen den Punkten des Strangs ergibt der Referenzstrang keinen
  Druckverlust: Punkte und Referenzstrang prüfen.
Unzulässige Referenzstrang-Nr in Strang n.
Zu lange Strang-Bez, in Strang n.
  Zwei Referenzstränge haben dieselbe Bezeichnung mit 75 Zeichen: eine
  kürzen.
kv-Standard inkorrekt.
  rho0 oder dp0 der Grundlagen ist nicht positiv.
kv-Standard inkompatibel zu geöffnetem Ventil.
  rho0 oder dp0 eines geladenen Stellorgans weicht mehr als 0,5 % von den
  Grundlagen ab: Standard angleichen.
Eine rote Zeile ohne Text: ein Strang mit Druckverlust ist fehlerhaft
(mit - markiert); dort nachsehen.


3.12 Grafik
-----------

Jeder Strang ist eine Spalte, jede Teilstrecke ein Symbol; über der
Spalte stehen Nummer (mit -- bei Fehlern), Name, Volumenstrom der ersten
Teilstrecke und Druckverlust. Ein abzweigender Strang beginnt auf der
Höhe seines Abzweigpunkts.
  Gefülltes Rechteck     Reibungsverlust dpl
  Offene Klammer links   Einzelwiderstände dpz
  Zwei Dreiecke (rot)    Stellorgan dpk; schraffiert: dp aus Referenzstrang
  Orange Kreise          Strombilanz am Anfangspunkt nicht ausgeglichen
  Blaue Linien, Quadrat  Abzweig vom bzw. Mündung in den Referenzstrang
+ und - ändern die Grösse in fünf Stufen; in der grössten stehen bei
jeder Teilstrecke Volumenstrom und Druckverlust. Drucken druckt das
Fensterbild.
'''))


if __name__ == "__main__":
    main()
