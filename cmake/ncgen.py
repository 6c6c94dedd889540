"""Helpers shared by the checked-in table generators.

A generator puts this folder on its path with two lines at its top:
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), <up>, "cmake"))
    import ncgen
"""
import sys


def fail(path, number, message):
    """Stops the generator with a message that points at a line of a table."""
    sys.exit(f"{path}:{number}: {message}")


def data_lines(path):
    """(line number, line) for every line of a table file that is neither
    empty nor a "#" comment, without its line break."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield number, line


def vocabulary_spellings(path):
    """{code: set of spellings} of the token vocabulary (vocabulary.tsv: a
    header line, then code, spelling, ... per line)."""
    words = {}
    with open(path, encoding="utf-8") as f:
        next(f)
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) >= 2 and cells[0].isdigit():
                words.setdefault(int(cells[0]), set()).add(cells[1])
    return words


def vocabulary_words(path):
    """{spelling: code} of the token vocabulary, the keys by which data rows
    name its words. A spelling of one code names it; a spelling of several
    codes names the code of its one row without a look-ahead condition (as
    the generated Word:: names do), and none when that is not one row."""
    codes, plain = {}, {}
    with open(path, encoding="utf-8") as f:
        next(f)
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) >= 2 and cells[0].isdigit():
                codes.setdefault(cells[1], set()).add(int(cells[0]))
                if len(cells) < 4 or not cells[3]:
                    plain.setdefault(cells[1], set()).add(int(cells[0]))
    words = {}
    for spelling, found in codes.items():
        unconditional = plain.get(spelling, set())
        if len(found) == 1:
            words[spelling] = next(iter(found))
        elif len(unconditional) == 1:
            words[spelling] = next(iter(unconditional))
        else:
            words[spelling] = None
    return words


# The separator of several words in one cell of a data row.
WORD_SEPARATOR = " | "


def word_code(words, key, path, number):
    """The code of the vocabulary word that a data row names by its spelling
    (words from vocabulary_words); an unknown or ambiguous key stops the
    build with the file, line and key."""
    if key not in words:
        fail(path, number, f'"{key}" is no spelling of the vocabulary')
    if words[key] is None:
        fail(path, number, f'"{key}" names several words: use another spelling of the one meant')
    return words[key]


def word_codes(words, cell, path, number):
    """The codes of the words of a cell that lists them with WORD_SEPARATOR."""
    return [word_code(words, key.strip(), path, number) for key in cell.split("|")]


_COUNTS = {2: "two", 3: "three", 4: "four", 5: "five", 6: "six", 7: "seven"}


def tab_rows(path, count):
    """(line number, fields) for every data line of a table whose rows hold
    count tab-separated fields; a row with another number stops the build."""
    for number, line in data_lines(path):
        fields = line.split("\t")
        if len(fields) != count:
            fail(path, number, f"expected {_COUNTS[count]} tab-separated fields")
        yield number, fields


def check_byte_order(path, keys):
    """Stops the build unless the keys stand in strictly rising byte order
    (the order of a binary search over the generated rows)."""
    for a, b in zip(keys, keys[1:]):
        if not a.encode() < b.encode():
            sys.exit(f"{path}: keys out of order: {a} >= {b}")


def c_list(values, per_line=16):
    """The values as rows of a C initializer list, per_line to a row."""
    return "\n".join("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ","
                     for i in range(0, len(values), per_line))


def c_bytes_literal(data):
    """A C string literal holding exactly the given bytes.

    Printable ASCII stands as itself; quote and backslash are escaped; every
    other byte, and '?' (no trigraphs), is a three-digit octal escape, which
    cannot swallow a digit that follows it.
    """
    out = ['"']
    for b in data:
        if b == 0x22 or b == 0x5C:
            out.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F and b != 0x3F:
            out.append(chr(b))
        else:
            out.append(f"\\{b:03o}")
    out.append('"')
    return "".join(out)


def write_if_changed(path, text):
    """Writes text to path unless the file already holds it, so that what
    depends on a regenerated but unchanged file is not built again."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
