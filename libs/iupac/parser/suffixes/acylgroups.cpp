// The characteristic group of an acid ending on its acyl carbon: -ic acid,
// -oate, -amide, -nitrile, -oyl, -ohydrazide, -imidic acid, -ohydroxamic
// acid, -oyl halides, -othioic O- and S-acids. The group's atoms are
// registered under the keys that later prefixes use (N-methyl, O-ethyl,
// N'-phenyl). A replacement word read before the stem (thio, seleno,
// hydrazono, imido ...) changes the doubly bonded atom or the acid group.
#include <initializer_list>
#include <utility>

#include "suffixes/acylrecipes.h"
#include "loop/wordsets.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

// The recipe of the first family that knows the ending.
AcylRecipe BuildAcylRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier) {
  for (auto recipe :
       {BuildAcidRecipe, BuildNitrogenRecipe, BuildImidicAcidRecipe, BuildCarbonylRecipe}) {
    const AcylRecipe built = recipe(b, suffix, modifier);
    if (built != AcylRecipe::NotMine) return built;
  }
  return AcylRecipe::NotMine;
}

// The groups after which the stem's chain carbons are alpha, beta ...: the
// acids and the hydrazides, hydrazonamides and hydroximamides.
bool TakesGreekLocants(TokenCode suffix) {
  switch (suffix) {
    case Word::ACID: case Word::IC: case Word::OIC:
    case Word::HYDRAZIDE: case Word::OHYDRAZIDE:
    case Word::HYDRAZONAMIDE: case Word::HYDRAZONAMIDO:
    case Word::OHYDRAZONAMIDE: case Word::OHYDRAZONAMIDO:
    case Word::HYDROXIMAMIDE: case Word::HYDROXIMAMIDO:
    case Word::OHYDROXIMAMIDE: case Word::OHYDROXIMAMIDO:
    case Word::O_ACID: case Word::S_ACID: case Word::SE_ACID: case Word::TE_ACID:
    case Word::OSELENOHYDRAZIDE: case Word::SELENOHYDRAZIDE:
    case Word::OTELLUROHYDRAZIDE: case Word::TELLUROHYDRAZIDE:
    case Word::OTHIOHYDRAZIDE: case Word::THIOHYDRAZIDE:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool NameParser::EsterGroupWaitsFor(LocantCode key) {
  const NameScope& scope = *Scope();
  bool waits = false;
  for (const PendingAttachment* r = scope.marker; r; r = r->next) {
    if (!r->atom || r->atom->GetAtomicNum() != 6) return false;
    if (r->locant <= Role::MostHydrogens || r->locant == key) waits = true;
    else return false;
  }
  return waits;
}

bool NameParser::EsterWordNames(LocantCode key) const {
  for (const PendingAttachment* r = Scope()->marker; r; r = r->next)
    if (r->locant == key) return true;
  return false;
}

bool NameParser::AnhydrideFitsParents() {
  if (!m_link.join) return true;
  // Each parent joined to a copy of itself would give a molecule that
  // nobody means by the name.
  XqSystem::XqGlobalErrorHandler.Warning(
      "The anhydride of multiplied acids (2,2'-oxydiacetic anhydride) is a ring of both "
      "acid groups and is not read: name the ring (1,4-dioxane-2,6-dione)\n");
  m_placementFailed = true;
  return false;
}

void NameParser::JoinAnhydrideHalf() {
  XqAtomBase* acyl = m_anhydrideAcyl;
  if (!acyl) return;
  m_anhydrideAcyl = nullptr;
  XqAtomBase* copy = CopyFragmentIntoMolecule(*this, acyl);
  XqAtomBase* bridge = m_mol->NewAtom(8);
  bridge->SetImplicitHCount(0);
  // The acyl carbons kept their bridge bond free of hydrogen already.
  m_mol->NewBond(acyl, bridge, 1);
  m_mol->NewBond(copy, bridge, 1);
}

bool NameParser::JoinEsterGroupToAnion(XqMolBase& mol, Fragment* fragment, XqAtomBase* acyl) {
  if (!fragment || !acyl) return false;
  if (!ResolvePendingAttachments(mol, fragment)) return false;
  // The charged atom is on the acyl carbon (imidate O) or one atom further
  // out (hydroxamate N-O, peroxoate O-O).
  XqAtomBase* anion = nullptr;
  for (XqAtomBase& a : XqChem::XqNbrsOf(*acyl)) {
    if (a.GetFormalCharge() < 0) anion = &a;
    for (XqAtomBase& b : XqChem::XqNbrsOf(a))
      if (&b != acyl && b.GetFormalCharge() < 0) anion = &b;
    if (anion) break;
  }
  if (anion) AttachWaitingSubstituent(mol, fragment, anion, 0);
  return true;
}

FragmentPtr NameParser::BuildAcylGroup(FragmentPtr fragment, XqAtomBase* acyl, TokenCode suffix,
                                       unsigned n, TokenCode modifier, bool greek) {
  fragment = BuildAcylGroupOnly(std::move(fragment), acyl, suffix, n, modifier);
  if (fragment && greek && TakesGreekLocants(suffix)) AssignGreekLocants(*fragment, false);
  return fragment;
}

FragmentPtr NameParser::BuildAcylGroupOnly(FragmentPtr fragment, XqAtomBase* acyl,
                                           TokenCode suffix, unsigned n, TokenCode modifier) {
  XqMolBase& mol = *m_mol;
  Fragment& f = *fragment;
  AcylBuilder b{mol, f, acyl, n};
  switch (suffix) {
    case Word::ANILIDE:
    case Word::OANILIDE:
    case Word::OPHENONE: {
      // The phenyl's positions are the primed locants 1' to 6' and its o, m,
      // p (4'-chloropropiophenone, 2'-methylacetanilide).
      b.Doubly(modifier);
      if (suffix == Word::OPHENONE) {
        AddPhenyl(f, acyl);
      } else {
        XqAtomBase* nitrogen = b.On(acyl, 7, 1, 2);
        AddPhenyl(f, nitrogen);
        b.Attachment(nitrogen, 0);
      }
      if (Scope()->resolved && Scope()->pending && !ResolvePendingAttachments(mol, &f)) {
        return nullptr;
      }
      break;
    }
    case Word::ODISELENOATE:
    case Word::ODITELLUROATE:
    case Word::ODITHIOATE:
    case Word::ODISELENOIC:
    case Word::ODITELLUROIC:
    case Word::ODITHIOIC: {
      unsigned element = 16;
      if (suffix == Word::ODISELENOATE || suffix == Word::ODISELENOIC) element = 34;
      if (suffix == Word::ODITELLUROATE || suffix == Word::ODITELLUROIC) element = 52;
      const bool anion = suffix == Word::ODISELENOATE || suffix == Word::ODITELLUROATE ||
                         suffix == Word::ODITHIOATE;
      b.On(acyl, element, 2, 0);
      XqAtomBase* group = b.On(acyl, element, 1, anion ? 0 : 1);
      if (anion) group->SetFormalCharge(-1);
      b.KeyChalcogen(group);
      if (!anion) {
        f.m_groupAtom1 = group;
        break;
      }
      // methyl carbamodithioate: as for the -ate ending, the substituent
      // named first is the ester's group on the charged chalcogen, not a
      // prefix of the stem.
      f.SetLocant(kOxygenKey, group);
      if (!ResolvePendingAttachments(mol, &f)) return nullptr;
      AttachWaitingSubstituent(mol, &f, group, 0);
      break;
    }
    case Word::ANHYDRIDE:
      if (!AnhydrideFitsParents()) return nullptr;
      // The symmetric anhydride R-C(=O)-O-C(=O)-R: the second half is
      // copied once the prefixes are placed.
      b.On(acyl, 8, 2, 0);
      // The bridge's bond, which no prefix takes (formic anhydride keeps
      // the formyl hydrogen).
      if (acyl->GetImplicitHCount() > 0) acyl->SetImplicitHCount(acyl->GetImplicitHCount() - 1);
      m_anhydrideAcyl = acyl;
      break;
    case Word::ATE:
    case Word::OATE: {
      // The ester of a thio acid named by its stem ("furfuryl thioacetate",
      // "S-methyl thioacetate") is the thioester C(=O)SR; "O-ethyl
      // thioacetate" names the oxygen, and a salt keeps C(=S)O-.
      const unsigned x = ReplacedChalcogen(modifier);
      if (x != 8 && !IsChalcogenoic(modifier) && EsterGroupWaitsFor(ChalcogenKey(x))) {
        b.On(acyl, 8, 2, 0);
        XqAtomBase* link = b.On(acyl, x, 1, 0);
        link->SetFormalCharge(-1);
        b.KeyChalcogen(link);
        if (!ResolvePendingAttachments(mol, &f)) return nullptr;
        AttachWaitingSubstituent(mol, &f, link, ChalcogenKey(x));
        break;
      }
      if (IsChalcogenoic(modifier)) {
        b.On(acyl, 8, 2, 0);
        b.Marker();
      } else {
        b.Doubly(modifier);
      }
      XqAtomBase* oxygen = b.On(acyl, 8, 1, 0);
      oxygen->SetFormalCharge(-1);
      // The stem's own OH keeps the O key (methyl O-acetylsalicylate), but
      // an ester word's O- names the ester oxygen (O-ethyl salicylate).
      if (!f.HasLocant(kOxygenKey) || EsterWordNames(kOxygenKey)) f.SetLocant(kOxygenKey, oxygen);
      if (!ResolvePendingAttachments(mol, &f)) return nullptr;
      // ethyl acetate: the substituent named first takes the oxygen.
      if (AttachWaitingSubstituent(mol, &f, oxygen, 0) &&
          !EsterifyPrefixAcidGroups(mol, f, *oxygen)) {
        return nullptr;
      }
      break;
    }
    default:
      // The endings whose groups need nothing of the parse: acylrecipes.h.
      if (BuildAcylRecipe(b, suffix, modifier) != AcylRecipe::Built) return nullptr;
      break;
  }
  return fragment;
}

}  // namespace XqIUPAC
