#!/usr/bin/env python3
"""Reads a save.ini independently of the game and says whether it is one whole write.

  kill_test_check.py FILE [AT_LEAST]
    A file of tower_save_writer: section [S] with GEN and K0..K<n-1>, every value of the same generation.
    Prints the generation; with AT_LEAST, the generation must be at least that one (a later check never
    sees an older file).
  kill_test_check.py --game OLD NEW FILE
    A file the game was rewriting: FILE must be OLD byte for byte (the file the game started from), or a
    whole write of the game: every line whole, the file ends with a line break, every key of OLD is there
    with its value (the game keeps the keys it does not write) and every other key holds the value it has
    in NEW (the file an uninterrupted run of the same script ends with). Prints "old" or "new".

Exits 1 (with the reason) when the file is missing, cut short or mixes two writes."""
import sys

KEYS = 3000


def check(path, at_least):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        return None, "cannot read: %s" % e
    parsed, why = parse(data)
    if why:
        return None, why
    values = {}
    for (section, key), value in parsed.items():
        if section != "S":
            return None, "a key outside [S]: [%s] %s" % (section, key)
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
    if at_least is not None and int(gen) < at_least:
        return None, "generation %s is older than %d, seen before" % (gen, at_least)
    return int(gen), None


def parse(data):
    """The sections of an INI text as {(section, key): value}, or a reason it is not whole."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return None, "not text"
    if text and not text.endswith("\n"):
        return None, "the file does not end with a line break"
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
        if (section, key) in values:
            return None, "[%s] %s twice" % (section, key)
        values[(section, key)] = value
    return values, None


def check_game(old_path, new_path, path):
    try:
        old, new, data = (open(p, "rb").read() for p in (old_path, new_path, path))
    except OSError as e:
        return None, "cannot read: %s" % e
    if data == old:
        return "old", None
    got, why = parse(data)
    if why:
        return None, why
    was, _ = parse(old)
    now, _ = parse(new)
    for k in was:
        if k not in got:
            return None, "[%s] %s of the old file is gone (%d keys)" % (k[0], k[1], len(got))
    for k, v in got.items():
        if v != now.get(k) and (k not in was or v != was[k]):
            return None, "[%s] %s = %r, neither old nor new" % (k[0], k[1], v)
    return "new", None


if __name__ == "__main__":
    if sys.argv[1] == "--game":
        what, why = check_game(sys.argv[2], sys.argv[3], sys.argv[4])
        if why:
            print("BAD %s: %s" % (sys.argv[4], why))
            sys.exit(1)
        print(what)
        sys.exit(0)
    gen, why = check(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else None)
    if why:
        print("BAD %s: %s" % (sys.argv[1], why))
        sys.exit(1)
    print(gen)
