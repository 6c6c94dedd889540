// The acid groups of the acid endings and their plain anions: -ic acid and
// -oic acid (with a thio, seleno or telluro replacement before the stem),
// the O- and S-acids of the chalcogen acids, the peroxy acids and their
// anions, the -othioate anions and the anion word (benzoic acid anion).
#include "suffixes/acylrecipes.h"
#include "loop/wordsets.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

AcylRecipe BuildAcidRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier) {
  Fragment& f = b.f;
  XqAtomBase* acyl = b.acyl;
  switch (suffix) {
    case Word::ACID:
    case Word::IC:
    case Word::OIC: {
      const bool markerPath = IsChalcogenoic(modifier);
      if (modifier == Word::OTHIOIC || modifier == Word::OSELENOIC) {
        // -othioic acid without the O- or S-: C(=O)SH, settled later.
        b.On(acyl, 8, 2, 0);
        XqAtomBase* thiol = b.On(acyl, ReplacedChalcogen(modifier), 1, 1);
        b.KeyChalcogen(thiol);
        f.m_groupAtom1 = thiol;
        b.Marker();
        break;
      }
      if (markerPath) {
        b.On(acyl, 8, 2, 0);
        b.Marker();
      } else {
        b.Doubly(modifier == Word::OTELLUROIC ? TokenCode{Word::TELLURO} : modifier);
      }
      XqAtomBase* hydroxy = b.On(acyl, 8, 1, 1);
      // The stem's own OH keeps the O key (O-acetylsalicylic acid).
      if (!f.HasLocant(kOxygenKey)) b.KeyChalcogen(hydroxy);
      f.m_groupAtom1 = hydroxy;
      break;
    }
    case Word::O_ACID:
    case Word::S_ACID:
    case Word::SE_ACID:
    case Word::TE_ACID: {
      // With a chalcogen ending (thiobenzoic S-acid, O-acid) the acid word
      // says which atom holds the hydrogen.
      const unsigned x = ReplacedChalcogen(modifier);
      const bool oAcid = suffix == Word::O_ACID;
      b.On(acyl, oAcid ? x : 8, 2, 0);
      XqAtomBase* hydroxy = b.On(acyl, oAcid ? 8 : x, 1, 1);
      b.KeyChalcogen(hydroxy);
      f.m_groupAtom1 = hydroxy;
      b.Marker();
      break;
    }
    case Word::ANION: {
      b.On(acyl, 8, 2, 0);
      b.On(acyl, 8, 1, 0)->SetFormalCharge(-1);
      break;
    }
    case Word::OPEROXOATE:
    case Word::PEROXOATE:
    case Word::OPEROXOIC:
    case Word::PEROXOIC: {
      const bool anion = suffix == Word::OPEROXOATE || suffix == Word::PEROXOATE;
      b.On(acyl, 8, 2, 0);
      XqAtomBase* inner = b.On(acyl, 8, 1, 1);
      XqAtomBase* outer = b.On(inner, 8, 1, anion ? 0 : 1);
      if (anion) outer->SetFormalCharge(-1);
      f.SetLocant(kOxygenKey, outer);
      if (!anion) f.m_groupAtom1 = outer;
      break;
    }
    case Word::OSELENOATE:
    case Word::OTELLUROATE:
    case Word::OTHIOATE: {
      const unsigned element = suffix == Word::OSELENOATE    ? 34
                               : suffix == Word::OTELLUROATE ? 52
                                                             : 16;
      XqAtomBase* chalcogen = b.On(acyl, element, 2, 0);
      b.KeyChalcogen(chalcogen);
      XqAtomBase* oxygen = b.On(acyl, 8, 1, 0);
      oxygen->SetFormalCharge(-1);
      f.SetLocant(kOxygenKey, oxygen);
      b.Marker();
      break;
    }
    default: return AcylRecipe::NotMine;
  }
  return AcylRecipe::Built;
}

}  // namespace XqIUPAC
