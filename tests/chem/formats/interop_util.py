"""What the interoperability checks of the format writers and readers share:
RDKit's canonical SMILES as the measure of equal molecules, the exceptions
files, splitting a file into its records, and the closing report.

The checks run as scripts from this folder, so they import this module by
name: from interop_util import canonical, report
"""
from rdkit import Chem


def canonical(mol):
    """RDKit canonical SMILES without hydrogens and stereo; None for a
    molecule that did not read or that RDKit cannot sanitise."""
    if mol is None:
        return None
    try:
        return Chem.MolToSmiles(Chem.RemoveAllHs(mol), isomericSmiles=False)
    except Exception:  # a molecule RDKit cannot sanitise compares as unread
        return None


def read_exceptions(path):
    """The (check, set name) pairs of an exceptions file, one row
    "<check> <set name>  <reason>" a line; "#" starts a comment line."""
    allowed = set()
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                check, name = line.split()[:2]
                allowed.add((check, name))
    return allowed


def split_records(path, last_line_prefix):
    """The records of a text file, each ending with a line that starts with
    the prefix ("$$$$" for SD, "END" for PDB); text after the last is not
    a record."""
    records, current = [], []
    with open(path) as f:
        for line in f:
            current.append(line)
            if line.startswith(last_line_prefix):
                records.append("".join(current))
                current = []
    return records


def split_mol2(text):
    """The records of a MOL2 text, each from its "@<TRIPOS>MOLECULE" line."""
    records, current = [], []
    for line in text.splitlines(keepends=True):
        if line.startswith("@<TRIPOS>MOLECULE") and current:
            records.append("".join(current))
            current = []
        current.append(line)
    if current:
        records.append("".join(current))
    return records


def report(failures, shown):
    """Prints the first failures and their count; the exit status."""
    for f in failures[:shown]:
        print(f)
    print("%d failures" % len(failures))
    return 1 if failures else 0
