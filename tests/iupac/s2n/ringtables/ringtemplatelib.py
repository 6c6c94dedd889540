"""Shared pieces of the ring-template scripts: the rows of the ring name
tables and their templates, parent names, the two name readers, and ring
systems compared as graphs (RDKit)."""
import os
import re
import subprocess
import xml.etree.ElementTree as ET

from rdkit import Chem

OPSIN = ["java", "-jar", "/usr/share/java/opsin-cli.jar"]
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
NAMES = os.path.join(SOURCE, "libs", "iupac", "s2n", "ringnames.txt")
TEMPLATES = os.path.join(SOURCE, "libs", "iupac", "s2n", "ringtemplates.tsv")
COMPLEX = ("ComplexRingName", "ComplexParentName")


def name_rows():
    """(table, key, row number within the key, name, ending) of the Complex tables."""
    out, table, count = [], None, {}
    with open(NAMES, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                table = line.strip("[]")
                continue
            if table not in COMPLEX:
                continue
            key, name, ending = line.split("\t")[:3]
            count[(table, key)] = count.get((table, key), 0) + 1
            out.append((table, key, count[(table, key)], name, "" if ending == "-" else ending))
    return out


def template_lines():
    """(table, key, rows, template, provenance) of ringtemplates.tsv."""
    out = []
    with open(TEMPLATES, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                out.append(tuple(line.split("\t")))
    return out


def parent_name(name, ending):
    """The parent as a reader takes it: markers and markup out."""
    text = name[1:] if name[:1] in "-+" else name
    text = text.replace("$b", "beta").replace("$a", "alpha")
    return text + ending


def locant_text(label):
    """Template label -> locant text (4'a for 1104)."""
    prime = label >= 1000
    if prime:
        label -= 1000
    number, letter = label % 100, label // 100
    return str(number) + ("'" if prime else "") + ("abcdefgh"[letter - 1] if letter else "")


def label_of(text):
    m = re.fullmatch(r"(\d+)('?)([a-h]?)", text)
    if not m:
        return None
    n = int(m.group(1))
    if n >= 100:
        return None
    label = n + (100 * ("abcdefgh".index(m.group(3)) + 1) if m.group(3) else 0)
    return label + (1000 if m.group(2) else 0)


def run_readers(names, nomcraft, our_names=None):
    """SMILES (or "") of each name by OPSIN and (of our_names, when given) by
    nomcraft."""
    text = "\n".join(names) + "\n"
    ours_text = "\n".join(our_names) + "\n" if our_names is not None else text
    opsin = subprocess.run(OPSIN, input=text, capture_output=True, text=True).stdout.split("\n")
    ours = subprocess.run([nomcraft], input=ours_text, capture_output=True, text=True).stdout.split("\n")
    return opsin[:len(names)], ours[:len(names)]






def skeleton(mol):
    """The heavy-atom ring system of a molecule as a graph of elements with
    single bonds only (what a numbering is defined on)."""
    rw = Chem.RWMol()
    for a in mol.GetAtoms():
        b = Chem.Atom(a.GetAtomicNum())
        rw.AddAtom(b)
    for bond in mol.GetBonds():
        rw.AddBond(bond.GetBeginAtomIdx(), bond.GetEndAtomIdx(), Chem.BondType.SINGLE)
    m = rw.GetMol()
    m.UpdatePropertyCache(strict=False)
    return m


def key_molecule(key):
    m = Chem.MolFromSmiles(key, sanitize=False)
    m.UpdatePropertyCache(strict=False)
    return m


def template_molecule(template):
    m = Chem.MolFromSmiles(template, sanitize=False)
    m.UpdatePropertyCache(strict=False)
    return m






VALENCE = {"C": 4, "N": 3, "B": 3, "P": 3, "As": 3, "Sb": 3, "O": 2, "S": 2, "Se": 2, "Te": 2, "Si": 4, "Ge": 4}


_PARENTS = {}


def opsin_parents(names):
    """Reads the names with OPSIN in one run (CML, one molecule per name) and
    keeps what opsin_parent gives for each."""
    todo = [n for n in dict.fromkeys(names) if n not in _PARENTS]
    if not todo:
        return
    r = subprocess.run(OPSIN + ["-o", "cml"], input="\n".join(todo) + "\n", capture_output=True, text=True)
    ns = {"c": "http://www.xml-cml.org/schema"}
    root = ET.fromstring(r.stdout[r.stdout.index("<cml"):])
    molecules = root.findall("c:molecule", ns)
    for name, mol in zip(todo, molecules):
        _PARENTS[name] = parent_of(mol, ns)


def opsin_parent(name):
    """(skeleton molecule, labels, hydrogens, unsaturated flags) of OPSIN's
    parent, heavy atoms only, or None when OPSIN does not read it."""
    opsin_parents([name])
    return _PARENTS[name]


def parent_of(mol, ns):
    atoms = []
    for a in mol.findall(".//c:atom", ns):
        labels = [l.get("value") for l in a.findall("c:label", ns)]
        h = a.get("hydrogenCount")
        atoms.append((a.get("id"), a.get("elementType"), labels, None if h is None else int(h)))
    if not atoms:
        return None
    bonds = []
    for b in mol.findall(".//c:bond", ns):
        x, y = b.get("atomRefs2").split()
        bonds.append((x, y, b.get("order")))
    heavy = [a for a in atoms if a[1] != "H"]
    pos = {a[0]: i for i, a in enumerate(heavy)}
    rw = Chem.RWMol()
    for a in heavy:
        rw.AddAtom(Chem.Atom(a[1]))
    order_sum = [0] * len(heavy)
    explicit_h = [0] * len(heavy)
    unsat = [False] * len(heavy)
    ids = {a[0] for a in atoms if a[1] == "H"}
    for x, y, order in bonds:
        if x in ids or y in ids:
            other = y if x in ids else x
            if other in pos:
                explicit_h[pos[other]] += 1
            continue
        o = {"1": 1, "2": 2, "3": 3, "S": 1, "D": 2, "T": 3, "A": 1}.get(order, 1)
        rw.AddBond(pos[x], pos[y], Chem.BondType.SINGLE)
        order_sum[pos[x]] += o
        order_sum[pos[y]] += o
        if o > 1:
            unsat[pos[x]] = unsat[pos[y]] = True
    labels, hydrogens = [], []
    for i, a in enumerate(heavy):
        label = None
        for t in a[2]:
            v = label_of(t)
            if v is not None:
                label = v
                break
        labels.append(label)
        if a[3] is not None:
            h = a[3]
        else:
            h = max(0, VALENCE.get(a[1], 0) - order_sum[i]) + explicit_h[i]
        hydrogens.append(h)
    m = rw.GetMol()
    m.UpdatePropertyCache(strict=False)
    return m, labels, hydrogens, unsat


def key_unsaturation(key):
    """Per key atom: aromatic or with a double bond."""
    m = key_molecule(key)
    return [a.GetIsAromatic() or any(b.GetBondType() != Chem.BondType.SINGLE for b in a.GetBonds())
            for a in m.GetAtoms()]


def mappings(pattern, target, limit=20000):
    params = Chem.SubstructMatchParameters()
    params.uniquify = False
    params.maxMatches = limit
    return target.GetSubstructMatches(pattern, params)


ATOM_TOKEN = re.compile(r"\[[^\]]*\]|Br|Cl|[BCNOPSFI]|[bcnops]|\*")


def numbered_template(key, labels):
    """The key with every atom a bracket atom carrying its label (none on
    metals, label None), aromatic carbons with their hydrogen."""
    m = key_molecule(key)
    out, i, pos = [], 0, 0
    for tok in ATOM_TOKEN.finditer(key):
        out.append(key[pos:tok.start()])
        t = tok.group(0)
        label = labels[i]
        lab = "" if label is None else str(label)
        if t.startswith("["):
            body = t[1:-1]
            out.append("[" + lab + body + "]")
        else:
            h = ""
            if t == "c":
                atom = m.GetAtomWithIdx(i)
                if atom.GetDegree() == 2:
                    h = "H"
            out.append("[" + lab + t + h + "]")
        pos = tok.end()
        i += 1
    out.append(key[pos:])
    return "".join(out)
