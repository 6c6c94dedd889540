// The nitrogen groups of the acid endings: amides and their chalcogen forms,
// amidines, amido substituents, amidoximes, hydrazides, hydrazonamides,
// hydroximamides, imidohydrazides, the Weinreb amide, nitriles, nitrile
// oxides and nitrilium ions. The nitrogens are keyed as the first and second
// attachment atoms (N, N').
#include "suffixes/acylrecipes.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// Grows one nitrogen-bearing group on the acyl carbon held by the builder, choosing the atoms by
// suffix word. Each case bonds new atoms outward from that carbon with On, then registers the ones
// later substituents may name, through Attachment, KeyChalcogen or a locant on the fragment. Cases
// for substituent words also move slot 1 of the fragment to a nitrogen. The default case is
// reached before any atom is made, so NotMine leaves the molecule and fragment untouched; Failed
// is not returned here.
AcylRecipe BuildNitrogenRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier) {
  Fragment& f = b.f;
  XqAtomBase* acyl = b.acyl;
  switch (suffix) {
    case Word::AMIDE:
    case Word::AMINE:
    case Word::THIOAMIDE:
    case Word::SELENOAMIDE:
    case Word::TELLUROAMIDE:
    case Word::AMIDIUM: {
      // A suffix that names its own chalcogen overrides the modifier passed in.
      if (suffix == Word::THIOAMIDE) modifier = Word::THIO;
      if (suffix == Word::SELENOAMIDE) modifier = Word::SELENO;
      if (suffix == Word::TELLUROAMIDE) modifier = Word::TELLURO;
      // Slot 1 makes an imino or hydrazono nitrogen N', which leaves N for the amide nitrogen
      // below.
      b.Doubly(modifier, 1);
      XqAtomBase* nitrogen = b.On(acyl, 7, 1, suffix == Word::AMIDIUM ? 3 : 2);
      if (suffix == Word::AMIDIUM) nitrogen->SetFormalCharge(1);
      b.Attachment(nitrogen, 0);
      break;
    }
    case Word::AMIDINE:
    case Word::IMIDAMIDE: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* amino = b.On(acyl, 7, 1, 2);
      b.Attachment(amino, 0);
      b.Attachment(imino, 1);
      break;
    }
    case Word::AMIDO:
    case Word::AMINO: {
      b.Doubly(modifier);
      XqAtomBase* nitrogen = b.On(acyl, 7, 1, 2);
      b.Attachment(nitrogen, 0);
      // Unlike the amide, slot 1 now gives the nitrogen, not a carbon, to code that looks it up.
      f.SetSlot(1, nitrogen);
      break;
    }
    case Word::IMIDAMIDO: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* amino = b.On(acyl, 7, 1, 2);
      b.Attachment(amino, 0);
      b.Attachment(imino, 1);
      f.SetSlot(1, amino);
      break;
    }
    case Word::AMIDOXIME: {
      XqAtomBase* nitrogen = b.On(acyl, 7, 2, 1);
      XqAtomBase* hydroxy = b.On(nitrogen, 8, 1, 1);
      // The OH is reached by its oxygen key; the oxime nitrogen gets none, and N is the NH2 added
      // next.
      b.KeyChalcogen(hydroxy);
      b.Attachment(b.On(acyl, 7, 1, 2), 0);
      break;
    }
    case Word::HYDRAZIDE:
    case Word::OHYDRAZIDE:
    case Word::THIOHYDRAZIDE:
    case Word::OTHIOHYDRAZIDE:
    case Word::SELENOHYDRAZIDE:
    case Word::OSELENOHYDRAZIDE:
    case Word::TELLUROHYDRAZIDE:
    case Word::OTELLUROHYDRAZIDE: {
      if (suffix == Word::THIOHYDRAZIDE || suffix == Word::OTHIOHYDRAZIDE) modifier = Word::THIO;
      if (suffix == Word::SELENOHYDRAZIDE || suffix == Word::OSELENOHYDRAZIDE)
        modifier = Word::SELENO;
      if (suffix == Word::TELLUROHYDRAZIDE || suffix == Word::OTELLUROHYDRAZIDE)
        modifier = Word::TELLURO;
      b.Doubly(modifier);
      // Two hydrogens are asked for because the bond to the terminal nitrogen uses one, giving
      // C-NH-NH2.
      XqAtomBase* inner = b.On(acyl, 7, 1, 2);
      XqAtomBase* terminal = b.On(inner, 7, 1, 2);
      b.Attachment(inner, 0);
      b.Attachment(terminal, 1);
      break;
    }
    case Word::OHYDRAZIDO: {
      b.Doubly(modifier);
      XqAtomBase* inner = b.On(acyl, 7, 1, 2);
      f.SetSlot(1, b.On(inner, 7, 1, 2));
      break;
    }
    case Word::HYDRAZONAMIDE:
    case Word::OHYDRAZONAMIDE:
    case Word::HYDRAZONAMIDO:
    case Word::OHYDRAZONAMIDO:
    case Word::HYDROXIMAMIDE:
    case Word::OHYDROXIMAMIDE:
    case Word::HYDROXIMAMIDO:
    case Word::OHYDROXIMAMIDO: {
      const bool hydrazone = suffix == Word::HYDRAZONAMIDE || suffix == Word::OHYDRAZONAMIDE ||
                             suffix == Word::HYDRAZONAMIDO || suffix == Word::OHYDRAZONAMIDO;
      XqAtomBase* amino = b.On(acyl, 7, 1, 2);
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      // The imino hydrogen is spent on this bond: hydrazone words end as C=N-NH2, the others as
      // C=N-OH.
      XqAtomBase* end = b.On(imino, hydrazone ? 7 : 8, 1, hydrazone ? 2 : 1);
      b.Attachment(amino, 0);
      if (hydrazone) {
        f.m_nPrimeAtom = end;
      } else {
        f.SetLocant(kOxygenKey, end);
      }
      f.SetSlot(1, amino);
      break;
    }
    case Word::IMIDOHYDRAZIDE: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* inner = b.On(acyl, 7, 1, 2);
      XqAtomBase* terminal = b.On(inner, 7, 1, 2);
      b.Attachment(inner, 0);
      b.Attachment(terminal, 1);
      // N and N' are already the two hydrazine nitrogens, so the imino one takes the third key.
      f.SetLocant(kThirdAttachment, imino);
      break;
    }
    case Word::ONITRILE:
    case Word::NITRILE: b.On(acyl, 7, 3, 0); break;
    case Word::NITRILE_OXIDE:
    case Word::ONITRILE_OXIDE: {
      // Written charge-separated: C#[N+][O-].
      XqAtomBase* nitrogen = b.On(acyl, 7, 3, 0);
      nitrogen->SetFormalCharge(1);
      b.On(nitrogen, 8, 1, 0)->SetFormalCharge(-1);
      // Set last, after the bond to oxygen, so the nitrogen ends with no hydrogens: three bonds to
      // carbon and one to oxygen fill the four of N+.
      nitrogen->SetImplicitHCount(0);
      break;
    }
    case Word::NITRILIUM:
    case Word::ONITRILIUM: {
      // The one hydrogen left, C#[NH+], is the place an N-substituent can take.
      XqAtomBase* nitrogen = b.On(acyl, 7, 3, 1);
      nitrogen->SetFormalCharge(1);
      b.Attachment(nitrogen, 0);
      break;
    }
    case Word::WEINREB_AMIDE: {
      b.On(acyl, 8, 2, 0);
      // Of the two hydrogens, one goes to the methyl and one to the methoxy oxygen, giving
      // C(=O)N(CH3)OCH3 with no attachment key registered.
      XqAtomBase* nitrogen = b.On(acyl, 7, 1, 2);
      b.On(nitrogen, 6, 1, 3);
      XqAtomBase* oxygen = b.On(nitrogen, 8, 1, 1);
      b.On(oxygen, 6, 1, 3);
      break;
    }
    default: return AcylRecipe::NotMine;
  }
  return AcylRecipe::Built;
}

}  // namespace XqIUPAC
