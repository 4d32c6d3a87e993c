#!/usr/bin/env python3
"""Writes ScpiCommandTreeTables.cpp of PavexScpiParser from the compact tree description below.

Run from anywhere: python3 make_command_tree.py; the output lands in ../Src and is the same on every run.
Each header node of the description names the table index it must receive, so that a change of the tree
that moves records is caught here and not in the instrument.
"""

import os
import sys

# Header nodes, indented by two per level: name #index [q<id>] [s<id>] [D_<name>] f<flags>.
TREE = """
AVPLayer #0 f4
  CONFigure #6 f4
    COMMand #9 q56 s0 D_1 f48
    PLAYfile #10 q57 s1 D_2 f48
    SEEK #11 f4
      STARt #16 q58 s2 D_3 f48
      STOP #17 q59 s3 D_3 f48
    SERVice #12 f4
      INDex #18 q60 s4 D_5 f48
    TV #13 f4
      STANdard #19 q61 s5 D_6 f48
    VIDeo #14 f4
      INDex #20 q62 s6 D_5 f48
      ASPectratio #21 q63 s7 D_8 f48
      RESolution #22 q64 s8 D_9 f48
    AUDio #15 f4
      INDex #23 q65 s9 D_5 f48
  READ #7 f4
    EDID #24 f4
      HDMI #33 q66 s10 D_11 f48
      VGA #34 q67 s11 D_11 f48
    SEEK #25 f4
      POSition #35 q68 f16
    PLAYfile #26 f4
      LENGth #36 q69 f16
    FILeinfo #27 q70 f16
    COMMand #28 f20
      [STATe] #37 q71 f16
    ORIGtsrate #29 q72 f16
    SERVice #30 f20
      [NUMBer] #38 q73 f16
      INFO #39 q74 f24
    VIDeo #31 f20
      [NUMBer] #40 q75 f16
      INFO #41 q76 f24
      CODing #42 q77 f16
      DATarate #43 q78 f16
      FRAMerate #44 q79 f16
      PICTure #45 f4
        SIZE #46 q80 f16
        FORMat #47 q81 f16
    AUDio #32 f20
      [NUMBer] #48 q82 f16
      INFO #49 q83 f24
      CODing #50 q84 f16
      DATarate #51 q85 f16
      SAMPling #52 f4
        RATE #53 q86 f16
  OUTPut #8 f4
    COMPonent #54 f20
      [STATe] #62 q87 f16
      COLor #63 q88 s12 D_13 f48
      SYNC #64 f4
        RGB #65 q89 f16
        HDTV #66 q90 f16
    CVBS #55 f20
      [STATe] #67 q91 f16
      COLor #68 q92 f16
      MVISion #69 q93 s13 D_14 f48
      NPEDestal #70 q94 s14 D_15 f48
    HDMI #56 f20
      [STATe] #71 q95 f16
      DVI #72 q96 s15 D_14 f48
      HDCP #73 q97 s16 D_14 f48
    HDSDi #57 f20
      [STATe] #74 q98 f16
      RESolution #75 q99 f16
      EAUDio #76 q100 f16
    SCARt #58 f20
      [STATe] #77 q101 f16
      FORMat #78 q102 s17 D_18 f48
      MSELect #79 q103 s18 D_19 f48
    TS #59 f20
      [STATe] #80 q104 f16
      ASIFormat #81 q105 f16
      PLENgth #82 q106 f16
    VGA #60 f20
      [STATe] #83 q107 f16
      COLor #84 q108 f16
    YC #61 f20
      [STATe] #85 q109 f16
      COLor #86 q110 f16
AVGenerator #1 f4
  CONFigure #87 f4
    AUDio #90 f4
      CALLocation #96 q111 s19 D_5 f48
      FREQuency #97 f4
        CH #102 q112 s20 D_21 f56
      LEVel #98 q113 s21 D_22 f48
      RESolution #99 q114 s22 D_23 f48
      SAMPling #100 f4
        RATE #103 q115 s23 D_21 f48
      SELect #101 q116 s24 D_25 f48
    COMMand #91 q117 s25 D_1 f48
    PIXelshift #92 q118 s26 D_14 f52
      HORizontal #104 q119 s27 D_5 f48
      VERTical #105 q120 s28 D_5 f48
    PLAYfile #93 q121 s29 D_2 f48
    SEEK #94 f4
      POSition #106 q122 s30 D_5 f48
    VIDeo #95 f4
      ADJustment #107 q123 s31 D_32 f48
      AMPL #108 f4
        CHRoma #113 q124 s32 D_5 f48
        RGB #114 q125 s33 D_5 f48
        YCBCr #115 q126 s34 D_5 f48
      CLIPping #109 q127 s35 D_36 f48
      FRAMerate #110 q128 s36 D_21 f48
      LEVel #111 f4
        Y #116 q129 s37 D_38 f48
        CB #117 q130 s38 D_38 f48
        CR #118 q131 s39 D_38 f48
        R #119 q132 s40 D_38 f48
        G #120 q133 s41 D_38 f48
        B #121 q134 s42 D_38 f48
      OFFSet #112 q135 s43 D_38 f48
  READ #88 f4
    COMMand #122 f20
      [STATe] #124 q136 f16
    EDID #123 f4
      HDMI #125 q137 s44 D_11 f48
      VGA #126 q138 s45 D_11 f48
  OUTPut #89 f4
    COMPonent #127 f20
      [STATe] #135 q139 f16
      COLor #136 q140 s46 D_13 f48
      SYNC #137 f4
        RGB #138 q141 f16
        HDTV #139 q142 f16
    CVBS #128 f20
      [STATe] #140 q143 f16
      COLor #141 q144 f16
      MVISion #142 q145 s47 D_14 f48
      NPEDestal #143 q146 s48 D_15 f48
    HDMI #129 f20
      [STATe] #144 q147 f16
      DVI #145 q148 s49 D_14 f48
      HDCP #146 q149 s50 D_14 f48
    HDSDi #130 f20
      [STATe] #147 q150 f16
    SCARt #131 f20
      [STATe] #148 q151 f16
      FORMat #149 q152 s51 D_18 f48
      MSELect #150 q153 s52 D_19 f48
    TS #132 f20
      [STATe] #151 q154 f16
      ASIFormat #152 q155 f16
      PLENgth #153 q156 f16
    VGA #133 f20
      [STATe] #154 q157 f16
      COLor #155 q158 f16
    YC #134 f20
      [STATe] #156 q159 f16
      COLor #157 q160 f16
DIAGnostic #2 f4
  [SERVice] #158 f4
    EEPRom #159 D_54 f52
      [DATA] #160 q161 s53 D_54 f48
INSTrument #3 f4
  SELect #161 q162 s54 D_55 f48
SYSTem #4 f4
  COMMunicate #162 f4
    NETWork #163 f4
      COMPutername #164 q163 f16
      GATeway #165 q164 f16
      IPADdress #166 q165 f16
      SET #167 f4
        COMPutername #170 q166 f192
      SUBNetmask #168 q167 f16
      TYPE #169 q168 f16
TEST #5 f4
  DIRect #171 q169 s55 D_56 f48
"""

NUMBER, CHARACTER, STRING, BLOCK = 118530, 2, 131072, 12288
UP_TO_DEFAULT = "UP DOWN MINimum MAXimum DEFault"

# Parameter descriptors in stored order: name, type bits, default unit, last-may-end flag, mnemonics, next.
# next: None ends the chain (0), "self" marks the last of a chain, else the next descriptor's name.
DESCRIPTORS = [
    ("D_1", CHARACTER, None, 1, "STOP PAUSe PLAY", None),
    ("D_2", STRING, None, 1, None, None),
    ("D_3", NUMBER, "S", 1, UP_TO_DEFAULT, None),
    ("D_5", NUMBER, None, 1, UP_TO_DEFAULT, None),
    ("D_6", CHARACTER, None, 1, "ATSC DVB", None),
    ("D_8", CHARACTER, None, 1, "AUTO R4_3 R16_9", None),
    ("D_9", CHARACTER, None, 1, "AUTO I1080 P720 I480_576", None),
    ("D_11", CHARACTER, None, 1, "ASCii BINary", None),
    ("D_13", CHARACTER, None, 1, "YPBPr RGB", None),
    ("D_14", NUMBER, None, 1, "ON OFF", None),
    ("D_15", CHARACTER, None, 1, "OFF IRE7_5", None),
    ("D_18", CHARACTER, None, 1, "OFF F4_3 F16_9", None),
    ("D_19", CHARACTER, None, 1, "CVBS COMPonent YC", None),
    ("D_21", NUMBER, "HZ", 1, UP_TO_DEFAULT, None),
    ("D_22", NUMBER, "DB", 1, UP_TO_DEFAULT, None),
    ("D_23", NUMBER, "BIT", 1, UP_TO_DEFAULT, None),
    ("D_25", CHARACTER, None, 1, "MUTE VIDeofile SINGle VARious CH1 CH2 CH3 CH4 CH5 CH6 CH7 CH8", None),
    ("D_32", CHARACTER, None, 1, "CALibrated VARiable", None),
    ("D_36", CHARACTER, None, 1, "OFF B11 B10 B9 B8 B7 B6 B5", None),
    ("D_38", NUMBER, "PCT", 1, UP_TO_DEFAULT, None),
    ("D_54", CHARACTER, None, 0, "GBB HDD", "D_54_1"),
    ("D_54_1", NUMBER, None, 1, UP_TO_DEFAULT, "D_54_2"),
    ("D_54_2", BLOCK, None, 1, None, "self"),
    ("D_55", CHARACTER, None, 1, "AVPLayer AVGenerator TSPLayer", None),
    ("D_56", NUMBER, None, 0, UP_TO_DEFAULT, "D_56_1"),
    ("D_56_1", NUMBER, None, 1, UP_TO_DEFAULT, "D_56_2"),
    ("D_56_2", STRING, None, 1, None, "self"),
]

# Unit families: each a list of (name, id).
UNIT_FAMILIES = [
    [("BIT", 1)], [("DB", 2)], [("DBCHZ", 3)],
    [("DBM", 4), ("DBUV", 5), ("DBMV", 6), ("MV", 7)],
    [("DBU", 8)], [("DEG", 9)],
    [("HZ", 10), ("KHZ", 11), ("MHZ", 12), ("GHZ", 13)],
    [("M", 14)], [("MPS", 15), ("KMH", 16), ("MPH", 17)], [("PCT", 18)],
    [("S", 19), ("MS", 20), ("US", 21)], [("PPM", 22)], [("SAMPLES", 23)],
]

# Mnemonic groups in stored order, each a list of (name, id); a group is referred to by its first word list.
MNEMONIC_GROUPS = [
    [("STOP", 1), ("PAUSe", 2), ("PLAY", 3)],
    [("UP", 4), ("DOWN", 5), ("MINimum", 6), ("MAXimum", 7), ("DEFault", 8)],
    [("ATSC", 9), ("DVB", 10)],
    [("AUTO", 11), ("R4_3", 12), ("R16_9", 13)],
    [("AUTO", 11), ("I1080", 14), ("P720", 15), ("I480_576", 16)],
    [("ASCii", 17), ("BINary", 18)],
    [("YPBPr", 19), ("RGB", 20)],
    [("ON", 21), ("OFF", 22)],
    [("OFF", 22), ("IRE7_5", 23)],
    [("OFF", 22), ("F4_3", 24), ("F16_9", 25)],
    [("CVBS", 26), ("COMPonent", 27), ("YC", 28)],
    [("MUTE", 29), ("VIDeofile", 30), ("SINGle", 31), ("VARious", 32)] + [("CH%d" % n, 32 + n) for n in range(1, 9)],
    [("CALibrated", 41), ("VARiable", 42)],
    [("OFF", 22)] + [("B%d" % bits, 54 - bits) for bits in range(11, 4, -1)],
    [("GBB", 50), ("HDD", 51)],
    [("AVPLayer", 52), ("AVGenerator", 53), ("TSPLayer", 54)],
]

NODE_COUNT = 280
FIRST_DESCRIPTOR, FIRST_UNIT, FIRST_MNEMONIC = 172, 199, 222
SERVICE_COMMANDS = {53, 55, 161, 169}   # ids whose commands have no help texts
SUFFIX_TEXT = {24: "{1:99}", 56: "{1:8}"}
EDID_SETTINGS = {10, 11, 44, 45}        # setting ids that serve queries with a parameter


class Node:
    def __init__(self, text, parent):
        fields = text.split()
        self.name = fields[0]
        self.parent = parent
        self.children = []
        self.index = self.q = self.s = None
        self.descriptor = None
        self.flags = None
        for field in fields[1:]:
            if field.startswith("#"):
                self.index = int(field[1:])
            elif field.startswith("q"):
                self.q = int(field[1:])
            elif field.startswith("s"):
                self.s = int(field[1:])
            elif field.startswith("D_"):
                self.descriptor = field
            elif field.startswith("f"):
                self.flags = int(field[1:])
            else:
                sys.exit("unknown field " + field)


def parse_tree():
    roots, stack = [], []
    for line in TREE.strip("\n").split("\n"):
        depth = (len(line) - len(line.lstrip(" "))) // 2
        del stack[depth:]
        node = Node(line.strip(), stack[-1] if stack else None)
        (stack[-1].children if stack else roots).append(node)
        stack.append(node)
    return roots


def walk(nodes):
    for node in nodes:
        yield node
        yield from walk(node.children)


def assign_indices(roots):
    """Roots first; then each node's children as one group, a node's group before its children's."""
    order = list(roots)

    def place(node):
        if node.children:
            node.first_child = len(order)
            order.extend(node.children)
            for child in node.children:
                place(child)
        else:
            node.first_child = 0

    for root in roots:
        place(root)
    for position, node in enumerate(order):
        if node.index != position:
            sys.exit("%s stands at %d, described at %d" % (node.name, position, node.index))
    return order


def check_ids(roots):
    nodes = list(walk(roots))
    settings = [n.s for n in nodes if n.s is not None]
    queries = [n.q for n in nodes if n.q is not None]
    if settings != list(range(56)) or queries != list(range(56, 170)):
        sys.exit("command ids are not numbered depth-first")


def long_header(node):
    parts = []
    while node is not None:
        text = node.name
        if text.startswith("["):
            text = "[:" + text[1:]
            parts.append(text)
        else:
            parts.append(":" + text if node.parent is not None else text)
        if node.flags in SUFFIX_TEXT:
            parts[-1] += SUFFIX_TEXT[node.flags]
        node = node.parent
    header = "".join(reversed(parts))
    return header.replace("PICTure:SIZE", "PICTure:SIZe")


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    roots = parse_tree()
    order = assign_indices(roots)
    check_ids(roots)
    if len(order) != FIRST_DESCRIPTOR:
        sys.exit("%d header nodes, expected %d" % (len(order), FIRST_DESCRIPTOR))

    unit_index, records = {}, []
    mnemonic_group_index = {}
    # Header nodes.
    descriptor_index = {d[0]: FIRST_DESCRIPTOR + i for i, d in enumerate(DESCRIPTORS)}
    position = FIRST_UNIT
    for family in UNIT_FAMILIES:
        for name, _ in family:
            unit_index[name] = position
            position += 1
    if position != FIRST_MNEMONIC:
        sys.exit("units end at %d" % position)
    position = FIRST_MNEMONIC
    for group in MNEMONIC_GROUPS:
        key = " ".join(name for name, _ in group)
        mnemonic_group_index.setdefault(key, position)
        position += len(group)
    if position != NODE_COUNT:
        sys.exit("mnemonics end at %d" % position)
    mnemonic_group_index[UP_TO_DEFAULT] = mnemonic_group_index["UP DOWN MINimum MAXimum DEFault"]

    group_first = {id(roots[0]): len(roots)}
    for node in order:
        if node.children:
            group_first[id(node.children[0])] = len(node.children)
    for node in order:
        records.append((node.name, -1 if node.q is None else node.q, -1 if node.s is None else node.s,
                        node.first_child, group_first.get(id(node), 0),
                        descriptor_index[node.descriptor] if node.descriptor else 0, node.flags,
                        long_header(node)))
    for i, (name, bits, unit, may_end, mnemonics, following) in enumerate(DESCRIPTORS):
        own = FIRST_DESCRIPTOR + i
        chain = 0 if following is None else own if following == "self" else descriptor_index[following]
        records.append((name, bits, unit_index[unit] if unit else 0, may_end,
                        mnemonic_group_index[mnemonics] if mnemonics else 0, chain, 1, "parameter"))
    for family in UNIT_FAMILIES:
        for k, (name, unit_id) in enumerate(family):
            records.append((name, unit_id, len(family) if k == 0 else 0, 0, 0, 0, 0, "unit"))
    for group in MNEMONIC_GROUPS:
        for k, (name, word_id) in enumerate(group):
            records.append((name, word_id, len(group) if k == 0 else 0, 0, 0, 0, 0, "mnemonic"))
    assert len(records) == NODE_COUNT

    # Mnemonic names by id.
    names = {0: "NOT USED"}
    for group in MNEMONIC_GROUPS:
        for name, word_id in group:
            if names.setdefault(word_id, name) != name:
                sys.exit("mnemonic id %d spelt twice" % word_id)
    if sorted(names) != list(range(55)):
        sys.exit("mnemonic ids are not 0 to 54")

    # Help texts.
    descriptors = {d[0]: d for d in DESCRIPTORS}
    header_lines, syntax = [], [None] * 170
    for node in walk(roots):
        if node.q is None and node.s is None:
            continue
        command_ids = [i for i in (node.s, node.q) if i is not None]
        if any(i in SERVICE_COMMANDS for i in command_ids):
            for i in command_ids:
                syntax[i] = ""
            continue
        header = long_header(node)
        if node.flags == 192:
            header_lines.append(header + "/nquery/")
            syntax[node.q] = header
            continue
        query_only = node.s is None or node.s in EDID_SETTINGS
        header_lines.append(header + "?/qonly/" if query_only else header)
        line = header + ("?" if query_only else "[?]")
        if node.descriptor:
            name, bits, unit, _, mnemonics, _ = descriptors[node.descriptor]
            if bits == NUMBER:
                line += " <bool>" if name == "D_14" else " <num>"
            elif bits == STRING:
                line += " <string>"
            else:
                line += " " + "|".join(mnemonics.split())
            if unit:
                line += " [%s]" % unit
        elif node.name == "FRAMerate" and node.parent.name == "VIDeo" and node.s is None:
            line += "  [HZ]"
        for i in command_ids:
            syntax[i] = line
    if len(header_lines) != 112 or None in syntax:
        sys.exit("help texts incomplete")

    out = []
    out.append("// Written by Std/tools/make_command_tree.py from its tree description; run it again after a change.")
    out.append('#include "ScpiCommandTree.h"')
    out.append("")
    out.append("// Header nodes: name, query id, setting id, first child, group size, first descriptor, flags.")
    out.append("// Descriptors: name, type bits, default unit, may end, mnemonic group, next, 1.")
    out.append("// Units and mnemonics: name, id, group size, 0, 0, 0, 0.")
    out.append("const ScpiNodeRecord g_ScpiNodeTable[kScpiNodeCount] = {")
    for index, (name, *fields, note) in enumerate(records):
        out.append("    {%s, %s},  // %d %s" % (c_string(name), ", ".join(str(f) for f in fields), index, note))
    out.append("};")
    out.append("")
    out.append("const char* const g_ScpiMnemonicNames[kScpiMnemonicNameCount] = {")
    for word_id in range(55):
        out.append("    %s,  // %d" % (c_string(names[word_id]), word_id))
    out.append("};")
    out.append("")
    out.append("const char* const g_ScpiHeaderLines[kScpiHeaderLineCount] = {")
    for line in header_lines:
        out.append("    %s," % c_string(line))
    out.append("};")
    out.append("")
    out.append("const char* const g_ScpiSyntaxLines[kScpiSyntaxLineCount] = {")
    for command_id, line in enumerate(syntax):
        out.append("    %s,  // %d" % (c_string(line), command_id))
    out.append("};")
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Src", "ScpiCommandTreeTables.cpp")
    with open(target, "w", newline="\n") as handle:
        handle.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
