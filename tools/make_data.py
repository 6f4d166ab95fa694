#!/usr/bin/env python3
"""Writes the files that ship in Vornak's program folder (data/).

Every file is written in Windows-1252 with CR LF line ends. The tables below
carry their source notes; run this script after changing any of them:

    python3 tools/make_data.py

Files written: Userp.txt, Fluid.txt, Rauigkeit.txt, a_Rohre.hlp, a_Zeta.hlp,
V-Beispiel-*.txt and the help chapters 1_Info.hlp, 2_Administration.hlp,
3_Druckverlust.hlp (their texts stand at the end of this script).
"""

import os

HIER = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HIER), "data")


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
    with open(os.path.join(DATA, name), "wb") as f:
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


# DIN EN 10255 (formerly DIN 2440), medium series M: threaded steel tubes.
GEWINDE_M = [
    (10, "R3/8", 17.2, 2.35), (15, "R1/2", 21.3, 2.65),
    (20, "R3/4", 26.9, 2.65), (25, "R1", 33.7, 3.25),
    (32, "R1 1/4", 42.4, 3.25), (40, "R1 1/2", 48.3, 3.25),
    (50, "R2", 60.3, 3.65), (65, "R2 1/2", 76.1, 3.65),
    (80, "R3", 88.9, 4.05), (100, "R4", 114.3, 4.5),
    (125, "R5", 139.7, 4.85), (150, "R6", 165.1, 4.85),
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

# Design values referred to the velocity in the pipe or duct (for branches of
# tees: the velocity in the branch, for passages: in the passage). Sources:
# Recknagel, Taschenbuch fuer Heizung und Klimatechnik (pipe fittings,
# valves, radiators, heat generators); Idelchik, Handbook of Hydraulic
# Resistance (changes of cross-section: contraction 0.5 (1 - A2/A1)^0.75,
# sudden enlargement (1 - A1/A2)^2); VDI 3803 and ASHRAE Fundamentals, duct
# fitting tables (ducts, inlets, outlets, dampers). Descriptions at most 37
# characters: the section editor stores positions 1 to 37.
ZETA = [
    # Pipe bends and elbows
    ("Rohrbogen 90°, r/d = 1", .4),
    ("Rohrbogen 90°, r/d = 1,5", .3),
    ("Rohrbogen 90°, r/d = 2", .25),
    ("Rohrbogen 90°, r/d = 4", .2),
    ("Rohrbogen 45°, r/d = 1", .25),
    ("Rohrbogen 45°, r/d = 2", .15),
    ("Rohrbogen 180° (Umkehr), r/d = 2", .5),
    ("Winkel 90° (Knie, scharfkantig)", 1.3),
    ("Gewindewinkel 90° (Temperguss)", 1.5),
    ("Winkel 45°", .4),
    ("Pressfitting Bogen 90°", .7),
    ("Pressfitting Winkel 90°", 1.2),
    ("Etagenbogen (Sprungbogen)", .5),
    ("Kompensator, Lyrabogen", 2.0),
    # Tees, dividing and combining flow
    ("T-Stück Trennung, Abzweig", 1.5),
    ("T-Stück Trennung, Durchgang", .3),
    ("T-Stück Trennung, Gegenlauf", 3.0),
    ("T-Stück Vereinigung, Abzweig", 1.0),
    ("T-Stück Vereinigung, Durchgang", .5),
    ("T-Stück Vereinigung, Gegenlauf", 3.0),
    ("Hosenstück 2 x 45°", .6),
    ("Verteiler/Sammler, Austritt", .5),
    ("Verteiler/Sammler, Eintritt", 1.0),
    # Changes of cross-section (velocity in the smaller section)
    ("Reduzierung konisch", .1),
    ("Verengung plötzlich, A2/A1 = 0,5", .3),
    ("Verengung plötzlich, A2/A1 = 0,25", .4),
    ("Erweiterung konisch (Diffusor 8°)", .15),
    ("Erweiterung plötzlich, A1/A2 = 0,5", .25),
    ("Erweiterung plötzlich, A1/A2 = 0,25", .56),
    ("Rohreintritt scharfkantig", .5),
    ("Rohreintritt abgerundet", .05),
    ("Rohraustritt in Behälter", 1.0),
    # Valves and fittings, open
    ("Kugelhahn, voller Durchgang", .1),
    ("Kugelhahn, reduzierter Durchgang", .5),
    ("Absperrschieber offen", .3),
    ("Absperrklappe offen", .5),
    ("Geradsitzventil offen", 4.0),
    ("Schrägsitzventil offen", 2.0),
    ("Freiflussventil offen", 1.0),
    ("Eckventil offen", 2.0),
    ("Rückschlagventil (Kegel, Feder)", 4.0),
    ("Rückschlagklappe", 1.5),
    ("Schwerkraftbremse", 2.5),
    ("Schmutzfänger (Y-Form)", 2.5),
    ("Zonenventil 2-Wege offen", 3.0),
    ("Mischer 3-Wege, Durchgang", 4.0),
    # Radiators and their valves (where no kv value is known)
    ("Heizkörperventil Durchgang, offen", 8.0),
    ("Heizkörperventil Eckform, offen", 4.0),
    ("Rücklaufverschraubung Durchgang", 2.0),
    ("Rücklaufverschraubung Eckform", 1.5),
    ("Heizkörper Gliederradiator", 2.5),
    ("Plattenheizkörper", 3.0),
    ("Konvektor", 2.0),
    ("Ventilanschluss-Garnitur (Ventil-HK)", 5.0),
    # Heat generators and heat exchangers
    ("Heizkessel Guss", 2.5),
    ("Heizkessel Stahl", 2.0),
    ("Wärmeübertrager Rohrbündel", 2.5),
    ("Warmwasserspeicher, Heizregister", 2.5),
    ("Hydraulische Weiche, Durchgang", 1.5),
    ("Luftabscheider", 1.0),
    # Ducts: inlets and outlets
    ("Kanaleintritt scharfkantig", .5),
    ("Kanaleintritt abgerundet", .05),
    ("Kanaleintritt mit Schutzgitter", 1.0),
    ("Kanalaustritt frei ausblasend", 1.0),
    ("Wetterschutzgitter", 3.0),
    ("Luftdurchlass, Zu-/Abluftventil", 3.0),
    ("Deckenluftdurchlass (Drallauslass)", 2.5),
    # Duct bends
    ("Kanalbogen 90°, r/b = 0,5", .5),
    ("Kanalbogen 90°, r/b = 1", .22),
    ("Kanalbogen 90°, r/b = 1,5", .17),
    ("Kanalwinkel 90° ohne Leitbleche", 1.2),
    ("Kanalwinkel 90° mit Leitblechen", .3),
    ("Kanalbogen 45°, r/b = 1", .15),
    ("Rundrohrbogen 90°, r/d = 1", .3),
    ("Rundrohrbogen 90°, r/d = 1,5", .24),
    ("Rundrohrbogen 45°, r/d = 1,5", .15),
    # Duct T-pieces and changes of section
    ("Kanal-T Trennung, Abzweig 90°", 1.0),
    ("Kanal-T Trennung, Durchgang", .1),
    ("Kanal-T Vereinigung, Abzweig 90°", .8),
    ("Kanal-T Vereinigung, Durchgang", .3),
    ("Kanalabzweig 45°, Trennung", .5),
    ("Kanalreduzierung (Übergang konisch)", .05),
    ("Kanalerweiterung (Übergang 15°)", .2),
    # Dampers
    ("Drosselklappe offen", .2),
    ("Jalousieklappe gegenläufig, offen", .5),
    ("Jalousieklappe gleichläufig, offen", .3),
    ("Brandschutzklappe offen", .5),
    ("Volumenstromregler, offen", 1.0),
    ("Rückschlagklappe Lüftung", 1.0),
    ("Schalldämpfer (Kulisse)", 1.5),
]


def zeta():
    zeilen = [
        "Zeta-Werte von Einzelwiderständen (Richtwerte, bezogen auf die "
        "Geschwindigkeit im Rohr bzw. Kanal)",
        "Quellen: Recknagel, Taschenbuch für Heizung und Klimatechnik; "
        "Idelchik, Handbook of Hydraulic Resistance; VDI 3803; ASHRAE "
        "Fundamentals",
        "Einzelwiderstand".ljust(40) + "zeta".rjust(8),
        "-" * 48,
    ]
    for besch, z in ZETA:
        assert z > 0
        zeilen.append(spalte_41(besch, z, 37, "%.2f"))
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
            assert len(z) <= 78, "%s: line too long: %r" % (name, z)
            assert '"' not in z, "%s: double quote: %r" % (name, z)
            leer = leer + 1 if z == "" else 0
            # Five empty lines end the printout: keep gaps to two lines.
            assert leer <= 2, "%s: more than two empty lines" % name
        assert len(zeilen) <= 380, "%s: %d lines" % (name, len(zeilen))
        schreiben(name, zeilen)


# The help texts follow (German, plain text): see the end of this file.
KAPITEL = []


def main():
    os.makedirs(DATA, exist_ok=True)
    userp()
    fluid()
    rauigkeit()
    rohre()
    zeta()
    ventile()
    hilfe()


if __name__ == "__main__":
    main()
