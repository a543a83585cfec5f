#!/usr/bin/env python3
"""Writes the sample family, the Tellwyns: an invented family of 62 persons over eight
generations (1798 to 1998), with remarriages, two pairs of twins and children missing a
parent. Corvel Tellwyn is person 17 (the 18th individual), as the demo guide says.

Usage: make_sample_family.py OUTPUT.ged   (deterministic: the same file every time)
"""
import sys

# number, given names, surname, sex, birth, death, birthplace
PERSONS = [
    (0, "Aldric", "Tellwyn", "M", "3 FEB 1798", "14 NOV 1861", "Harrowmere, Wexlund"),
    (1, "Maren", "Holt", "F", "22 JUL 1802", "1 MAR 1870", "Caddon Vale, Wexlund"),
    (2, "Bram", "Tellwyn", "M", "9 APR 1824", "30 SEP 1889", "Harrowmere, Wexlund"),
    (3, "Elspeth", "Tellwyn", "F", "17 JAN 1826", "2 DEC 1901", "Harrowmere, Wexlund"),
    (4, "Oswin", "Tellwyn", "M", "12 MAR 1830", "8 AUG 1895", "Harrowmere, Wexlund"),
    (5, "Osric", "Tellwyn", "M", "12 MAR 1830", "19 JUN 1878", "Harrowmere, Wexlund"),
    (6, "Isolde", "Fenn", "F", "5 MAY 1827", "11 FEB 1852", "Port Essary, Wexlund"),
    (7, "Rowena", "Cray", "F", "28 OCT 1831", "6 JAN 1899", "Lindholt, Wexlund"),
    (8, "Gareth", "Wynn", "M", "1822", "ABT 1880", "Port Essary, Wexlund"),
    (9, "Tilda", "Marsh", "F", "14 AUG 1833", "3 APR 1910", "Caddon Vale, Wexlund"),
    (10, "Cadell", "Tellwyn", "M", "2 JUN 1849", "21 MAR 1920", "Harrowmere, Wexlund"),
    (11, "Linnet", "Tellwyn", "F", "19 DEC 1851", "7 JUL 1933", "Harrowmere, Wexlund"),
    (12, "Piers", "Tellwyn", "M", "30 JAN 1855", "12 MAY 1930", "Lindholt, Wexlund"),
    (13, "Hazel", "Tellwyn", "F", "4 SEP 1858", "25 FEB 1941", "Lindholt, Wexlund"),
    (14, "Ewan", "Wynn", "M", "11 NOV 1848", "9 OCT 1912", "Port Essary, Wexlund"),
    (15, "Maud", "Tellwyn", "F", "23 MAR 1856", "18 JAN 1939", "Caddon Vale, Wexlund"),
    (16, "Agnes", "Dunmore", "F", "8 JUL 1853", "29 NOV 1927", "Kestrel Ford, Wexlund"),
    (17, "Corvel", "Tellwyn", "M", "16 OCT 1876", "3 MAY 1948", "Harrowmere, Wexlund"),
    (18, "Sybil", "Tellwyn", "F", "27 FEB 1878", "14 AUG 1960", "Harrowmere, Wexlund"),
    (19, "Linden", "Tellwyn", "M", "5 DEC 1881", "1 JUL 1917", "Harrowmere, Wexlund"),
    (20, "Briony", "Ashcombe", "F", "9 JUN 1879", "22 OCT 1952", "Port Essary, Wexlund"),
    (21, "Tamsin", "Rook", "F", "13 APR 1877", "20 JAN 1903", "Lindholt, Wexlund"),
    (22, "Alaric", "Tellwyn", "M", "7 SEP 1901", "15 MAR 1944", "Harrowmere, Wexlund"),
    (23, "Wren", "Tellwyn", "F", "2 FEB 1906", "11 DEC 1999", "Harrowmere, Wexlund"),
    (24, "Caspian", "Tellwyn", "M", "18 AUG 1909", "6 JUN 1987", "Harrowmere, Wexlund"),
    (25, "Juniper", "Tellwyn", "F", "29 APR 1912", "3 SEP 2003", "Harrowmere, Wexlund"),
    (26, "Ned", "Pryce", "M", "1874", "1940", "Kestrel Ford, Wexlund"),
    (27, "Clement", "Pryce", "M", "12 JAN 1902", "27 JUL 1975", "Kestrel Ford, Wexlund"),
    (28, "Ivy", "Pryce", "F", "3 MAY 1905", "16 FEB 1988", "Kestrel Ford, Wexlund"),
    (29, "Harriet", "Lowe", "F", "21 NOV 1903", "9 APR 1980", "Port Essary, Wexlund"),
    (30, "Rufus", "Tellwyn", "M", "4 MAR 1927", "30 DEC 2001", "Port Essary, Wexlund"),
    (31, "Elowen", "Tellwyn", "F", "17 JUL 1930", "", "Port Essary, Wexlund"),
    (32, "Fergus", "Blake", "M", "8 OCT 1904", "2 JUN 1971", "Lindholt, Wexlund"),
    (33, "Morwenna", "Blake", "F", "25 JAN 1932", "", "Lindholt, Wexlund"),
    (34, "Tobias", "Blake", "M", "6 SEP 1935", "14 NOV 2010", "Lindholt, Wexlund"),
    (35, "Delphine", "Vance", "F", "19 MAY 1912", "8 AUG 1990", "Caddon Vale, Wexlund"),
    (36, "Silas", "Tellwyn", "M", "1 APR 1938", "", "Harrowmere, Wexlund"),
    (37, "Nell", "Tellwyn", "F", "23 OCT 1941", "", "Harrowmere, Wexlund"),
    (38, "Nora", "Tellwyn", "F", "23 OCT 1941", "", "Harrowmere, Wexlund"),
    (39, "Rhiannon", "Hale", "F", "12 FEB 1929", "4 JAN 2015", "Kestrel Ford, Wexlund"),
    (40, "Gideon", "Tellwyn", "M", "30 JUN 1955", "", "Port Essary, Wexlund"),
    (41, "Poppy", "Tellwyn", "F", "14 SEP 1958", "", "Port Essary, Wexlund"),
    (42, "Arlo", "Tellwyn", "M", "2 DEC 1962", "", "Port Essary, Wexlund"),
    (43, "Vivienne", "Stroud", "F", "11 MAR 1957", "", "Lindholt, Wexlund"),
    (44, "Felix", "Tellwyn", "M", "19 AUG 1984", "", "Lindholt, Wexlund"),
    (45, "Isla", "Tellwyn", "F", "7 APR 1987", "", "Lindholt, Wexlund"),
    (46, "Jasper", "Quill", "M", "26 NOV 1956", "", "Caddon Vale, Wexlund"),
    (47, "Bryn", "Quill", "M", "3 FEB 1985", "", "Caddon Vale, Wexlund"),
    (48, "Mabel", "Fenwick", "F", "15 JUN 1940", "", "Kestrel Ford, Wexlund"),
    (49, "Orrin", "Tellwyn", "M", "9 JAN 1966", "", "Harrowmere, Wexlund"),
    (50, "Celia", "Tellwyn", "F", "21 JUL 1969", "", "Harrowmere, Wexlund"),
    (51, "Thea", "Marlow", "F", "4 OCT 1968", "", "Port Essary, Wexlund"),
    (52, "Kit", "Tellwyn", "M", "12 MAY 1995", "", "Port Essary, Wexlund"),
    (53, "Lark", "Tellwyn", "F", "28 AUG 1998", "", "Port Essary, Wexlund"),
    (54, "Dorian", "Ashby", "M", "17 MAR 1967", "", "Lindholt, Wexlund"),
    (55, "Milo", "Tellwyn", "M", "6 DEC 1992", "", "Harrowmere, Wexlund"),
    (56, "Harlan", "Wynn", "M", "1880", "1950", "Port Essary, Wexlund"),
    (57, "Ottilie", "Tellwyn", "F", "15 FEB 1882", "9 SEP 1960", "Lindholt, Wexlund"),
    (58, "Marguerite", "Dale", "F", "1 AUG 1857", "13 APR 1921", "Kestrel Ford, Wexlund"),
    (59, "Ambrose", "Tellwyn", "M", "24 NOV 1880", "18 MAR 1951", "Lindholt, Wexlund"),
    (60, "Felicity", "Ormond", "F", "10 JUN 1826", "27 OCT 1899", "Caddon Vale, Wexlund"),
    (61, "Percival", "Tellwyn", "M", "3 JAN 1852", "5 MAY 1920", "Caddon Vale, Wexlund"),
]

# number, husband, wife (None: not known), marriage date, children
FAMILIES = [
    (1, 0, 1, "10 MAY 1823", [2, 3, 4, 5]),  # Oswin and Osric are twins
    (2, 2, 6, "2 JUN 1848", [10, 11]),  # Bram's first marriage
    (3, 2, 7, "14 SEP 1853", [12, 13]),  # and his second, after Isolde's death
    (4, 8, 3, "1847", [14]),
    (5, 4, 9, "19 APR 1855", [15]),
    (6, 10, 16, "7 AUG 1875", [17, 18, 19]),
    (7, 17, 21, "30 MAY 1900", [22]),  # Corvel's first marriage
    (8, 17, 20, "11 NOV 1904", [23, 24, 25]),  # and his second
    (9, 26, 18, "1900", [27, 28]),
    (10, 22, 29, "20 FEB 1926", [30, 31]),
    (11, 32, 23, "3 JUL 1931", [33, 34]),
    (12, 24, 35, "16 MAY 1937", [36, 37, 38]),  # Nell and Nora are twins
    (13, 30, 39, "8 SEP 1954", [40, 41, 42]),
    (14, 40, 43, "21 JUN 1983", [44, 45]),
    (15, 46, 41, "12 APR 1984", [47]),
    (16, 36, 48, "9 MAR 1965", [49, 50]),
    (17, 49, 51, "30 SEP 1994", [52, 53]),
    (18, None, 50, "", [55]),  # Milo: his father is not known
    (19, 12, 58, "2 MAY 1879", [57, 59]),
    (20, 5, 60, "25 JUL 1851", [61]),
    (21, 14, None, "", [56]),  # Harlan: his mother is not known
    (22, 54, 50, "14 FEB 2001", []),  # Celia's later marriage
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    spouse_of = {}
    child_of = {}
    for number, husband, wife, _, children in FAMILIES:
        for partner in (husband, wife):
            if partner is not None:
                spouse_of.setdefault(partner, []).append(number)
        for child in children:
            child_of[child] = number
    lines = ["0 HEAD", "1 SOUR Velkaro", "2 NAME Velkaro sample family", "1 GEDC",
             "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8", "1 SUBM @U1@",
             "1 NOTE The Tellwyns of Wexlund: an invented family, free to use.",
             "0 @U1@ SUBM", "1 NAME Quenvik, Inc"]
    for number, given, surname, sex, birth, death, place in PERSONS:
        lines += [f"0 @I{number + 1}@ INDI", f"1 NAME {given} /{surname}/", f"1 SEX {sex}",
                  "1 BIRT", f"2 DATE {birth}", f"2 PLAC {place}"]
        if death:
            lines += ["1 DEAT", f"2 DATE {death}"]
        if number in child_of:
            lines.append(f"1 FAMC @F{child_of[number]}@")
        for family in spouse_of.get(number, []):
            lines.append(f"1 FAMS @F{family}@")
    for number, husband, wife, married, children in FAMILIES:
        lines.append(f"0 @F{number}@ FAM")
        if husband is not None:
            lines.append(f"1 HUSB @I{husband + 1}@")
        if wife is not None:
            lines.append(f"1 WIFE @I{wife + 1}@")
        if married:
            lines += ["1 MARR", f"2 DATE {married}"]
        lines += [f"1 CHIL @I{child + 1}@" for child in children]
    lines.append("0 TRLR")
    with open(sys.argv[1], "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
