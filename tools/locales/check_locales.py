#!/usr/bin/env python3
"""Checks the thirteen locale files against assets/cfg/locales/keys.txt.

Reports, per file: missing keys, keys not in keys.txt, repeated keys, lines
without "=", texts cut short by a second "=", empty texts, and placeholders
({0}, {1}, ...) that differ from the key's. Exits 1 when anything is wrong.
The unit test LocaleFiles does the same checks in the build; this script is
for a quick look while editing.

    python3 tools/locales/check_locales.py
"""
import os
import re
import sys

CODES = ["en", "zh-CHS", "zh-TW", "ru", "fr", "es", "ja", "ar", "ko", "pt", "de", "id", "vi"]
HERE = os.path.dirname(os.path.abspath(__file__))
LOCALES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "cfg", "locales"))
PLACEHOLDER = re.compile(r"\{(\d+)[^{}]*\}")


def lines(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return [l for l in re.split(r"[\r\n]", f.read()) if l]


def main():
    keys = lines(os.path.join(LOCALES, "keys.txt"))
    key_set = set(keys)
    problems = 0
    for code in CODES:
        path = os.path.join(LOCALES, code + ".txt")
        if not os.path.exists(path):
            print(f"{code}: file missing")
            problems += 1
            continue
        texts = {}
        for n, line in enumerate(lines(path), 1):
            if "=" not in line:
                print(f"{code}:{n}: no '=' (the line is skipped): {line}")
                problems += 1
                continue
            key, text = line.split("=", 1)
            if "=" in text:
                print(f"{code}:{n}: a second '=' cuts the text short: {line}")
                problems += 1
            if key in texts:
                print(f"{code}:{n}: repeated key {key!r}")
                problems += 1
            if key not in key_set:
                print(f"{code}:{n}: key not in keys.txt: {key!r}")
                problems += 1
            texts.setdefault(key, text.split("=")[0])
        for key in keys:
            if key not in texts:
                print(f"{code}: missing {key!r}")
                problems += 1
                continue
            t = texts[key]
            if not t.strip():
                print(f"{code}: empty text for {key!r}")
                problems += 1
            if sorted(PLACEHOLDER.findall(t)) != sorted(PLACEHOLDER.findall(key)):
                print(f"{code}: placeholders differ for {key!r}: {t!r}")
                problems += 1
    print(f"{len(keys)} keys, {len(CODES)} files, {problems} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
