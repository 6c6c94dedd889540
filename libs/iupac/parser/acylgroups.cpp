// The characteristic group of an acid ending on its acyl carbon: -ic acid,
// -oate, -amide, -nitrile, -oyl, -ohydrazide, -imidic acid, -ohydroxamic
// acid, -oyl halides, -othioic O- and S-acids. The group's atoms are
// registered under the keys that later prefixes use (N-methyl, O-ethyl,
// N'-phenyl). A replacement word read before the stem (thio, seleno,
// hydrazono, imido ...) changes the doubly bonded atom or the acid group.
#include <utility>

#include "wordsets.h"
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


// Turns the acyl carbon of a finished stem into the group its ending names. BuildAcylGroup calls
// BuildAcylGroupOnly, a switch over the suffix that adds atoms through this helper, and then gives
// Greek locants where asked for. Atoms that later prefixes look for are registered in the fragment
// as keys, attachment atoms or slots, so each case must register them before pending prefixes are
// resolved. Two steps can come afterwards: JoinEsterGroupToAnion puts a waiting group on a charged
// atom, and JoinAnhydrideHalf doubles the half left in m_anhydrideAcyl once its prefixes are
// placed.
struct AcylBuilder {
  XqMolBase& mol;
  Fragment& f;
  XqAtomBase* acyl;
  unsigned n;

  // The number goes above the low byte: n = 2 adds 0x200 to the family. With n = 0 the result
  // would be the plain key again, which is why callers test n first.
  LocantCode Numbered(LocantCode family) const { return family | (n << 8); }

  XqAtomBase* Atom(unsigned element, unsigned hydrogens) {
    XqAtomBase* atom = mol.NewAtom(element);
    atom->SetImplicitHCount(hydrogens);
    return atom;
  }
  // A new atom bonded to `to`; its hydrogens are those left after the bond.
  XqAtomBase* On(XqAtomBase* to, unsigned element, unsigned order, unsigned hydrogens) {
    // The order is added because the bond takes that many hydrogens away: the amide nitrogen,
    // asked for with 2, starts with 3 and has 2 after its single bond.
    XqAtomBase* atom = Atom(element, hydrogens + order);
    AddBond(mol, to, atom, order);
    return atom;
  }
  // A chalcogen key (and its numbered form) on the atom.
  void KeyChalcogen(XqAtomBase* atom) {
    // The key follows the element, so a thiol sulfur answers to the S key and a hydroxy oxygen to
    // the O key without the caller choosing.
    const LocantCode key = ChalcogenKey(atom->GetAtomicNum());
    f.SetLocant(key, atom);
    if (n) f.SetLocant(Numbered(key), atom);
  }
  // The nitrogen as first (slot 0) or second (slot 1) attachment atom.
  void Attachment(XqAtomBase* atom, unsigned slot) {
    if (slot == 0) {
      f.m_nAtom = atom;
      // The plain key is kept on the atom as its int type, while the locant map receives just the
      // numbered form.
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
unsigned ReplacedChalcogen(TokenCode modifier) {
  switch (modifier) {
    case Word::THIO:
    case Word::OTHIOIC: return 16;
    case Word::SELENO:
    case Word::OSELENOIC: return 34;
    case Word::TELLURO:
    case Word::OTELLUROIC: return 52;
    // No replacement word at all ends here too; the -ate case relies on 8 to tell that there is no
    // chalcogen to place.
    default: return 8;
  }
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
    // Amides, nitriles and the -ate endings are among those that land here and so get no Greek
    // locants, even when the caller asks for them.
    default:
      return false;
  }
}

}  // namespace

// True if at least one record waits and each is a carbon group that is either unlocated or located
// on key. A metal makes it false, and so does "O-ethyl" when the sulfur key is asked for; an empty
// list is false as well.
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

void NameParser::JoinAnhydrideHalf() {
  XqAtomBase* acyl = m_anhydrideAcyl;
  if (!acyl) return;
  // Cleared before the work, so a second call finds nothing and does not add another half.
  m_anhydrideAcyl = nullptr;
  // The copy is made before the bridge oxygen exists, so the oxygen is not copied along with the
  // half.
  XqAtomBase* copy = CopyFragmentIntoMolecule(*this, acyl);
  // Both acyl carbons kept the bridge's place free: their hydrogens stay.
  const auto hydrogens = acyl->GetImplicitHCount();
  XqAtomBase* bridge = m_mol->NewAtom(8);
  AddBond(*m_mol, acyl, bridge, 1);
  AddBond(*m_mol, copy, bridge, 1);
  // A bond takes a hydrogen from its atoms, but the ANHYDRIDE case has already taken it off.
  // Without these two lines a formyl carbon would drop from 1 hydrogen to 0.
  acyl->SetImplicitHCount(hydrogens);
  copy->SetImplicitHCount(hydrogens);
}

// Fails on a null fragment or acyl carbon, or when the prefixes cannot be resolved. It is true
// when there is no charged atom or no waiting group, since a bare anion is a valid result.
bool NameParser::JoinEsterGroupToAnion(XqMolBase& mol, Fragment* fragment, XqAtomBase* acyl) {
  if (!fragment || !acyl) return false;
  if (!ResolvePendingAttachments(mol, fragment)) return false;
  // The charged atom is on the acyl carbon (imidate O) or one atom further
  // out (hydroxamate N-O, peroxoate O-O).
  XqAtomBase* anion = nullptr;
  for (XqAtomBase& a : XqChem::XqNbrsOf(*acyl)) {
    if (a.GetFormalCharge() < 0) anion = &a;
    // This looks one atom further out, with the step back to the acyl carbon left out. In a
    // hydroxamate the nitrogen is uncharged, and its O- is found here.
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

// The fragment must not be null, since it is dereferenced at once. A modifier of 0 means no
// replacement word, and some suffixes, such as the thioamide, set their own. Acid forms record the
// atom with the acid hydrogen in m_groupAtom1; the charged forms do not.
FragmentPtr NameParser::BuildAcylGroupOnly(FragmentPtr fragment, XqAtomBase* acyl,
                                           TokenCode suffix, unsigned n, TokenCode modifier) {
  XqMolBase& mol = *m_mol;
  Fragment& f = *fragment;
  AcylBuilder b{mol, f, acyl, n};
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
      // The other chalcogen endings of this kind are built as a plain C(=O)OH and marked, so the
      // element is not placed here.
      if (markerPath) {
        b.On(acyl, 8, 2, 0);
        b.Marker();
      } else {
        b.Doubly(modifier == Word::OTELLUROIC ? TokenCode{Word::TELLURO} : modifier);
      }
      XqAtomBase* hydroxy = b.On(acyl, 8, 1, 1);
      b.KeyChalcogen(hydroxy);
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
      // The word decides which side the chalcogen takes. With thio, x is 16: the O-acid becomes
      // C(=S)OH and the S-acid C(=O)SH.
      b.On(acyl, oAcid ? x : 8, 2, 0);
      XqAtomBase* hydroxy = b.On(acyl, oAcid ? 8 : x, 1, 1);
      b.KeyChalcogen(hydroxy);
      f.m_groupAtom1 = hydroxy;
      b.Marker();
      break;
    }
    case Word::ALDEHYDE:
    case Word::OYL:
    case Word::YL:
      // Nothing but the double bond is added. The place left on the carbon is the aldehyde's
      // hydrogen, or the spot where an acyl group is joined.
      b.Doubly(modifier);
      break;
    // These endings name the chalcogen themselves, so the modifier is not consulted.
    case Word::OSELENOYL: b.On(acyl, 34, 2, 0); break;
    case Word::OTELLUROYL: b.On(acyl, 52, 2, 0); break;
    case Word::OTHIOYL: b.On(acyl, 16, 2, 0); break;
    case Word::AMIDE:
    case Word::AMINE:
    case Word::THIOAMIDE:
    case Word::SELENOAMIDE:
    case Word::TELLUROAMIDE:
    case Word::AMIDIUM: {
      if (suffix == Word::THIOAMIDE) modifier = Word::THIO;
      if (suffix == Word::SELENOAMIDE) modifier = Word::SELENO;
      if (suffix == Word::TELLUROAMIDE) modifier = Word::TELLURO;
      // Slot 1 leaves slot 0 to the amide nitrogen, so an imino or hydrazono nitrogen brought in
      // by the modifier does not take the place of N.
      b.Doubly(modifier, 1);
      // The amidium nitrogen keeps 3 hydrogens beside its bond to carbon, four bonds in all, which
      // its +1 charge accounts for.
      XqAtomBase* nitrogen = b.On(acyl, 7, 1, suffix == Word::AMIDIUM ? 3 : 2);
      if (suffix == Word::AMIDIUM) nitrogen->SetFormalCharge(1);
      b.Attachment(nitrogen, 0);
      break;
    }
    case Word::AMIDINE:
    case Word::IMIDAMIDE: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* amino = b.On(acyl, 7, 1, 2);
      // N is the NH2 and N' the =NH, whichever was made first.
      b.Attachment(amino, 0);
      b.Attachment(imino, 1);
      break;
    }
    case Word::AMIDO:
    case Word::AMINO: {
      b.Doubly(modifier);
      XqAtomBase* nitrogen = b.On(acyl, 7, 1, 2);
      b.Attachment(nitrogen, 0);
      // The prefix is joined through its nitrogen, so slot 1 now holds that atom in place of the
      // one the stem had there. One of its 2 hydrogens goes when the parent is bonded, giving
      // C(=O)NH.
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
      // The oxime nitrogen starts with 3 hydrogens; the double bond leaves 1 and the bond to this
      // oxygen takes the last, giving C(=N-OH).
      XqAtomBase* hydroxy = b.On(nitrogen, 8, 1, 1);
      b.KeyChalcogen(hydroxy);
      b.Attachment(b.On(acyl, 7, 1, 2), 0);
      break;
    }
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
      // Prefixes still pending in a scope that was resolved earlier are placed now, because the
      // primed locants did not exist until the phenyl was added.
      if (Scope()->resolved && Scope()->pending && !ResolvePendingAttachments(mol, &f)) {
        return nullptr;
      }
      break;
    }
    case Word::ANION: {
      b.On(acyl, 8, 2, 0);
      // Unlike the -ate case, this oxygen gets no key and is not offered to a waiting group.
      b.On(acyl, 8, 1, 0)->SetFormalCharge(-1);
      break;
    }
    case Word::AZIDE:
    case Word::BROMIDE:
    case Word::CHLORIDE:
    case Word::CYANIDE:
    case Word::FLUORIDE:
    case Word::IODIDE:
    case Word::ISOCYANATE:
    case Word::ISOCYANIDE:
    case Word::ISOSELENOCYANATE:
    case Word::ISOTELLUROCYANATE:
    case Word::ISOTHIOCYANATE: {
      // The class word is itself the suffix here, as in an acyl chloride. The group is built
      // first, so a failure leaves the carbon untouched.
      XqAtomBase* group = BuildSubstituent(mol, suffix);
      if (!group) return nullptr;
      b.Doubly(modifier);
      AddBond(mol, acyl, group, 1);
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
      // The chalcogen in the ending overrides a modifier passed in.
      if (suffix == Word::THIOHYDRAZIDE || suffix == Word::OTHIOHYDRAZIDE) modifier = Word::THIO;
      if (suffix == Word::SELENOHYDRAZIDE || suffix == Word::OSELENOHYDRAZIDE) modifier = Word::SELENO;
      if (suffix == Word::TELLUROHYDRAZIDE || suffix == Word::OTELLUROHYDRAZIDE) modifier = Word::TELLURO;
      b.Doubly(modifier);
      XqAtomBase* inner = b.On(acyl, 7, 1, 2);
      XqAtomBase* terminal = b.On(inner, 7, 1, 2);
      // In C(=O)NH-NH2 the nitrogen on the carbon is N and the end one is N'.
      b.Attachment(inner, 0);
      b.Attachment(terminal, 1);
      break;
    }
    case Word::OHYDRAZIDO: {
      b.Doubly(modifier);
      XqAtomBase* inner = b.On(acyl, 7, 1, 2);
      // The prefix is joined through the end nitrogen, so that is the one put in slot 1.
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
      // One line gives both ends: =N-NH2 for a hydrazone and =N-OH for a hydroxime.
      XqAtomBase* end = b.On(imino, hydrazone ? 7 : 8, 1, hydrazone ? 2 : 1);
      b.Attachment(amino, 0);
      if (hydrazone) {
        // Only the field is set, so this nitrogen gets no int type and no numbered key, as
        // Attachment would give it.
        f.m_nPrimeAtom = end;
      } else {
        f.SetLocant(kOxygenKey, end);
      }
      f.SetSlot(1, amino);
      break;
    }
    case Word::HYDRAZONATE:
    case Word::OHYDRAZONATE:
    case Word::OHYDRAZONOSELENOATE:
    case Word::OHYDRAZONOTELLUROATE:
    case Word::OHYDRAZONOTHIOATE:
    case Word::OHYDRAZONOPEROXOATE:
    case Word::HYDRAZONIC:
    case Word::OHYDRAZONIC:
    case Word::OHYDRAZONOSELENOIC:
    case Word::OHYDRAZONOTELLUROIC:
    case Word::OHYDRAZONOTHIOIC:
    case Word::OHYDRAZONOPEROXOIC:
    case Word::OHYDRAZONOYL: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* terminal = b.On(imino, 7, 1, 2);
      // N is the end nitrogen of C=N-NH2, since the inner one has no hydrogen left to replace.
      b.Attachment(terminal, 0);
      if (suffix == Word::OHYDRAZONOYL) {
        // The -oyl form has no acid atom; its free place on the carbon is where the group is
        // joined.
        f.m_groupAtom1 = nullptr;
        break;
      }
      const bool anion = suffix == Word::HYDRAZONATE || suffix == Word::OHYDRAZONATE ||
                         suffix == Word::OHYDRAZONOSELENOATE ||
                         suffix == Word::OHYDRAZONOTELLUROATE ||
                         suffix == Word::OHYDRAZONOTHIOATE || suffix == Word::OHYDRAZONOPEROXOATE;
      unsigned element = 8;
      if (suffix == Word::OHYDRAZONOSELENOATE || suffix == Word::OHYDRAZONOSELENOIC) element = 34;
      if (suffix == Word::OHYDRAZONOTELLUROATE || suffix == Word::OHYDRAZONOTELLUROIC) element = 52;
      if (suffix == Word::OHYDRAZONOTHIOATE || suffix == Word::OHYDRAZONOTHIOIC) element = 16;
      XqAtomBase* group = b.On(acyl, element, 1, anion ? 0 : 1);
      if (suffix == Word::OHYDRAZONOPEROXOATE || suffix == Word::OHYDRAZONOPEROXOIC) {
        // The inner oxygen of the anion was made with 0 hydrogens. It is given 1 so that the bond
        // to the outer oxygen has one to take and it ends at 0.
        group->SetImplicitHCount(1);
        group = b.On(group, 8, 1, anion ? 0 : 1);
      }
      if (anion) group->SetFormalCharge(-1);
      // For a peroxo ending, group is by now the outer oxygen, so the key, the charge and the acid
      // hydrogen all sit there.
      b.KeyChalcogen(group);
      if (!anion) f.m_groupAtom1 = group;
      break;
    }
    case Word::HYDROXAMATE:
    case Word::OHYDROXAMATE:
    case Word::HYDROXAMIC:
    case Word::OHYDROXAMIC: {
      const bool anion = suffix == Word::HYDROXAMATE || suffix == Word::OHYDROXAMATE;
      b.Doubly(modifier);
      XqAtomBase* nitrogen = b.On(acyl, 7, 1, 2);
      XqAtomBase* oxygen = b.On(nitrogen, 8, 1, anion ? 0 : 1);
      if (anion) oxygen->SetFormalCharge(-1);
      b.Attachment(nitrogen, 0);
      // The oxygen is two bonds from the acyl carbon; O-prefixes reach it by this key.
      f.SetLocant(kOxygenKey, oxygen);
      if (!anion) f.m_groupAtom1 = oxygen;
      break;
    }
    case Word::HYDROXIMATE:
    case Word::OHYDROXIMATE:
    case Word::HYDROXIMIC:
    case Word::OHYDROXIMIC:
    case Word::OHYDROXIMOYL: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* oxime = b.On(imino, 8, 1, 1);
      // The key belongs to the oxime oxygen, so an O-prefix goes to C=N-O and not to the acid
      // oxygen built below.
      f.SetLocant(kOxygenKey, oxime);
      if (suffix == Word::OHYDROXIMOYL) break;
      const bool anion = suffix == Word::HYDROXIMATE || suffix == Word::OHYDROXIMATE;
      XqAtomBase* group = b.On(acyl, 8, 1, anion ? 0 : 1);
      if (anion) group->SetFormalCharge(-1);
      if (!anion) f.m_groupAtom1 = group;
      break;
    }
    case Word::IMIDATE:
    case Word::IMIDIC:
    case Word::IMIDOPEROXOATE:
    case Word::IMIDOPEROXOIC:
    case Word::IMIDOSELENOIC:
    case Word::IMIDOTELLUROIC:
    case Word::IMIDOTHIOIC:
    case Word::IMIDOYL: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      // The =NH is the only nitrogen, so it is N.
      b.Attachment(imino, 0);
      if (suffix == Word::IMIDOYL) break;
      const bool anion = suffix == Word::IMIDATE || suffix == Word::IMIDOPEROXOATE;
      unsigned element = 8;
      if (suffix == Word::IMIDOSELENOIC) element = 34;
      if (suffix == Word::IMIDOTELLUROIC) element = 52;
      if (suffix == Word::IMIDOTHIOIC) element = 16;
      XqAtomBase* group = b.On(acyl, element, 1, anion ? 0 : 1);
      b.KeyChalcogen(group);
      if (suffix == Word::IMIDOPEROXOATE || suffix == Word::IMIDOPEROXOIC) {
        group->SetImplicitHCount(1);
        group = b.On(group, 8, 1, anion ? 0 : 1);
        // The outer oxygen takes the key, so an O-prefix lands at the end of the O-O chain, where
        // the charge or the hydrogen is.
        f.SetLocant(kOxygenKey, group);
      }
      if (anion) group->SetFormalCharge(-1);
      if (!anion) f.m_groupAtom1 = group;
      break;
    }
    case Word::IMIDOHYDRAZIDE: {
      XqAtomBase* imino = b.On(acyl, 7, 2, 1);
      XqAtomBase* inner = b.On(acyl, 7, 1, 2);
      XqAtomBase* terminal = b.On(inner, 7, 1, 2);
      b.Attachment(inner, 0);
      b.Attachment(terminal, 1);
      // With N and N' used for the hydrazide nitrogens, the =NH gets the third attachment key.
      f.SetLocant(kThirdAttachment, imino);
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
      // Both chalcogens are the same element, so no marker is needed: C(=S)SH reads the same
      // whichever sulfur holds the hydrogen.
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
      // Prefixes with a place of their own must be settled first, and a failure there ends the
      // build with null.
      if (!ResolvePendingAttachments(mol, &f)) return nullptr;
      AttachWaitingSubstituent(mol, &f, group, 0);
      break;
    }
    case Word::ONITRILE:
    case Word::NITRILE:
      b.On(acyl, 7, 3, 0);
      break;
    case Word::NITRILE_OXIDE:
    case Word::ONITRILE_OXIDE: {
      // Written charge-separated: C#[N+][O-].
      XqAtomBase* nitrogen = b.On(acyl, 7, 3, 0);
      nitrogen->SetFormalCharge(1);
      b.On(nitrogen, 8, 1, 0)->SetFormalCharge(-1);
      // The nitrogen had no hydrogen for the N-O bond to take, so the count is set outright: four
      // bonds, charge +1 and no hydrogen.
      nitrogen->SetImplicitHCount(0);
      break;
    }
    case Word::NITRILIUM:
    case Word::ONITRILIUM: {
      // One hydrogen is left on the nitrogen, C#[NH+], and an N-prefix can replace it.
      XqAtomBase* nitrogen = b.On(acyl, 7, 3, 1);
      nitrogen->SetFormalCharge(1);
      b.Attachment(nitrogen, 0);
      break;
    }
    case Word::OPEROXOATE:
    case Word::PEROXOATE:
    case Word::OPEROXOIC:
    case Word::PEROXOIC: {
      const bool anion = suffix == Word::OPEROXOATE || suffix == Word::PEROXOATE;
      b.On(acyl, 8, 2, 0);
      // The inner oxygen is made with 1 hydrogen, which the O-O bond then uses up.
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
      const unsigned element = suffix == Word::OSELENOATE ? 34 : suffix == Word::OTELLUROATE ? 52 : 16;
      XqAtomBase* chalcogen = b.On(acyl, element, 2, 0);
      // The =S and the O- each get a key, so S- and O-prefixes find different atoms.
      b.KeyChalcogen(chalcogen);
      XqAtomBase* oxygen = b.On(acyl, 8, 1, 0);
      oxygen->SetFormalCharge(-1);
      f.SetLocant(kOxygenKey, oxygen);
      b.Marker();
      break;
    }
    case Word::OXY: {
      b.Doubly(modifier);
      XqAtomBase* oxygen = b.On(acyl, 8, 1, 1);
      // An acyloxy group is joined through this oxygen; its 1 hydrogen holds the place for the
      // bond.
      f.SetSlot(1, oxygen);
      break;
    }
    case Word::WEINREB_AMIDE: {
      b.On(acyl, 8, 2, 0);
      // The 2 hydrogens are used up by the methyl and the methoxy oxygen, giving C(=O)N(CH3)OCH3.
      XqAtomBase* nitrogen = b.On(acyl, 7, 1, 2);
      b.On(nitrogen, 6, 1, 3);
      XqAtomBase* oxygen = b.On(nitrogen, 8, 1, 1);
      b.On(oxygen, 6, 1, 3);
      break;
    }
    case Word::ANHYDRIDE:
      // The symmetric anhydride R-C(=O)-O-C(=O)-R: the second half is
      // copied once the prefixes are placed.
      // The bridge's bond, which no prefix takes, is kept free; a formyl
      // carbon keeps its own hydrogen.
      b.On(acyl, 8, 2, 0);
      // After the C=O a stem's carbon has 1 hydrogen left and goes to 0, while a formyl carbon
      // goes from 2 to 1.
      if (acyl->GetImplicitHCount() > 0) acyl->SetImplicitHCount(acyl->GetImplicitHCount() - 1);
      // JoinAnhydrideHalf picks the carbon up from here; until it runs the molecule holds one half
      // and no bridge.
      m_anhydrideAcyl = acyl;
      break;
    case Word::OXIME:
    case Word::ALDOXIME:
    case Word::HYDRAZONE:
    case Word::SELENOXIME:
    case Word::TELLUROXIME:
    case Word::THIOXIME: {
      // The aldehyde's oxime: C=N-OH, its N the E/Z position.
      FragmentPtr group =
          BuildFragment(mol, suffix == Word::ALDOXIME ? TokenCode{Word::OXIME} : suffix);
      XqAtomBase* nitrogen = group ? FirstAtom(*group) : nullptr;
      if (!nitrogen) return nullptr;
      AddBond(mol, acyl, nitrogen, 2);
      MergeLocantMaps(0, *group, f, 0);
      f.SetLocant(Role::DoubleBond, nitrogen);
      break;
    }
    case Word::ATE:
    case Word::OATE: {
      // The ester of a thio acid named by its stem ("furfuryl thioacetate",
      // "S-methyl thioacetate") is the thioester C(=O)SR; "O-ethyl
      // thioacetate" names the oxygen, and a salt keeps C(=S)O-.
      const unsigned x = ReplacedChalcogen(modifier);
      // All three tests are needed: a chalcogen word, not one of the -oic kind, and a carbon group
      // that may go on the chalcogen. "S-methyl thioacetate" passes and becomes C(=O)S-CH3;
      // without a waiting group the name falls through to C(=S)O-.
      if (x != 8 && !IsChalcogenoic(modifier) && EsterGroupWaitsFor(ChalcogenKey(x))) {
        b.On(acyl, 8, 2, 0);
        XqAtomBase* link = b.On(acyl, x, 1, 0);
        link->SetFormalCharge(-1);
        b.KeyChalcogen(link);
        if (!ResolvePendingAttachments(mol, &f)) return nullptr;
        // The chalcogen key is passed on so that a group located by it, as S-methyl, is matched as
        // well as an unlocated one.
        AttachWaitingSubstituent(mol, &f, link, ChalcogenKey(x));
        break;
      }
      if (IsChalcogenoic(modifier)) {
        b.On(acyl, 8, 2, 0);
        b.Marker();
      } else {
        b.Doubly(modifier);
      }
      // Here the ester oxygen is separate from the doubly bonded atom, so "O-ethyl thioacetate"
      // keeps its sulfur in C(=S)O-.
      XqAtomBase* oxygen = b.On(acyl, 8, 1, 0);
      oxygen->SetFormalCharge(-1);
      f.SetLocant(kOxygenKey, oxygen);
      if (!ResolvePendingAttachments(mol, &f)) return nullptr;
      // ethyl acetate: the substituent named first takes the oxygen.
      AttachWaitingSubstituent(mol, &f, oxygen, 0);
      break;
    }
    default:
      // A suffix without a case gives null, which BuildAcylGroup passes on without trying the
      // Greek locants.
      return nullptr;
  }
  return fragment;
}

}  // namespace XqIUPAC
