#!/usr/bin/env python3
"""Writes the texts of one column of a table of texts into a translation file.

    tools/tsv-to-ts.py TABLE COLUMN translations/talven_xx.ts

TABLE is tab-separated, its first line names the columns ("id", then one
column per language code), each further line is one text ID and its texts,
with carriage return, line feed, tab and backslash written as \\r, \\n, \\t
and \\\\. Every message of the .ts file whose ID the table holds gets that
text as its finished translation; the other messages stay as they are. Run
`cmake --build build --target update_translations` first, so that the file
holds every ID of the sources. The file keeps lupdate's layout, so that
lupdate and Qt Linguist leave it as it is.
"""

import re
import sys

UNESCAPE = {"r": "\r", "n": "\n", "t": "\t", "\\": "\\"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: UNESCAPE[m.group(1)], text)


def ts_escape(text):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    text = text.replace('"', "&quot;").replace("'", "&apos;")
    # lupdate writes a carriage return as a byte element: XML readers turn a
    # literal one into a line feed.
    return text.replace("\r", '<byte value="xd"/>')


def read_table(path, column):
    with open(path, encoding="utf-8", newline="") as table:
        lines = table.read().split("\n")
    header = lines[0].split("\t")
    if column not in header:
        sys.exit(f"{path}: no column {column!r}")
    index = header.index(column)
    texts = {}
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        cells = line.split("\t")
        if len(cells) != len(header):
            sys.exit(f"{path}:{number}: {len(cells)} columns, not {len(header)}")
        texts[cells[0]] = unescape(cells[index])
    return texts


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    table, column, ts_path = sys.argv[1:]
    texts = read_table(table, column)
    with open(ts_path, encoding="utf-8", newline="") as ts:
        content = ts.read()
    filled = set()

    def fill(match):
        message_id = match.group(2)
        if message_id not in texts:
            return match.group(0)
        filled.add(message_id)
        translation = "<translation>" + ts_escape(texts[message_id]) + "</translation>"
        return match.group(1) + re.sub(
            r"<translation[^>]*?(/>|>.*?</translation>)", lambda _: translation,
            match.group(3), count=1, flags=re.S)

    content = re.sub(r'(<message id="([^"]+)">)(.*?</message>)', fill, content, flags=re.S)
    with open(ts_path, "w", encoding="utf-8", newline="") as ts:
        ts.write(content)
    missing = sorted(set(texts) - filled)
    if missing:
        print(f"{ts_path}: not in the file: {', '.join(missing)}", file=sys.stderr)
    print(f"{ts_path}: {len(filled)} texts from column {column}")


if __name__ == "__main__":
    main()
