"""OPSIN as a second reader of the dictionary keys.

OPSIN (Debian libopsin-java) reads systematic and semi-systematic names.  All keys go
through one JVM run (names on standard input, one a line; one SMILES a line back, an
empty line where OPSIN cannot read the name), and every key it reads becomes a reference
record of source "opsin-cli", compared with the row by connectivity like the reference
files.  Names that OPSIN reads literally but that mean something else by usage
("ACETYLENE DIBROMIDE", "ETHYLENE UREA") are listed in the exceptions file.

The run is started early and collected late (`OpsinRun`), so that the JVM works while the
verification does its other checks.
"""
import shutil, subprocess, tempfile

DEFAULT_JAR = '/usr/share/java/opsin-cli.jar'
SOURCE = 'opsin-cli'


class OpsinRun:
    """One OPSIN process reading `names`; `records()` waits for it.  Input and output go
    through unnamed temporary files, so neither side can block on a full pipe."""

    def __init__(self, names, jar=DEFAULT_JAR):
        self.names = list(names)
        self.jar = jar
        self.error = None
        self.proc = None
        java = shutil.which('java')
        if not java:
            self.error = 'no Java runtime on PATH (OPSIN needs one)'
            return
        self.stdin = tempfile.TemporaryFile('w+', encoding='utf-8')
        self.stdout = tempfile.TemporaryFile('w+', encoding='utf-8')
        self.stderr = tempfile.TemporaryFile('w+', encoding='utf-8')
        self.stdin.write('\n'.join(self.names) + '\n')
        self.stdin.flush()
        self.stdin.seek(0)
        try:
            self.proc = subprocess.Popen([java, '-jar', jar, '-osmi'], stdin=self.stdin,
                                         stdout=self.stdout, stderr=self.stderr)
        except OSError as e:
            self.error = f'cannot run OPSIN ({jar}): {e}'

    def smiles(self):
        """SMILES (or None) for each name.  Raises RuntimeError when Java or OPSIN is
        missing or the run does not answer every name."""
        if self.error:
            raise RuntimeError(self.error)
        code = self.proc.wait()
        for f in (self.stdout, self.stderr):
            f.seek(0)
        out = self.stdout.read().split('\n')
        err = self.stderr.read()
        for f in (self.stdin, self.stdout, self.stderr):
            f.close()
        if code or len(out) < len(self.names):
            raise RuntimeError(f'OPSIN run failed ({self.jar}): exit {code}, '
                               f'{len(out)} lines for {len(self.names)} names: {err.strip()[:200]}')
        return [s.strip() or None for s in out[:len(self.names)]]

    def records(self):
        """(name, source, ('smi', SMILES)) for every name that OPSIN reads."""
        return [(n, SOURCE, ('smi', smi)) for n, smi in zip(self.names, self.smiles()) if smi]
