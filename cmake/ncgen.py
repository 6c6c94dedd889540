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


_COUNTS = {2: "two", 3: "three", 4: "four", 5: "five", 6: "six"}


def tab_rows(path, count):
    """(line number, fields) for every data line of a table whose rows hold
    count tab-separated fields; a row with another number stops the build."""
    for number, line in data_lines(path):
        fields = line.split("\t")
        if len(fields) != count:
            fail(path, number, f"expected {_COUNTS[count]} tab-separated fields")
        yield number, fields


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
