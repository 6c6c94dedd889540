// Walk numbering shared by the input-order and the canonical SMILES orders.
#ifndef XQCHEM_PERCEIVE_XQSMILESNUMBERING_H
#define XQCHEM_PERCEIVE_XQSMILESNUMBERING_H

namespace XqChem {

class XqSmilesWriterState;

// Restarts the atom and bond numbers at 1, then numbers one walk from every
// atom of the state's order not yet reached, in that order.
void XqNumberWalksInOrder(XqSmilesWriterState& state);

}  // namespace XqChem

#endif  // XQCHEM_PERCEIVE_XQSMILESNUMBERING_H
