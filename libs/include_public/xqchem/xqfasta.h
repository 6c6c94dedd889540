// FASTA sequences: peptides read from one-letter sequences, and the
// one-letter sequences of a molecule's chains.
#ifndef XQCHEM_XQFASTA_H
#define XQCHEM_XQFASTA_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// One record: the header line and the sequence up to the next '>'. False
// when there is no header line starting with '>'.
bool XqReadFASTAMolecule(xqmolistream& in, XqMolBase& mol);
// One sequence per chain of the atoms with residue data, headed by '>',
// the label, the chain id and the title.
void XqWriteFASTAMolecule(xqmolostream& out, const XqMolBase& mol, const char* label);

}  // namespace XqChem

#endif  // XQCHEM_XQFASTA_H
