// Cyclic esters of oxoanions named by a group of two bonds before the anion
// word: "ethylene carbonate" (1,3-dioxolan-2-one), "propylene carbonate",
// "ethylene sulfite", "methylene sulfate", "ethane-1,2-diyl carbonate". The
// group's bonds take the charged oxygens of one anion and close the ring;
// one copy of the anion for each bond would leave two anions on the group.
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

// The charged chalcogen atoms of one bond each, from atom index begin on:
// the atoms of an oxoanion that an ester group takes.
std::vector<XqAtomBase*> ChargedChalcogens(XqMolBase& mol, unsigned begin) {
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const unsigned z = atom.GetAtomicNum();
    const bool chalcogen = z == 8 || z == 16 || z == 34 || z == 52;
    if (atom.GetIndex() >= begin && chalcogen && atom.GetFormalCharge() == -1 &&
        atom.GetExplicitDegree() == 1) {
      atoms.push_back(&atom);
    }
  }
  return atoms;
}

}  // namespace

unsigned OxoanionEsterSites(TokenCode token) {
  XqChem::XqGraphMol handle(1);
  if (!BuildFragment(*handle, token)) return 0;
  return static_cast<unsigned>(ChargedChalcogens(*handle, 0).size());
}

bool NameParser::OxoanionWordFollows() {
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();
  bool follows = m_lexer.NextToken() == Token::WordSeparator;
  const TokenCode word = follows ? m_lexer.NextToken() : 0;
  follows = follows && IsAnionWord(word, false) && m_lexer.PeekToken() == Token::End;
  m_lexer.SetPosition(saved);
  return follows && OxoanionEsterSites(word) >= 2;
}

bool NameParser::CloseCyclicEster(TokenCode token, const std::vector<XqAtomBase*>& groupAtoms) {
  const unsigned begin = m_mol->GetAtomIndexLimit();
  if (!AdoptBuiltFragment(token)) return false;
  const std::vector<XqAtomBase*> oxygens = ChargedChalcogens(*m_mol, begin);
  if (oxygens.size() < groupAtoms.size()) return m_lexer.ReportSyntaxError();
  for (std::size_t i = 0; i < groupAtoms.size(); ++i) {
    oxygens[i]->SetFormalCharge(0);
    AddBond(*m_mol, oxygens[i], groupAtoms[i], 1);
  }
  // "ethylene phosphate": the ring's group names the count of the groups on
  // the acid, so an acid oxygen it leaves free keeps its hydrogen where no
  // cation stands beside the ester, as in "diethyl phosphate".
  m_notes.halfEster.oxoanionBegin = begin;
  m_notes.halfEster.oxoanionEnd = m_mol->GetAtomIndexLimit();
  m_notes.halfEster.oxoanionGroups = static_cast<unsigned>(groupAtoms.size());
  return true;
}

}  // namespace XqIUPAC
