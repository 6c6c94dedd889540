#!/usr/bin/python3
"""The parser map (libs/iupac/parser/PARSER.md) against the code.

usage: parser_map_check.py <parser folder>

Fails when the generated part of the map is not what gen_parser_map.py writes
from the current tables and sources, when a source file of the folder or of its
parts is not named in the map, or when a call of ReadName or NameToStructure
(nametostructure.cpp) is not named in it. The steps after the parse are the
rows of the step tables there, which the generated part lists in their order.
"""
import os
import re
import subprocess
import sys

# Calls in the reading that ask the parser or the molecule something and are
# no step of their own.
NOT_STEPS = {
    'NameParser', 'ParseName', 'SetTraceLevel', 'SetWholeCompoundPer', 'HadInternalError',
    'RefusedReading', 'Clear', 'ReadName', 'ReadPreparedName', 'c_str',
}


def function_body(text, signature):
    start = text.find(signature)
    if start < 0:
        sys.exit('nametostructure.cpp: no %s' % signature)
    end = text.find('\n}\n', start)
    return text[start + len(signature):end]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    failures = []
    generator = os.path.join(folder, 'gen_parser_map.py')
    run = subprocess.run([sys.executable, generator, '--check', folder],
                         capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(run.stderr.strip() or run.stdout.strip())
    with open(os.path.join(folder, 'PARSER.md'), encoding='utf-8') as f:
        parser_map = f.read()
    for part, _, names in sorted(os.walk(folder)):
        for name in sorted(names):
            if name.endswith(('.cpp', '.h')) and name not in parser_map:
                failures.append('PARSER.md does not name the source file %s' %
                                os.path.relpath(os.path.join(part, name), folder))
    with open(os.path.join(folder, 'nametostructure.cpp'), encoding='utf-8') as f:
        text = f.read()
    steps = set()
    for signature in ('bool ReadName(', 'bool NameToStructure('):
        body = function_body(text, signature)
        steps |= set(re.findall(r'\b([A-Z]\w*|c_str|front|empty)\(', body))
    for step in sorted(steps - NOT_STEPS):
        if not re.search(r'\b%s\b' % re.escape(step), parser_map):
            failures.append('PARSER.md does not name the step %s of nametostructure.cpp' % step)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
