"""Drug name -> structure references for the dictionary verification: the ChEMBL drug
export and the Drug Repurposing Hub (files in shared/reference-data/names-structures).

Each loader yields (name, source, ('smi', SMILES)) records; the verification keeps those
whose name matches a dictionary key (case, blanks and punctuation ignored) and compares
them with the row by connectivity like every other reference.
"""
import csv, os, re

CHEMBL_FILE = 'chembl_drugs_2017.tsv'
REPURPOSING_HUB_FILE = 'repurposing_hub_2024.tsv'

# ChEMBL synonyms carry the naming authorities in a trailing tag: "Deanol (BAN)",
# "Mephentermine Sulfate (FDA, USP)".
_TAG = re.compile(r'\s*\([^()]*\)\s*$')


# ChEMBL gives the parent structure also under salt names ("Batelapine Maleate (USAN)");
# such a name without its salt word names that parent.
# Only acid-addition salt words: "Pyridoxal Phosphate" or "Hydrocortisone Succinate" are
# esters with structures of their own.
_SALT = re.compile(r'\s+(hydrochloride|dihydrochloride|hcl|hydrobromide|maleate|fumarate|'
                   r'mesylate|mesilate|tartrate|citrate)$', re.IGNORECASE)


def chembl_names(synonyms, research_codes):
    """Every name of one ChEMBL record: each synonym without its "(INN, ...)" tag (and,
    for a salt name, also without the salt word), and each research code."""
    names = []
    for s in synonyms.split(';'):
        s = _TAG.sub('', s.strip()).strip()
        if s:
            names.append(s)
            parent = _SALT.sub('', s)
            if parent != s:
                names.append(parent)
    names += [c.strip() for c in research_codes.split(';') if c.strip()]
    return names


def chembl_records(refdir):
    """ChEMBL drugs: the parent structure under every synonym and research code."""
    with open(os.path.join(refdir, CHEMBL_FILE), encoding='utf-8') as f:
        for r in csv.DictReader(f, delimiter='\t'):
            if not r['smiles']:
                continue
            for n in chembl_names(r['synonyms'], r['research_codes'] or ''):
                yield n, 'chembl', ('smi', r['smiles'])


def repurposing_hub_records(refdir):
    """Drug Repurposing Hub: lower-case names, matched upper-cased."""
    with open(os.path.join(refdir, REPURPOSING_HUB_FILE), encoding='utf-8') as f:
        for r in csv.DictReader(f, delimiter='\t'):
            if r['smiles'] and r['name']:
                yield r['name'].upper(), 'rephub', ('smi', r['smiles'])


def structures_by_name(records):
    """Normalised name -> [SMILES] of reference records, for rows whose provenance names a
    record of a reference under another spelling ("synonym(chembl:Anisindione)")."""
    out = {}
    for n, _, (_, smi) in records:
        out.setdefault(re.sub(r'[^A-Z0-9]', '', n.upper()), []).append(smi)
    return out
