// Stray substituent groups: a prefix whose group never found its parent
// ("alpha-aspartylbenzene" read as benzene beside an aspartyl radical) would
// otherwise come out as a second component that the name did not write.
#include "afterparse/strayfragments.h"

#include <algorithm>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqscratcharray.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

struct Piece {
  unsigned word = 0;
  unsigned heavy = 0;
  unsigned protons = 0;      // the sum of the atomic numbers: copies share it
  unsigned attachments = 0;  // attachment points of a substituent name
  bool plain = true;         // neutral, metal-free and no copy
  bool seen = false;
};

unsigned WordOf(unsigned index, const std::vector<unsigned>& wordStarts) {
  return static_cast<unsigned>(std::upper_bound(wordStarts.begin(), wordStarts.end(), index) -
                               wordStarts.begin());
}

}  // namespace

namespace {

// The atom indexes below a limit, joined into pieces bond by bond.
class AtomUnion {
 public:
  explicit AtomUnion(unsigned limit) : m_root(limit) {
    for (unsigned i = 0; i < limit; ++i) m_root[i] = i;
  }
  unsigned Find(unsigned i) {
    while (m_root[i] != i) i = m_root[i] = m_root[m_root[i]];
    return i;
  }
  // Whether the bond joined two pieces.
  bool Join(const XqChem::XqBondBase& bond) {
    const unsigned a = Find(bond.GetBeginAtom()->GetIndex());
    const unsigned b = Find(bond.GetEndAtom()->GetIndex());
    if (a == b) return false;
    m_root[a] = b;
    return true;
  }

 private:
  XqChem::XqScratchArray<unsigned, 256> m_root;
};

}  // namespace

// A union of the bonds' end atoms, one pass over the bond list, far cheaper
// than labelling the pieces atom by atom.
bool AllAtomsJoined(const XqChem::XqMolBase& mol) {
  const unsigned atoms = mol.CountAtoms();
  if (atoms < 2) return true;
  AtomUnion pieces(mol.GetAtomIndexLimit());
  unsigned joins = 0;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    if (pieces.Join(bond) && ++joins == atoms - 1) return true;
  }
  return false;
}

unsigned LabelPieces(const XqChem::XqMolBase& mol, unsigned* labels) {
  const unsigned limit = mol.GetAtomIndexLimit();
  AtomUnion pieces(limit);
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) pieces.Join(bond);
  // The number of each piece, by its root, given at its first atom.
  XqChem::XqScratchArray<unsigned, 256> numberOf(limit, 0);
  for (unsigned i = 0; i < limit; ++i) labels[i] = 0;
  unsigned count = 0;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    unsigned& number = numberOf[pieces.Find(atom.GetIndex())];
    if (number == 0) number = ++count;
    labels[atom.GetIndex()] = number;
  }
  return count;
}

bool AllInWholeEntries(unsigned limit,
                       const std::vector<std::pair<unsigned, unsigned>>& wholeEntries) {
  unsigned covered = 0;
  for (bool grew = true; grew && covered < limit;) {
    grew = false;
    for (const auto& [begin, end] : wholeEntries) {
      if (begin <= covered && covered < end) {
        covered = end;
        grew = true;
      }
    }
  }
  return covered >= limit;
}

bool NoStrayFragments(const XqChem::XqMolBase& mol, const std::vector<unsigned>& wordStarts,
                      const std::vector<std::pair<unsigned, unsigned>>& wholeEntries) {
  return AllAtomsJoined(mol) || NoStrayPieces(mol, wordStarts, wholeEntries);
}

bool NoStrayPieces(const XqChem::XqMolBase& mol, const std::vector<unsigned>& wordStarts,
                   const std::vector<std::pair<unsigned, unsigned>>& wholeEntries) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  const unsigned count = LabelPieces(mol, labels.data());
  if (count < 2) return true;
  std::vector<Piece> pieces(count + 1);
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    Piece& piece = pieces[labels[atom.GetIndex()]];
    const unsigned word = WordOf(atom.GetIndex(), wordStarts);
    // A piece spread over several words was joined by a later word: no stray.
    if (piece.seen && piece.word != word) piece.plain = false;
    piece.seen = true;
    piece.word = word;
    if (atom.GetAtomicNum() > 1) ++piece.heavy;
    piece.protons += atom.GetAtomicNum();
    if (atom.GetAtomicNum() == 0) ++piece.attachments;
    if (atom.GetFormalCharge() != 0 || atom.IsMetal()) piece.plain = false;
    for (const auto& [begin, end] : wholeEntries) {
      if (atom.GetIndex() >= begin && atom.GetIndex() < end) piece.plain = false;
    }
  }
  // A group that still holds its attachment point never found its parent: a
  // name that writes a substituent alone ("ethyl") means the group, but one
  // beside another part ("acetic acid ethyl") means no molecule.
  for (unsigned i = 1; i <= count; ++i) {
    if (pieces[i].attachments == 0 || !pieces[i].plain) continue;
    for (unsigned j = 1; j <= count; ++j) {
      if (j == i || pieces[j].attachments != 0) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "A substituent group of the name is not bonded to the rest of the molecule\n");
      return false;
    }
  }
  // Copies made by a multiplier have one size and one composition, and a
  // salt multiplier's copy ("ethanol sesquihydrate") lands in a later word;
  // a piece beside the substituent group that a name gives is never its copy.
  for (unsigned i = 1; i <= count; ++i) {
    for (unsigned j = i + 1; j <= count; ++j) {
      if (pieces[i].heavy == pieces[j].heavy && pieces[i].protons == pieces[j].protons &&
          pieces[i].attachments == pieces[j].attachments)
        pieces[i].plain = pieces[j].plain = false;
    }
  }
  for (unsigned i = 1; i <= count; ++i) {
    const Piece& a = pieces[i];
    // A lone atom counts too: a chloro or methyl group left beside its
    // parent comes out as HCl or CH4.
    if (!a.plain || a.heavy == 0) continue;
    for (unsigned j = i + 1; j <= count; ++j) {
      const Piece& b = pieces[j];
      if (!b.plain || b.heavy == 0 || b.word != a.word) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "A substituent group of the name is not bonded to the rest of the molecule\n");
      return false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
