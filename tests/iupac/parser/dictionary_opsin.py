"""OPSIN as a second reader of the dictionary keys.

OPSIN (Debian libopsin-java) reads systematic and semi-systematic names.  All keys go
through one JVM run (names on standard input, one a line; one SMILES a line back, an
empty line where OPSIN cannot read the name), and every key it reads becomes a reference
record of source "opsin-cli", compared with the row by connectivity like the reference
files.  Names that OPSIN reads literally but that mean something else by usage
("ACETYLENE DIBROMIDE", "ETHYLENE UREA") are listed in the exceptions file.
"""
import shutil, subprocess

DEFAULT_JAR = '/usr/share/java/opsin-cli.jar'
SOURCE = 'opsin-cli'


def read_names(names, jar=DEFAULT_JAR, java=None):
    """SMILES (or None) for each name, from a single OPSIN run.  Raises RuntimeError when
    Java or OPSIN is missing or the run does not answer every name."""
    java = java or shutil.which('java')
    if not java:
        raise RuntimeError('no Java runtime on PATH (OPSIN needs one)')
    p = subprocess.run([java, '-jar', jar, '-osmi'], input='\n'.join(names) + '\n',
                       capture_output=True, text=True)
    out = p.stdout.split('\n')
    if p.returncode or len(out) < len(names):
        raise RuntimeError(f'OPSIN run failed ({jar}): exit {p.returncode}, '
                           f'{len(out)} lines for {len(names)} names: {p.stderr.strip()[:200]}')
    return [s.strip() or None for s in out[:len(names)]]


def opsin_records(names, jar=DEFAULT_JAR):
    """(name, source, ('smi', SMILES)) for every name that OPSIN reads."""
    for n, smi in zip(names, read_names(names, jar)):
        if smi:
            yield n, SOURCE, ('smi', smi)
