#!/usr/bin/env python3
"""Colour-difference figures of the colour tests: CIE94, CIEDE2000 (published, and this library's form
with its mean-hue and hue-difference departures), FMC-II, NBS, JND, DIN99 dH99, the two automotive
formulas, the ISO 105 grey-scale and staining grades, the verbal assessment codes and the metamerism
index.

    /usr/bin/python3 tools/colour_checks/differences.py

Each formula is written out from its definition; each block names the test it serves.
"""

import math

from colour_checks import (arguments, din99, heading, hunter_lab, lab, lch, polar_to_ab, show,
                           u_v_prime, yxy)

D65_2 = (95.047, 100.0, 108.883)


def subtract(p, q):
    return tuple(a - b for a, b in zip(p, q))


def norm(v):
    return math.sqrt(sum(c * c for c in v))


def dlch(target_lab, sample_lab):
    """dL*, dC*, dH* (sample minus target); dH is negative when the hue turned backwards."""
    _, Ct, ht = lch(target_lab)
    _, Cs, hs = lch(sample_lab)
    d = subtract(sample_lab, target_lab)
    dC = Cs - Ct
    dH = math.sqrt(abs(d[1] ** 2 + d[2] ** 2 - dC ** 2))
    dh = (hs - ht) % 360.0
    return d[0], dC, -dH if dh > 180.0 else dH


def cie94(target_lab, sample_lab, k=(1.0, 1.0, 1.0)):
    C = lch(target_lab)[1]  # weights from the target (reference) chroma
    dL, dC, dH = dlch(target_lab, sample_lab)
    return math.sqrt((dL / k[0]) ** 2 + (dC / (k[1] * (1 + 0.045 * C))) ** 2
                     + (dH / (k[2] * (1 + 0.015 * C))) ** 2)


def ciede2000_terms(target, sample, published):
    """L', C', h' of both colours and the means, after Sharma, Wu and Dalal (2005)."""
    Cbar = (math.hypot(*target[1:]) + math.hypot(*sample[1:])) / 2.0
    G = 0.5 * (1.0 - math.sqrt(Cbar ** 7 / (Cbar ** 7 + 25.0 ** 7)))
    primes = []
    for L, a, b in (target, sample):
        ap = (1.0 + G) * a
        C = math.hypot(ap, b)
        h = math.degrees(math.atan2(b, ap)) % 360.0 if C > 0 else 0.0
        primes.append((L, C, h))
    (L1, C1, h1), (L2, C2, h2) = primes
    if published:
        if C1 * C2 == 0:
            hbar = h1 + h2
        elif abs(h1 - h2) <= 180.0:
            hbar = (h1 + h2) / 2.0
        elif h1 + h2 < 360.0:
            hbar = (h1 + h2 + 360.0) / 2.0
        else:
            hbar = (h1 + h2 - 360.0) / 2.0
        dh = h2 - h1
        if C1 * C2 == 0:
            dh = 0.0
        elif dh > 180.0:
            dh -= 360.0
        elif dh < -180.0:
            dh += 360.0
    else:
        # This library's form: 360 is only ever added to the mean hue, and the hue difference is not folded.
        hbar = (h1 + h2 + 360.0) / 2.0 if abs(h1 - h2) > 180.0 else (h1 + h2) / 2.0
        dh = h2 - h1
    Lbar = (L1 + L2) / 2.0
    Cbarp = (C1 + C2) / 2.0
    SL = 1.0 + 0.015 * (Lbar - 50.0) ** 2 / math.sqrt(20.0 + (Lbar - 50.0) ** 2)
    SC = 1.0 + 0.045 * Cbarp
    T = (1.0 - 0.17 * math.cos(math.radians(hbar - 30.0)) + 0.24 * math.cos(math.radians(2.0 * hbar))
         + 0.32 * math.cos(math.radians(3.0 * hbar + 6.0)) - 0.20 * math.cos(math.radians(4.0 * hbar - 63.0)))
    SH = 1.0 + 0.015 * Cbarp * T
    dL = L2 - L1
    dC = C2 - C1
    dH = 2.0 * math.sqrt(C1 * C2) * math.sin(math.radians(dh / 2.0))
    dtheta = 30.0 * math.exp(-(((hbar - 275.0) / 25.0) ** 2))
    RT = -math.sin(math.radians(2.0 * dtheta)) * 2.0 * math.sqrt(Cbarp ** 7 / (Cbarp ** 7 + 25.0 ** 7))
    return dL, dC, dH, SL, SC, SH, RT


def ciede2000(target, sample, published, k=(1.0, 1.0, 1.0)):
    dL, dC, dH, SL, SC, SH, RT = ciede2000_terms(target, sample, published)
    l, c, h = dL / (k[0] * SL), dC / (k[1] * SC), dH / (k[2] * SH)
    return math.sqrt(l * l + c * c + h * h + RT * c * h)


# FMC-II's weights a and b: the square roots as this library (and most programs) write them, rounded
# to 0.00416, 0.0176 and 0.4489, or the unrounded squares of the original publication.
ROUNDED = (0.00416 ** 2, 0.0176 ** 2, 0.4489 ** 2)
ORIGINAL = (17.3e-6, 3.098e-4, 0.2015)


def fmc2(target_xyz, sample_xyz, weights=ROUNDED):
    """FMC-II (Chickering 1971): dE, dL, dC red-green, dC yellow-blue."""
    def pqs(X, Y, Z):
        return 0.724 * X + 0.382 * Y - 0.098 * Z, -0.48 * X + 1.37 * Y + 0.1276 * Z, 0.686 * Z

    P, Q, S = pqs(*target_xyz)
    Ps, Qs, Ss = pqs(*sample_xyz)
    dP, dQ, dS = Ps - P, Qs - Q, Ss - S
    Y = target_xyz[1]
    a2, b2, y2 = weights
    a = math.sqrt(a2 * (P * P + Q * Q) / (1.0 + 2.73 * P * P * Q * Q / (P ** 4 + Q ** 4)))
    b = math.sqrt(b2 * (S * S + y2 * Y * Y))
    K1 = 0.55669 + 0.049434 * Y - 0.82575e-3 * Y ** 2 + 0.79172e-5 * Y ** 3 - 0.30087e-7 * Y ** 4
    K2 = 0.17548 + 0.027556 * Y - 0.57262e-3 * Y ** 2 + 0.63893e-5 * Y ** 3 - 0.26731e-7 * Y ** 4
    n = math.hypot(P, Q)
    dL1 = (P * dP + Q * dQ) / n
    dC_rg = K1 * (Q * dP - P * dQ) / (n * a)
    dL = K2 * 0.279 * dL1 / a
    dC_yb = K1 * (S * dL1 / n - dS) / b
    return math.sqrt(dC_rg ** 2 + dL ** 2 + dC_yb ** 2), dL, dC_rg, dC_yb


def nbs(target_yxy, sample_yxy, k):
    """NBS unit difference from Y, x, y with the Judd-Hunter alpha, beta chromaticities."""
    def alpha_beta(x, y):
        d = x + 2.2633 * y + 1.1054
        return (2.4266 * x - 1.3631 * y - 0.3214) / d, (0.5710 * x + 1.2447 * y - 0.5708) / d

    Yt, Ys = target_yxy[0], sample_yxy[0]
    at, bt = alpha_beta(*target_yxy[1:])
    as_, bs = alpha_beta(*sample_yxy[1:])
    q = 700.0 * (Yt / 100.0) ** 0.25
    lightness = k * (math.sqrt(Ys / 100.0) - math.sqrt(Yt / 100.0))
    return math.sqrt(lightness ** 2 + (q * (bs - bt)) ** 2 + (q * (as_ - at)) ** 2)


def jnd(du, dv):
    return math.hypot(du, dv) / 0.004


def dlch99(target_lch99, sample_lch99):
    """DIN 6176 dL99, dC99, dH99 from two L99 C99 h99 triples."""
    Lt, Ct, ht = target_lch99
    Ls, Cs, hs = sample_lch99
    at, bt = polar_to_ab(Ct, ht)
    as_, bs = polar_to_ab(Cs, hs)
    g = math.sqrt((Ct * Cs + at * as_ + bt * bs) / 2.0)
    return Ls - Lt, Cs - Ct, (at * bs - as_ * bt) / g


def automotive_a(sample_lab, target_lab, a=1.589, b=1.252, c=1.0, d=0.018, e=0.045, f=0.015, g=75.0):
    dL, dC, dH = dlch(target_lab, sample_lab)
    Cg = math.sqrt(lch(sample_lab)[1] * lch(target_lab)[1])
    Lg = math.sqrt(sample_lab[0] * target_lab[0])
    return math.sqrt((dL / ((abs(Lg - g) * d + 1.0) * a)) ** 2 + (dC / ((Cg * e + 1.0) * b)) ** 2
                     + (dH / ((Cg * f + 1.0) * c)) ** 2)


def automotive_y(sample_lab, target_lab):
    Cg = math.sqrt(lch(sample_lab)[1] * lch(target_lab)[1])
    dL, da, db = subtract(sample_lab, target_lab)
    return 0.011635 * Cg - 0.275883 * dL - 0.363738 * da - 0.365811 * db + 3.0379


def grey_scale(first_lch, second_lch):
    """ISO 105-A05 grey-scale rating; differences are second minus first."""
    L1, C1, h1 = first_lch
    L2, C2, h2 = second_lch
    if abs(h2 - h1) <= 180.0:
        hbar = (h1 + h2) / 2.0
    elif abs(h1 + h2) < 360.0:
        hbar = (h1 + h2) / 2.0 + 180.0
    else:
        hbar = (h1 + h2) / 2.0 - 180.0
    dh280 = abs(hbar - 280.0)
    if dh280 > 180.0:
        dh280 = 360.0 - dh280
    dL, dC = L2 - L1, C2 - C1
    a1, b1 = polar_to_ab(C1, h1)
    a2, b2 = polar_to_ab(C2, h2)
    dH = math.sqrt((b2 - b1) ** 2 + (a2 - a1) ** 2 - dC ** 2)
    Cbar = (C1 + C2) / 2.0
    D = dC * Cbar * math.exp(-((dh280 / 30.0) ** 2)) / 100.0
    dHF = (dH - D) / (1.0 + 0.0001 * Cbar ** 2)
    dCF = (dC - D) / (1.0 + 0.0004 * Cbar ** 2)
    dEF = math.sqrt(dL ** 2 + dCF ** 2 + dHF ** 2)
    return 5.0 - dEF / 1.7 if dEF <= 3.4 else 5.0 - math.log2(dEF / 0.85)


def staining(first_lab, second_lab):
    """ISO 105-A04 staining grade."""
    dL, da, db = subtract(second_lab, first_lab)
    dE_gs = math.sqrt(dL ** 2 + da ** 2 + db ** 2) - 0.4 * math.hypot(da, db)
    grade = 6.1 - 1.45 * math.log(dE_gs)
    return 5.0 - 0.23 * dE_gs if grade > 4.0 else grade


def main():
    arguments(__doc__.splitlines()[0])

    heading("CalculateRoutineDifferencesTest, WorkedExamples")
    show("CIE94 of 50/40/30 -> 55/30/45", cie94((50, 40, 30), (55, 30, 45)))
    show("automotive A, 50/20/30 -> 52/18/33", automotive_a((52, 18, 33), (50, 20, 30)))
    show("automotive Y, 50/20/30 -> 52/18/33", automotive_y((52, 18, 33), (50, 20, 30)))
    show("FMC-II dE, dL, dC rg, dC yb of 30/32/35 -> 31/31.5/37", *fmc2((30, 32, 35), (31, 31.5, 37)))
    show("  the same with the unrounded weights (for comparison)",
         *fmc2((30, 32, 35), (31, 31.5, 37), ORIGINAL))
    show("NBS k 100, k 200 of Yxy 30/.31/.33 -> 31/.315/.328",
         nbs((30, 0.31, 0.33), (31, 0.315, 0.328), 100.0), nbs((30, 0.31, 0.33), (31, 0.315, 0.328), 200.0))
    show("JND of du' 0.003, dv' -0.004", jnd(0.003, -0.004))
    show("DIN99 dL99, dC99, dH99 of 50/20/30 -> 52/22/40", *dlch99((50, 20, 30), (52, 22, 40)))

    heading("CalculateRoutineDifferencesTest, TextileGrades")
    for first, second in (((50, 30, 40), (52, 28, 44)), ((50, 30, 40), (58, 20, 60)),
                          ((40, 20, 350), (41, 22, 10))):
        show(f"grey scale of LCh {first} and {second}", grey_scale(first, second))
    for first, second in (((80, 2, 3), (70, 5, 10)), ((80, 2, 3), (79.5, 2.2, 3.1))):
        show(f"staining of Lab {first} and {second}", staining(first, second))

    heading("CalculateRoutineDifferencesTest, Ciede2000Departures: this library's form, published")
    pairs = (("hues 10 apart", (58, 42, 35), (60, 40, 30)),
             ("a' > 0, b* = 0", None, None),
             ("h' 9 and 248", (55, 25, 250), (50, 30, 10)),
             ("h' 350 and 12", (50, 30, 12), (50, 60, 350)))
    for name, target_lch, sample_lch in pairs:
        if target_lch is None:
            target, sample = (50, 20, 0), (50, 10, 0)
        else:
            target = (target_lch[0], *polar_to_ab(*target_lch[1:]))
            sample = (sample_lch[0], *polar_to_ab(*sample_lch[1:]))
        show(name, ciede2000(target, sample, False), ciede2000(target, sample, True))

    heading("CalculateRoutineDifferencesTest, AutomotiveRange (limit 99.99)")
    show("automotive A, neutral 50/0/0 -> 50/120/120", automotive_a((50, 120, 120), (50, 0, 0)))
    show("automotive Y, 10/100/100 -> 95/-100/-100", automotive_y((95, -100, -100), (10, 100, 100)))
    show("automotive Y, 50/20/10 -> 95/-80/-90", automotive_y((95, -80, -90), (50, 20, 10)))

    heading("CalculateRoutineDifferencesTest, AutoToleranceFactorsMeetTheTotalTolerance: CIEDE2000")
    target = (55, *polar_to_ab(25, 100))
    sample = (50, *polar_to_ab(30, 300))
    _, _, _, SL, SC, SH, _ = ciede2000_terms(target, sample, False)
    tolerance, total = (1.0, 1.5, 0.8), 2.0
    show("kL, kC, kH = sqrt 3 t / (S dEt)",
         *(math.sqrt(3.0) * t / (s * total) for t, s in zip(tolerance, (SL, SC, SH))))

    heading("ColorCalculatorDifferencesTest (white D65 / 2 degrees, sample 42/36/19, target 40/35/20)")
    sample_xyz, target_xyz = (42.0, 36.0, 19.0), (40.0, 35.0, 20.0)
    sl, tl = lab(sample_xyz, D65_2), lab(target_xyz, D65_2)
    s99, t99 = din99(sl), din99(tl)
    sab99 = (s99[0], *polar_to_ab(*s99[1:]))
    tab99 = (t99[0], *polar_to_ab(*t99[1:]))
    su, tu = u_v_prime(sample_xyz), u_v_prime(target_xyz)
    sy, ty = yxy(sample_xyz), yxy(target_xyz)
    sh, th = hunter_lab(sample_xyz, D65_2), hunter_lab(target_xyz, D65_2)
    print("  EveryGroupIsSampleMinusTarget: the differences of the items printed by spaces.py, and")
    show("-11202, -11203 dC*ab, dH*ab", *dlch(tl, sl)[1:])
    show("-11221..-11223 dL99, dC99, dH99", *dlch99(t99, s99))
    show("-16000 dE*ab", norm(subtract(sl, tl)))
    show("-16004 Hunter dE", norm(subtract(sh, th)))
    show("-16005 dE99", norm(subtract(sab99, tab99)))
    show("-16006, -16101..-16103 FMC-II dE, dL, dC rg, dC yb", *fmc2(target_xyz, sample_xyz))
    show("-16007, -16008 NBS k 100, k 200", nbs(ty, sy, 100.0), nbs(ty, sy, 200.0))
    show("-16010 JND", jnd(su[0] - tu[0], su[1] - tu[1]))
    show("-16020 automotive A", automotive_a(sl, tl))
    show("-16021 automotive Y", automotive_y(sl, tl))
    dL, dC, dH = dlch(tl, sl)
    print(f"  target hue {lch(tl)[2]!r}, sample hue {lch(sl)[2]!r}: -11651..-11653 dL, dC, |dH| + code")
    show("-11651, -11652, |dH|", dL, dC, abs(dH))
    show("-11661, -11662 |da*|, |db*| (+ code)", *map(abs, subtract(sl, tl)[1:]))
    show("-16002 CIE94, kL 1 and kL 2", cie94(tl, sl), cie94(tl, sl, (2.0, 1.0, 1.0)))
    s2, t2 = lab((41.0, 36.0, 22.0), D65_2), lab((38.0, 35.0, 25.0), D65_2)
    show("12100 metamerism index of slots 1 and 2",
         norm(subtract(subtract(s2, t2), subtract(sl, tl))))


if __name__ == "__main__":
    main()
