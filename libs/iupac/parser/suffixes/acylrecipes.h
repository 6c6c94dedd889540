// The recipes of the groups an acid ending builds on its acyl carbon, each
// family in its file: the acids and their plain anions (acylacids.cpp), the
// nitrogen groups (amides, amidines, hydrazides, nitriles: acylnitrogens.cpp),
// the imidic, hydrazonic, hydroxamic and hydroximic acids and their anions
// (acylimidicacids.cpp) and the carbonyl endings (aldehyde, acyl, acyl
// halides, oximes: acylcarbonyls.cpp). The endings that need the parse's
// state (esters, anilides, anhydrides) are built by
// NameParser::BuildAcylGroupOnly.
#ifndef XQIUPAC_PARSER_ACYLRECIPES_H
#define XQIUPAC_PARSER_ACYLRECIPES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

// The fragment, acyl carbon and locant number (n: the acyl carbon's locant,
// 0 for none) that a recipe builds on, with the steps the recipes share.
struct AcylBuilder {
  XqChem::XqMolBase& mol;
  Fragment& f;
  XqChem::XqAtomBase* acyl;
  unsigned n;

  LocantCode Numbered(LocantCode family) const { return family | (n << 8); }

  XqChem::XqAtomBase* Atom(unsigned element, unsigned hydrogens) {
    XqChem::XqAtomBase* atom = mol.NewAtom(element);
    atom->SetImplicitHCount(hydrogens);
    return atom;
  }
  // A new atom bonded to `to`; its hydrogens are those left after the bond.
  XqChem::XqAtomBase* On(XqChem::XqAtomBase* to, unsigned element, unsigned order,
                         unsigned hydrogens) {
    XqChem::XqAtomBase* atom = Atom(element, hydrogens + order);
    AddBond(mol, to, atom, order);
    return atom;
  }
  // A chalcogen key (and its numbered form) on the atom.
  void KeyChalcogen(XqChem::XqAtomBase* atom) {
    const LocantCode key = ChalcogenKey(atom->GetAtomicNum());
    f.SetLocant(key, atom);
    if (n) f.SetLocant(Numbered(key), atom);
  }
  // The nitrogen as first (slot 0) or second (slot 1) attachment atom.
  void Attachment(XqChem::XqAtomBase* atom, unsigned slot) {
    if (slot == 0) {
      f.m_nAtom = atom;
      atom->SetIntType(static_cast<int>(kFirstAttachment));
      if (n) f.SetLocant(Numbered(kFirstAttachment), atom);
    } else {
      f.m_nPrimeAtom = atom;
      atom->SetIntType(static_cast<int>(kSecondAttachment));
      if (n) f.SetLocant(Numbered(kSecondAttachment), atom);
    }
  }
  // The doubly bonded atom: O, or the replacement's S, Se, Te, =N-NH2, =NH.
  // slot says which attachment an imino or hydrazono nitrogen becomes.
  void Doubly(TokenCode modifier, unsigned slot = 0) {
    AddDoublyBondedGroup(modifier, mol, f, acyl, n, slot);
  }
  // The carbon as the marker that lets the clean-up settle thione and thiol
  // forms of a chalcogen acid.
  void Marker() { acyl->SetAromatic(true); }
};

// The element a chalcogen replacement word puts in place of the doubly
// bonded oxygen; 8 for the others.
constexpr unsigned ReplacedChalcogen(TokenCode modifier) {
  switch (modifier) {
    case Word::THIO:
    case Word::OTHIOIC: return 16;
    case Word::SELENO:
    case Word::OSELENOIC: return 34;
    case Word::TELLURO:
    case Word::OTELLUROIC: return 52;
    default: return 8;
  }
}
// A recipe's outcome: built, failed (a group did not build), or not a
// recipe of its family.
enum class AcylRecipe { Built, Failed, NotMine };

AcylRecipe BuildAcidRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier);
AcylRecipe BuildNitrogenRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier);
AcylRecipe BuildImidicAcidRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier);
AcylRecipe BuildCarbonylRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARSER_ACYLRECIPES_H
