// The SMILES parser: one pass over the text, atoms and bonds made as read.
#ifndef XQCHEM_PERCEIVE_XQSMILESPARSER_H
#define XQCHEM_PERCEIVE_XQSMILESPARSER_H

#include <string>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqChem {

class XqSmilesParser {
 public:
  explicit XqSmilesParser(bool strict) : m_strict(strict) {}
  virtual ~XqSmilesParser() = default;

  // Reads text into mol; reports problems as warnings; false on failure.
  bool Parse(XqMolBase& mol, const char* text);

 private:
  struct Attachment {
    XqAtomBase* atom;
    unsigned number;
    int kind;
    int mark;
  };
  struct Chirality {
    XqAtomBase* atom;
    unsigned value;
  };
  struct BondMark {
    XqBondBase* bond;
    int mark;
  };

  void Reset();
  bool MainLoop();
  bool SetPendingType(int type);
  bool SetPendingMark(int mark);
  XqAtomBase* AddAtom(unsigned atomicNum, bool aromatic);
  bool RingClosure(unsigned number);
  bool AttachmentClosure();
  bool BracketAtom();
  bool BracketElement(unsigned& atomicNum, bool& aromatic, unsigned& massNumber,
                      unsigned& rgroup, std::string& name);
  bool BracketProperties(XqAtomBase* atom);
  bool ReadNumber(unsigned limit, unsigned& value);
  bool ReadClosureNumber(unsigned& number);
  void Complete(bool successMode);
  void CompleteHydrogens();
  void CompleteBondStereo(bool successMode);
  void Report(const char* message);

  XqMolBase* m_mol = nullptr;
  const char* m_pos = nullptr;
  const char* m_start = nullptr;
  bool m_used = false;
  bool m_strict;
  int m_pendingMark = 0;
  int m_pendingType = 0;
  XqAtomBase* m_previous = nullptr;
  std::vector<XqAtomBase*> m_branches;
  std::vector<Attachment> m_attachments;
  XqBondBase* m_ringSlots[100] = {};
  unsigned m_openRings = 0;
  std::vector<Chirality> m_chirality;
  std::vector<BondMark> m_bondMarks;
  std::vector<XqAtomBase*> m_bracketAtoms;
  bool m_reaction = false;
  unsigned m_role = 0;
};

// Implicit hydrogens the reader gives an atom written without brackets, from
// its element, its case, the sum of its bonds' half-valences (single 2,
// aromatic 3, double 4, triple 6, quadruple 8) and its number of bonds. The
// writer asks it too, so that an atom whose count the reader would not give
// back is written in brackets.
unsigned XqSmilesReaderHydrogens(unsigned atomicNum, bool aromatic, unsigned halfSum,
                                 unsigned degree);

}  // namespace XqChem

#endif  // XQCHEM_PERCEIVE_XQSMILESPARSER_H
