// Binary compounds of a non-metal named with its oxidation number
// ("phosphorus(V) chloride", "sulfur(VI) fluoride", "selenium(IV) oxide")
// are covalent molecules, as the names with counts write them (phosphorus
// pentachloride, selenium dioxide): the oxidation number over the charge of
// the anion gives the count of halogen or chalcogen atoms that bond to the
// element. An odd number over a chalcogenide gives a molecule of two or
// more atoms of the element (arsenic(III) oxide is As2O3, nitrogen(V) oxide
// N2O5), whose bonds the name does not give. A charge number written for
// the oxidation number ("sulfur(6+) fluoride") reads the same: a bare S6+
// or P5+ is no ion of any salt.
#include "salts/stockbinaries.h"

#include "salts/elementstates.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The charge of the one-atom anion of a halide or chalcogenide word, or 0.
int BinaryAnionCharge(TokenCode anion) {
  switch (anion) {
    case Word::FLUORIDE:
    case Word::CHLORIDE:
    case Word::BROMIDE:
    case Word::IODIDE: return 1;
    case Word::OXIDE:
    case Word::SULFIDE:
    case Word::SELENIDE:
    case Word::TELLURIDE: return 2;
    default: return 0;
  }
}

// The metalloids whose cations some salts hold (antimony(III) sulfate).
bool FormsCationicSalts(unsigned z) { return z == 32 || z == 33 || z == 51 || z == 52; }

}  // namespace

int NameParser::StockBinaryCount(TokenCode anion, unsigned written) {
  XqChem::XqAtomBase* centre = m_stockCentre;
  const int per = BinaryAnionCharge(anion);
  if (!centre || per == 0 || !m_fragment || FirstAtom(*m_fragment) != centre ||
      centre->GetExplicitDegree() != 0 || !InOutermostScope()) {
    return 0;
  }
  const int oxidation = centre->GetFormalCharge();
  if (oxidation <= 0) return 0;
  const unsigned z = centre->GetAtomicNum();
  const ElementStateRow* row = FindElementState(z);
  if (row && oxidation > static_cast<int>(row->highest)) {
    XqSystem::XqGlobalErrorHandler.Warning("%s has no oxidation state %d\n",
                                           XqChem::XqElementSymbol(z), oxidation);
    return -1;
  }
  if (oxidation % per != 0) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The oxidation state %d of %s over a chalcogenide gives a molecule of two %s atoms, "
        "whose bonds the name does not give (arsenic(III) oxide is As2O3)\n",
        oxidation, XqChem::XqElementSymbol(z), XqChem::XqElementSymbol(z));
    return -1;
  }
  const int count = oxidation / per;
  // A count that the oxidation number does not give names another anion
  // beside this one (phosphorus(V) trichloride oxide): the ions' balance
  // places them.
  if (written != 0 && static_cast<int>(written) != count) return 0;
  centre->SetFormalCharge(0);
  m_stockCentre = nullptr;
  return count;
}

bool NoBareNonMetalCation(const XqChem::XqMolBase& mol) {
  const XqChem::XqAtomBase* bare = nullptr;
  bool anion = false;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    anion = anion || atom.GetFormalCharge() < 0;
    const ElementStateRow* row = FindElementState(atom.GetAtomicNum());
    if (atom.GetFormalCharge() > 0 && atom.GetExplicitDegree() == 0 &&
        atom.GetImplicitHCount() == 0 && row && row->rule == ElementRule::Centre &&
        !FormsCationicSalts(atom.GetAtomicNum())) {
      bare = &atom;
    }
  }
  if (!bare || !anion) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "No salt holds a bare %s%+d ion: name the covalent compound by its counts (sulfur "
      "hexafluoride)\n",
      XqChem::XqElementSymbol(bare->GetAtomicNum()), bare->GetFormalCharge());
  return false;
}

}  // namespace XqIUPAC
