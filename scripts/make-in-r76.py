#!/usr/bin/env python3
"""Writes src/shell/in.r76, the online-help markers of the sheets, from the table below.

A marker stands at the right end of every part heading ("C. DOCHODY ...", "C.1. ...", "D1.") and
beside the positions listed in POSITIONS. The places are taken from the page descriptions in
src/pages/forms, so after a relayout of the sheets running this script again moves the
markers with them:  python3 scripts/make-in-r76.py
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
FORMS = ROOT / "src/pages/forms"
OUT = ROOT / "src/shell/in.r76"
HEADING = re.compile(r"^([A-Z])((?:\.?\d+)*)\.\s+(.*)$")
MARKER = 20

# First page of the form, the topic folder of its parts, the parts explained by a shared topic.
COMMON = {
    "identification": "wspolne/dane-identyfikacyjne",
    "signature": "wspolne/podpis",
    "office": "wspolne/adnotacje-urzedu",
    "attachments": "wspolne/zalaczniki",
    "payment": "wspolne/kwota-do-zaplaty",
}
FORM_TABLE = [
    ("PIT28a", "PIT-28", {"B": "identification", "M": "attachments",
                          "N": "attachments", "O": "signature", "P": "office"}),
    ("PIT36a", "PIT-36", {"B": "identification", "L": "attachments",
                          "M": "signature", "N": "office"}),
    ("PIT36La", "PIT-36L", {"B": "identification", "N": "attachments",
                            "O": "attachments", "P": "signature", "R": "office"}),
    ("PIT37a", "PIT-37", {"B": "identification", "H": "attachments", "I": "signature",
                          "J": "office"}),
    ("PIT38a", "PIT-38", {"B": "identification", "F": "payment", "G": "attachments",
                          "H": "signature", "I": "office"}),
    ("PIT40a", "PIT-40", {"L": "office"}),
    ("PITBa", "PIT-B", {"A": "identification"}),
    ("PITDa", "PIT-D", {"A": "identification"}),
    ("PITMa", "PIT-M", {"A": "identification"}),
    ("PITOa", "PIT-O", {"A": "identification"}),
    ("PITXa", "PIT-X", {"A": "identification"}),
    ("PITZa", "PIT-Z", {"A": "identification"}),
    ("PIT2Ka", "PIT-2K", {"A": "identification", "D": "signature"}),
    ("PIT28Aa", "PIT-28A", {"A": "identification"}),
    ("PIT28Ba", "PIT-28B", {"A": "identification", "B": "attachments"}),
    ("PITZGa", "PIT-ZG", {"A": "identification"}),
]

# Positions where taxpayers hesitate: page letter, the field (or the position caption, as
# "label:6. Wybór") beside which the marker stands, its title and topic.
P = "wspolne/"
WAY = ("label:6. Wybór", "Poz. 6 - wybór sposobu opodatkowania", P + "sposob-opodatkowania")
OFFICE = ("p7", "Poz. 7 - urząd skarbowy", P + "urzad-skarbowy")
POSITIONS = {
    "PIT37a": [
        ("a",) + WAY, ("a",) + OFFICE,
        ("b", "p33", "Wynagrodzenia ze stosunku pracy (PIT-11, PIT-40A)", P + "dochody-praca"),
        ("b", "p38", "Emerytury i renty krajowe (PIT-40A, PIT-11A)", P + "dochody-emerytury"),
        ("b", "p41", "Działalność wykonywana osobiście (PIT-11)", P + "dochody-osobiscie"),
        ("b", "p46", "Prawa autorskie i prawa majątkowe (PIT-11)", P + "dochody-prawa-autorskie"),
        ("b", "p51", "Inne źródła (PIT-8C, PIT-11)", P + "dochody-inne-zrodla"),
        ("b", "p56", "Razem - suma przychodów i zaliczek", P + "zaliczki"),
        ("b", "p60", "Małżonek: wynagrodzenia ze stosunku pracy", P + "dochody-praca"),
        ("b", "p65", "Małżonek: emerytury i renty krajowe", P + "dochody-emerytury"),
        ("b", "p68", "Małżonek: działalność wykonywana osobiście", P + "dochody-osobiscie"),
        ("b", "p73", "Małżonek: prawa autorskie", P + "dochody-prawa-autorskie"),
        ("b", "p78", "Małżonek: inne źródła", P + "dochody-inne-zrodla"),
        ("b", "p87", "Poz. 87 i 88 - składki na ubezpieczenia społeczne", P + "skladki-spoleczne"),
        ("b", "p91", "Poz. 91 i 92 - odliczenia z PIT/O", P + "odliczenia-od-dochodu"),
        ("b", "p93", "Poz. 93 - odsetki od kredytu mieszkaniowego (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("b", "p94", "Poz. 94-96 - wydatki mieszkaniowe (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("b", "p98", "Poz. 98 i 99 - podstawa i podatek według skali", P + "skala-podatkowa"),
        ("c", "p102", "Poz. 102 i 103 - składka na ubezpieczenie zdrowotne", P + "skladka-zdrowotna"),
        ("c", "p104", "Poz. 104 i 105 - odliczenia od podatku z PIT/O", P + "odliczenia-od-podatku"),
        ("c", "p107", "Poz. 107-109 - ulgi mieszkaniowe (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("c", "p111", "Poz. 111 - 1% dla organizacji pożytku publicznego", P + "1-procent"),
        ("c", "p113", "Poz. 113 - suma zaliczek", P + "zaliczki"),
        ("c", "p114", "Poz. 114 i 115 - do zapłaty albo nadpłata", P + "kwota-do-zaplaty"),
    ],
    "PIT36a": [
        ("a",) + WAY, ("a",) + OFFICE,
        ("b", "p39", "Wynagrodzenia ze stosunku pracy (PIT-11, PIT-40A)", P + "dochody-praca"),
        ("b", "p44", "Emerytury i renty krajowe (PIT-40A, PIT-11A)", P + "dochody-emerytury"),
        ("b", "p47", "Pozarolnicza działalność gospodarcza (PIT/B)", "PIT-B"),
        ("b", "p58", "Działalność wykonywana osobiście (PIT-11)", P + "dochody-osobiscie"),
        ("b", "p63", "Najem, podnajem, dzierżawa", P + "dochody-najem"),
        ("b", "p68", "Prawa autorskie i prawa majątkowe (PIT-11)", P + "dochody-prawa-autorskie"),
        ("b", "p73", "Inne źródła (PIT-8C, PIT-11)", P + "dochody-inne-zrodla"),
        ("b", "p82", "Małżonek: wynagrodzenia ze stosunku pracy", P + "dochody-praca"),
        ("b", "p87", "Małżonek: emerytury i renty krajowe", P + "dochody-emerytury"),
        ("b", "p90", "Małżonek: pozarolnicza działalność gospodarcza", "PIT-B"),
        ("b", "p101", "Małżonek: działalność wykonywana osobiście", P + "dochody-osobiscie"),
        ("b", "p106", "Małżonek: najem, podnajem, dzierżawa", P + "dochody-najem"),
        ("b", "p111", "Małżonek: prawa autorskie", P + "dochody-prawa-autorskie"),
        ("b", "p116", "Małżonek: inne źródła", P + "dochody-inne-zrodla"),
        ("b", "p52", "Poz. 52 - dochód przy zwolnieniu z art. 44 ust. 7a (PIT/Z)", "PIT-36/czesc-D"),
        ("b", "p53", "Działy specjalne produkcji rolnej", "PIT-36/czesc-D"),
        ("b", "p78", "Razem - suma przychodów i zaliczek", P + "zaliczki"),
        ("b", "p95", "Małżonek: poz. 95 - dochód przy zwolnieniu (PIT/Z)", "PIT-36/czesc-D"),
        ("b", "p96", "Małżonek: działy specjalne produkcji rolnej", "PIT-36/czesc-D"),
        ("b", "p121", "Małżonek: razem - suma przychodów i zaliczek", P + "zaliczki"),
        ("b", "p125", "Poz. 125-128 - dochody małoletnich dzieci (PIT/M)", "PIT-M"),
        ("c", "p131", "Poz. 131 i 132 - straty z lat ubiegłych", P + "straty"),
        ("c", "p133", "Poz. 133 i 134 - składki na ubezpieczenia społeczne", P + "skladki-spoleczne"),
        ("c", "p137", "Poz. 137 i 138 - odliczenia z PIT/O", P + "odliczenia-od-dochodu"),
        ("c", "p139", "Poz. 139 - odsetki od kredytu mieszkaniowego (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("c", "p142", "Poz. 142-144 - wydatki mieszkaniowe (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("c", "p162", "Poz. 162 i 163 - podstawa i podatek według skali", P + "skala-podatkowa"),
        ("c", "p165", "Poz. 165 i 166 - podatek zapłacony za granicą (PIT/ZG)", "PIT-ZG"),
        ("d", "p168", "Poz. 168 i 169 - składka na ubezpieczenie zdrowotne", P + "skladka-zdrowotna"),
        ("d", "p170", "Poz. 170 i 171 - odliczenia od podatku z PIT/O", P + "odliczenia-od-podatku"),
        ("d", "p172", "Poz. 172-174 - ulgi mieszkaniowe (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("d", "p179", "Poz. 179 - 1% dla organizacji pożytku publicznego", P + "1-procent"),
        ("d", "p181", "Poz. 181 - suma zaliczek", P + "zaliczki"),
        ("d", "p184", "Poz. 184 - zaliczki wpłacone i pobrane (wpisuje się)", "PIT-36/czesc-K"),
    ],
    "PIT28a": [
        ("b", "p63", "Poz. 63 - składki na ubezpieczenia społeczne", P + "skladki-spoleczne"),
        ("b", "p66", "Poz. 66 - odsetki od kredytu mieszkaniowego (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("b", "p68", "Poz. 68-70 - wydatki mieszkaniowe (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("c", "p97", "Poz. 97 - składka na ubezpieczenie zdrowotne", P + "skladka-zdrowotna"),
        ("c", "p99", "Poz. 99-101 - ulgi mieszkaniowe (PIT/D)", P + "ulgi-mieszkaniowe"),
        ("c", "p103", "Poz. 103 - 1% dla organizacji pożytku publicznego", P + "1-procent"),
        ("c", "p108", "Poz. 108 - suma wpłaconych ryczałtów (wpisuje się)", "PIT-28/czesc-K"),
    ],
    "PIT36La": [
        ("a", "p5", "Poz. 5 - urząd skarbowy", P + "urzad-skarbowy"),
        ("a", "p28", "Poz. 28 - składki na ubezpieczenia społeczne", P + "skladki-spoleczne"),
        ("b", "p40", "Poz. 40 - składka na ubezpieczenie zdrowotne", P + "skladka-zdrowotna"),
        ("b", "p47", "Poz. 47 - zaliczki wpłacone (wpisuje się)", "PIT-36L/czesc-J"),
    ],
    "PIT38a": [
        ("b", "p29", "Poz. 29 - stawka podatku (wpisuje się)", "PIT-38/czesc-D"),
    ],
    "PIT40a": [
        ("b", "p36", "Wynagrodzenia ze stosunku pracy", P + "dochody-praca"),
        ("b", "p67", "Poz. 67 - składki na ubezpieczenia społeczne", P + "skladki-spoleczne"),
        ("c", "p75", "Poz. 75 i 76 - składka na ubezpieczenie zdrowotne", P + "skladka-zdrowotna"),
    ],
    "PITOa": [
        ("a", "p11", "Poz. 11 i 12 - darowizny (limit 6% dochodu)", "PIT-O/darowizny"),
        ("a", "p15", "Poz. 15 i 16 - wydatki na cele rehabilitacyjne", "PIT-O/rehabilitacja"),
        ("a", "p19", "Poz. 19 i 20 - Internet (limit 760 zł)", "PIT-O/internet"),
        ("a", "p26", "Poz. 26 i 27 - razem odliczenia od dochodu", "PIT-O/czesc-B"),
    ],
}


def parse(path):
    """The components of a page description with their properties, in file order."""
    objects, stack = [], []
    for line in path.read_text(encoding="utf-8").splitlines():
        text = line.strip()
        start = re.match(r"object (\w+): (\w+)$", text)
        if start:
            stack.append({"name": start[1], "class": start[2]})
        elif text == "end" and stack:
            objects.append(stack.pop())
        elif stack:
            prop = re.match(r"([\w.]+) = (.*)$", text)
            if prop:
                stack[-1][prop[1]] = prop[2]
    return objects


def caption(obj):
    text = obj.get("Caption", "")
    return text[1:-1].replace("''", "'") if text.startswith("'") else text


def number(obj, key):
    return int(obj.get(key, "0"))


def pages_of(first):
    """The page descriptions of a form, by page number."""
    stem = first[:-1]
    found = sorted(p for p in FORMS.glob(f"T{stem}?.txt") if p.stem[-1].islower())
    return [(i + 1, parse(p)) for i, p in enumerate(found)]


def sheet_width(objects):
    page = objects[-1]
    return int(page.get("HorzScrollBar.Range", "793"))


def heading_entries(first, folder, shared, page, objects):
    entries = []
    labels = [o for o in objects if o["class"] == "TKVBLabel" and HEADING.match(caption(o))]
    for label in labels:
        letter, sub, text = HEADING.match(caption(label)).groups()
        left = number(label, "Left")
        top = number(label, "Top")
        right = left + number(label, "Width")
        # Wide headings on a bar across the frame: the marker at the bar's right end.
        row = [o for o in labels if abs(number(o, "Top") - top) <= 8 and number(o, "Left") > left]
        limit = min([number(o, "Left") for o in row], default=747)
        place = limit - MARKER - 3 if not row else right + 2
        if place < right:
            place = right + 2
        topic = COMMON.get(shared.get(letter, ""), f"{folder}/czesc-{letter}")
        title = f"Część {letter}{sub}: {re.sub('pit', 'PIT', text.strip().lower())}"
        entries.append(clear_of(entries, (title, page, place, top - 4, "pomoc:" + topic)))
    return entries


def position_entry(objects, page, anchor, title, topic):
    title = title.replace(" - ", " – ")
    if anchor.startswith("label:"):
        prefix = anchor[6:]
        labels = [o for o in objects if o["class"] == "TKVBLabel"]
        start = next(o for o in labels if caption(o).startswith(prefix))
        top = number(start, "Top")
        right = number(start, "Left") + number(start, "Width")
        grown = True
        while grown:
            grown = False
            for o in labels:
                l = number(o, "Left")
                if abs(number(o, "Top") - top) <= 2 and right - 2 <= l <= right + 10:
                    right, grown = l + number(o, "Width"), True
        return (title, page, right + 4, top - 5, "pomoc:" + topic)
    field = next(o for o in objects if o["name"].lower() == anchor)
    left, top, width = number(field, "Left"), number(field, "Top"), number(field, "Width")
    return (title, page, left + width - MARKER, top - MARKER, "pomoc:" + topic)


def clear_of(entries, entry):
    """The entry moved left until its marker covers no other marker of its page."""
    title, page, left, top, address = entry
    while any(e[1] == page and abs(e[2] - left) < MARKER and abs(e[3] - top) < MARKER
              for e in entries):
        left -= MARKER + 4
    return (title, page, left, top, address)


def main():
    lines = []
    for first, folder, shared in FORM_TABLE:
        entries = []
        pages = pages_of(first)
        for page, objects in pages:
            entries += heading_entries(first, folder, shared, page, objects)
        for letter, anchor, title, topic in POSITIONS.get(first, []):
            page, objects = pages[ord(letter) - ord("a")]
            entries.append(clear_of(entries, position_entry(objects, page, anchor, title, topic)))
        entries.sort(key=lambda e: (e[1], e[3], e[2]))
        lines.append(f"[{first}]")
        lines.append(f"ILE={len(entries)}")
        for i, (title, page, left, top, address) in enumerate(entries, 1):
            lines.append(f"L{i}={title}|{page}#{left}#{top}#{address}##")
        lines.append("")
    OUT.write_bytes("\r\n".join(lines).encode("cp1250"))


if __name__ == "__main__":
    main()
