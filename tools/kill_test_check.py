#!/usr/bin/env python3
"""Reads a save.ini written by tower_save_writer, independently of the game: it must be one whole write,
section [S] with GEN and K0..K<n-1>, every value of the same generation. Prints the generation; exits 1
(with the reason) when the file is missing, cut short or mixes two writes. With a second argument, the
generation must be at least that one (a later check never sees an older file)."""
import sys

KEYS = 3000


def check(path, at_least):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        return None, "cannot read: %s" % e
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return None, "not text"
    section, values = None, {}
    for line in text.splitlines():
        line = line.strip()
        if not line or line[0] in ";#":
            continue
        if line.startswith("["):
            if not line.endswith("]"):
                return None, "a header line is cut: %r" % line
            section = line[1:-1].strip()
            continue
        if "=" not in line:
            return None, "a line without '=': %r" % line
        key, value = (p.strip() for p in line.split("=", 1))
        if section != "S":
            return None, "a key outside [S]: %r" % line
        if key in values:
            return None, "key %s twice" % key
        values[key] = value
    if "GEN" not in values:
        return None, "no GEN key (%d keys)" % len(values)
    gen = values["GEN"]
    want = {"K%d" % k for k in range(KEYS)} | {"GEN"}
    if set(values) != want:
        return None, "%d keys instead of %d" % (len(values), len(want))
    for key, value in values.items():
        if key != "GEN" and value != gen + "-padding-to-make-the-file-longer":
            return None, "generation %s, but %s = %s" % (gen, key, value)
    if not text.endswith("\n"):
        return None, "the file does not end with a line break"
    if at_least is not None and int(gen) < at_least:
        return None, "generation %s is older than %d, seen before" % (gen, at_least)
    return int(gen), None


if __name__ == "__main__":
    gen, why = check(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else None)
    if why:
        print("BAD %s: %s" % (sys.argv[1], why))
        sys.exit(1)
    print(gen)
