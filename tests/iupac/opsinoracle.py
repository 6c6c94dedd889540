"""OPSIN (Debian libopsin-java) and RDKit as the oracles of the name tests.

Run under the Debian system Python (/usr/bin/python3, with python3-rdkit). A
script in a folder below this one imports it after two lines at its top:
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    import opsinoracle
"""
import os
import subprocess
import tempfile

DEFAULT_JAR = '/usr/share/java/opsin-cli.jar'


def opsin_smiles(jar, names):
    """OPSIN's SMILES of each name, read in one run; '' where it reads none.

    OPSIN writes one line per name (empty when it cannot read it); files keep
    the lines aligned with the names whatever it prints on the console."""
    with tempfile.TemporaryDirectory() as d:
        src, dst = os.path.join(d, 'names.txt'), os.path.join(d, 'smiles.txt')
        with open(src, 'w', encoding='utf-8') as f:
            f.writelines(n + '\n' for n in names)
        p = subprocess.run(['java', '-jar', jar, src, dst], capture_output=True, text=True)
        if p.returncode or not os.path.exists(dst):
            raise SystemExit('OPSIN failed: ' + p.stderr.strip()[:500])
        with open(dst, encoding='utf-8') as f:
            out = f.read().split('\n')
    return out[:len(names)] + [''] * max(0, len(names) - len(out))


def canonical(smiles, hypervalent=False):
    """RDKit's canonical isomeric SMILES, None for an empty or unreadable one.

    With hypervalent, a SMILES that fails only RDKit's valence check
    (perchloryl, O=Cl(=O)(=O)F) is sanitized without that check."""
    from rdkit import Chem
    if not smiles:
        return None
    mol = Chem.MolFromSmiles(smiles)
    if mol is None and hypervalent:
        mol = Chem.MolFromSmiles(smiles, sanitize=False)
        if mol is None:
            return None
        Chem.SanitizeMol(mol, Chem.SanitizeFlags.SANITIZE_ALL ^ Chem.SanitizeFlags.SANITIZE_PROPERTIES)
    return Chem.MolToSmiles(mol) if mol is not None else None
