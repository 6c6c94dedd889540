// perfluoro, perchloro ... at the head of a name fill the whole compound:
// "perfluoromethyldecalin" has no hydrogen left on any carbon, the methyl's
// included, where a halogen put on each free position of the parent alone
// would leave the methyl (and ring-fusion atoms) untouched.
#include "afterparse/perhalogen.h"

#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

unsigned PerHalogenOf(TokenCode token) {
  switch (token) {
    case Word::FLUORO: return 9;
    case Word::CHLORO: return 17;
    case Word::BROMO: return 35;
    case Word::IODO: return 53;
    default: return 0;
  }
}

// per- at the very head of the name (nothing read before it) takes the
// halogen prefix after it, and a hyphen, for the whole compound.
bool NameParser::ReadWholeCompoundPerHalogen() {
  if (!m_wholeCompoundPer || m_state != ParseState::Start || !InOutermostScope() ||
      !m_wordStarts.empty() || m_notes.perHalogen.halogen != 0) {
    return false;
  }
  const unsigned halogen = PerHalogenOf(m_lexer.PeekToken());
  if (halogen == 0) return false;
  m_lexer.NextToken();
  if (m_lexer.PeekToken() == Token::Hyphen) {
    m_lexer.NextToken();
    m_notes.perHalogen.hyphened = true;
  }
  m_notes.perHalogen.halogen = halogen;
  return true;
}

bool IsAcyclicHydrocarbon(const XqChem::XqMolBase& mol, unsigned atomEnd) {
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() >= atomEnd) continue;
    if (atom.GetAtomicNum() > 6 || atom.GetAtomicNum() == 0 || atom.IsInRing()) return false;
  }
  return true;
}

void ReplaceCarbonHydrogens(XqChem::XqMolBase& mol, unsigned halogen, unsigned atomEnd) {
  std::vector<XqChem::XqAtomBase*> carbons;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() < atomEnd && atom.GetAtomicNum() == 6 && atom.GetImplicitHCount() > 0) {
      carbons.push_back(&atom);
    }
  }
  for (XqChem::XqAtomBase* carbon : carbons) {
    for (unsigned h = carbon->GetImplicitHCount(); h > 0; --h) {
      AddBond(mol, carbon, mol.NewAtom(halogen), 1);
    }
    carbon->SetImplicitHCount(0);
  }
}

}  // namespace XqIUPAC
