#!/usr/bin/python3
"""Writes the pseudo-language: every English text of a .ts file lengthened
as translations tend to grow, its letters accented and the whole between
brackets, so that a run in it shows at a glance which texts escaped
translation and which do not fit.

    tools/pseudotranslate.py translations/vantorel_de.ts translations/vantorel_pseudo.ts

Any of the program's .ts files serves as the input: only the English
sources are read.  Placeholders (%1 to %99) are kept as they are, and so is
the mark of an access letter ("&"); the letter itself is accented like the
rest, so that no English letter is left on a button.
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçđéƒĝĥíĵķľɱñóƥʠŕšţúṽŵẋýžÁƁÇĎÉƑĜĤÍĴĶĽṀÑÓṔǪŔŠŢÚṼŴẊÝŽ"))
KEPT = re.compile(r"%\d{1,2}|&&|&")
FILLER = "·ĺöñĝ"


def growth(length):
    for limit, factor in ((4, 1.0), (10, 0.8), (20, 0.6), (30, 0.4), (50, 0.2)):
        if length <= limit:
            return factor
    return 0.1


def pseudo(text):
    out = []
    at = 0
    for kept in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[at:kept.start()]))
        out.append(kept.group())
        at = kept.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[at:]))
    body = "".join(out)
    target = math.ceil(len(text) * (1 + growth(len(text))))
    # The brackets count towards the growth; the rest is filler.
    pad = max(0, target - len(text) - 2)
    filler = (FILLER * (pad // len(FILLER) + 1))[:pad]
    return "[" + body + filler + "]"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    root.attrib.pop("sourcelanguage", None)
    for message in root.iter("message"):
        translation = message.find("translation")
        for key in list(translation.attrib):
            del translation.attrib[key]
        translation.text = pseudo(message.find("source").text or "")
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
