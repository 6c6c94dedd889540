// Dicarboxylic acid stems: succinic acid, phthalic anhydride, succinimide,
// maleic and fumaric acid, disodium succinate, diethyl malonate, succinyl
// dichloride. The stem's skeleton comes from its acid; the ending builds
// its groups on both acyl carbons, or the ring it closes between them.
#include <memory>
#include <string>

#include "acids/acidhalides.h"
#include "acids/acidskeleton.h"
#include "acids/diesteranionsides.h"
#include "acids/homophthalicplaces.h"
#include "loop/settledsmiles.h"
#include "loop/wordsets.h"
#include "prefixes/acylgroupplaces.h"
#include "prefixes/anionestergroups.h"
#include "prefixes/chainacidprefix.h"
#include "prefixes/cyclicdiacidring.h"
#include "prefixes/cyclicimideplaces.h"
#include "prefixes/halooxoanions.h"
#include "prefixes/imidenitrogengroups.h"
#include "prefixes/ringdiamidealkyls.h"
#include "salts/doubledcompound.h"
#include "salts/repeatedhydrate.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

struct DicarboxylicStemRow {
  TokenCode stem;
  const char* acid;
  unsigned k1, k2;  // locants of the two acid groups, 0 for none
  unsigned t1, t2;  // positions their anions take over, 0 for none
  unsigned stereoCount;
  struct {
    unsigned locant;
    bool cis;
  } stereo[2];
  bool noRing;  // the acid groups cannot close a ring (fumaric, terephthalic)
};

constexpr DicarboxylicStemRow kDicarboxylicStems[] = {
#include "dicarboxylicstems_generated.inc"
};

constexpr LocantCode kN = 0x03000000;

LocantCode Numbered(LocantCode family, unsigned k) { return family | (k << 8); }

// The charged acid atom of an anion ending on the acyl carbon (on the
// carbon or one atom further out), null for the neutral endings.
XqAtomBase* FindChargedAcidAtom(XqAtomBase* acyl) {
  for (XqAtomBase& a : XqChem::XqNbrsOf(*acyl)) {
    if (a.GetFormalCharge() < 0) return &a;
    for (XqAtomBase& b : XqChem::XqNbrsOf(a))
      if (&b != acyl && b.GetFormalCharge() < 0) return &b;
  }
  return nullptr;
}

bool IsDicarboxylicEndingWithoutNitrogen(TokenCode ending) {
  switch (ending) {
    case Word::ACID:
    case Word::IC:
    case Word::OIC:
    case Word::ATE:
    case Word::OATE:
    case Word::ANHYDRIDE:
    case Word::ALDEHYDE:
    case Word::ALDEHYDIC: return true;
    default: return false;
  }
}

// The endings that close a ring between the two acyl carbons.
bool EndingClosesRing(TokenCode ending) {
  switch (ending) {
    case Word::ANHYDRIDE:
    case Word::IMIDE:
    case Word::IMIDO:
    case Word::ANIL:
    case Word::IMIDIDE:
    case Word::IMIDIUM:
    case Word::HYDRAZIDE: return true;
    default: return false;
  }
}

// Gives the N locant to the skeleton's nitrogen when it has exactly one
// nitrogen with hydrogen (ring nitrogens of pyridine stems have none).
void MarkStemNitrogen(XqMolBase& mol, unsigned firstNew, Fragment& f) {
  XqAtomBase* stemNitrogen = nullptr;
  unsigned nitrogens = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetIndex() >= firstNew && atom.GetAtomicNum() == 7 && atom.GetImplicitHCount() != 0) {
      stemNitrogen = &atom;
      ++nitrogens;
    }
  if (nitrogens != 1 || f.m_nAtom) return;
  stemNitrogen->SetIntType(static_cast<int>(MakeLocant(LocantFamily::N)));
  f.m_nAtom = stemNitrogen;
  f.SetLocant(MakeLocant(LocantFamily::N, 1), stemNitrogen);
}

// Whether the ester of `ester` (its oxygen bonded to the acid carbon and
// to one group) gives the same molecule as the ester of the anion oxygen
// `anion` of the other acid group: the group is moved over and back.
bool HalfEsterSidesAlike(XqMolBase& mol, const XqAtomBase& acyl, XqAtomBase& ester,
                         XqAtomBase& anion) {
  XqChem::XqBondBase* link = nullptr;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(ester))
    if (bond.GetNbr(&ester) != &acyl) link = &bond;
  if (!link) return true;
  XqAtomBase* group = link->GetNbr(&ester);
  const std::string asRead = SettledCanonicalSmiles(mol);
  mol.DeleteBond(link);
  // The bonds change alone: every atom keeps its hydrogens.
  XqChem::XqBondBase* moved = mol.NewBond(&anion, group, 1);
  ester.SetFormalCharge(-1);
  anion.SetFormalCharge(0);
  const bool alike = SettledCanonicalSmiles(mol) == asRead;
  mol.DeleteBond(moved);
  mol.NewBond(&ester, group, 1);
  ester.SetFormalCharge(0);
  anion.SetFormalCharge(-1);
  return alike;
}

}  // namespace

FragmentPtr NameParser::BuildDicarboxylicAcid(TokenCode stem, TokenCode ending,
                                              TokenCode acylEnding) {
  const DicarboxylicStemRow* row = nullptr;
  for (const DicarboxylicStemRow& r : kDicarboxylicStems)
    if (r.stem == stem) row = &r;
  if (!row) return nullptr;
  if (row->noRing && EndingClosesRing(ending)) {
    // Trans across a double bond or meta or para on a ring, the two acid
    // groups cannot meet in a ring: building one anyway would give the cis
    // acid's ring (fumaric anhydride as maleic anhydride) or a bridge that
    // no benzene ring can span.
    XqSystem::XqGlobalErrorHandler.Warning(
        "An anhydride, imide, anil or cyclic hydrazide of a dicarboxylic acid whose two acid "
        "groups cannot meet in a ring (fumaric, terephthalic acid) names no compound\n");
    m_placementFailed = true;
    return nullptr;
  }
  XqMolBase& mol = *m_mol;
  AcidSkeleton skeleton;
  const unsigned firstNew = mol.CountAtoms();
  if (!AppendAcidSkeleton(mol, row->acid, row->k1, row->k2, 2, skeleton)) return nullptr;
  FragmentPtr fragment = std::move(skeleton.fragment);
  Fragment& f = *fragment;
  // The one NH of a stem (isatoic acid) is the N of "N-methylisatoic
  // anhydride" where the ending brings no nitrogen of its own; it is known
  // before an ester ending takes the waiting prefixes. Unlocated alkyls
  // alkylate it ("methylisatoic anhydride").
  if (IsDicarboxylicEndingWithoutNitrogen(ending)) {
    MarkStemNitrogen(mol, firstNew, f);
    PreferNitrogenForAlkyls(f, f.m_nAtom);
  }
  for (unsigned i = 0; i < row->stereoCount; ++i)
    SetCisTransDoubleBond(row->stereo[i].locant, f, row->stereo[i].cis);
  XqAtomBase* const c1 = skeleton.acyl[0];
  XqAtomBase* const c2 = skeleton.acyl[1];
  // A chain numbered from one acyl carbon to the other takes Greek letters
  // from the carbon next to the first (alpha-ketoglutaric acid), as the
  // chain's diacid does.
  if (row->k1 == 1 && row->k2 == f.SlotCount() && f.Slot(1) == c1 && f.Slot(row->k2) == c2)
    AssignGreekLocants(f, true);
  m_diacidStem = c1;
  const unsigned k[2] = {row->k1, row->k2};
  XqAtomBase* const acyl[2] = {c1, c2};

  auto oxo = [&](XqAtomBase* carbon) { AddBond(mol, carbon, NewAtomWithHydrogens(mol, 8, 2), 2); };
  // The OH of the acid group left free, keyed as the acid oxygen.
  auto acidHydroxy = [&](XqAtomBase* carbon) {
    XqAtomBase* hydroxy = NewAtomWithHydrogens(mol, 8, 2);
    AddBond(mol, carbon, hydroxy, 1);
    f.m_groupAtom1 = hydroxy;
    f.SetLocant(kOxygenKey, hydroxy);
  };
  // The NH2 of the one amide group, the name's N.
  auto amideNitrogen = [&](XqAtomBase* carbon) {
    XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
    AddBond(mol, carbon, nitrogen, 1);
    f.m_nAtom = nitrogen;
    nitrogen->SetIntType(static_cast<int>(kN));
    return nitrogen;
  };
  switch (ending) {
    case Word::ACID:
    case Word::IC:
    case Word::OIC:
    case Word::ATE:
    case Word::OATE: {
      XqAtomBase* oxygens[2];
      for (unsigned g = 0; g < 2; ++g) {
        oxo(acyl[g]);
        oxygens[g] = NewAtomWithHydrogens(mol, 8, 2);
        AddBond(mol, acyl[g], oxygens[g], 1);
        oxygens[g]->SetImplicitHCount(1);
        if (k[g]) f.SetLocant(Numbered(kOxygenKey, k[g]), oxygens[g]);
      }
      f.m_groupAtom1 = oxygens[0];
      f.m_groupAtom2 = oxygens[1];
      f.SetLocant(kOxygenKey, oxygens[0]);
      f.SetLocant(kOxygenKey | 1, oxygens[1]);
      if (ending == Word::ATE || ending == Word::OATE) {
        // The hydrogen of a half ester ("ethyl hydrogen phthalate") waits
        // for the anion oxygen that the ester leaves. Before an anion word
        // with prefixes ("ethyl hydrogen 2-methylsuccinate") the hydrogen and
        // the ester's group wait among the resolved records.
        PendingAttachment* hydrogens = nullptr;
        for (PendingAttachment** list : {&Scope()->pending, &Scope()->resolved}) {
          for (PendingAttachment** link = list; *link;) {
            PendingAttachment* r = *link;
            if (r->atom || r->kind != 7) {
              link = &r->next;
              continue;
            }
            *link = r->next;
            r->next = hydrogens;
            hydrogens = r;
          }
        }
        // Whether the name says the compound is the half ester: "mono",
        // "hydrogen" or a cation named before ("sodium methyl succinate");
        // without them a later step refuses the name as it stands.
        bool halfEster = m_notes.halfEster.monoFirstWord || hydrogens != nullptr;
        for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
          halfEster = halfEster || atom.GetFormalCharge() > 0;
        // The anion's word holds the acid's prefixes ("diethyl
        // hydroxyglutarate"), as it does after a cation ("disodium
        // methylglutarate"); in a name of one word a carbon group may be
        // the ester's ("methylglutarate").
        const unsigned firstAtom = m_wordStarts.empty() ? 0 : m_wordStarts.back();
        if (!ChainAcidPrefixPlaced(f, *Scope(), firstAtom, !m_wordStarts.empty() || m_ionic) ||
            (stem == Word::HOMOPHTHAL && (!m_wordStarts.empty() || m_ionic) &&
             !HomophthalicPrefixPlaced(*Scope(), firstAtom))) {
          m_placementFailed = true;
          return nullptr;
        }
        const EsterGroupLocants noted = NoteEsterGroupLocants(Scope()->pending, Scope()->resolved);
        m_diacidAnion = true;
        const bool resolved = ResolvePendingAttachments(mol, &f);
        m_diacidAnion = false;
        const unsigned bondsBefore = oxygens[0]->GetExplicitDegree();
        if (resolved) ResolveDicarboxylate(f, oxygens[0], oxygens[1], row->t1, row->t2);
        while (PendingAttachment* r = hydrogens) {
          hydrogens = r->next;
          r->next = Scope()->pending;
          Scope()->pending = r;
        }
        if (!resolved) return nullptr;
        // "triethyl oxalosuccinate": a group word left over after both acid
        // groups goes to the acid group of a prefix (oxalo), as after the
        // one of a monoacid.
        if (oxygens[1]->GetExplicitDegree() == 2 && !EsterifyPrefixAcidGroups(mol, f, *oxygens[1]))
          return nullptr;
        // One unlocated group went to the first acid group: the name says
        // which only where the other gives the same ester.
        if (halfEster && bondsBefore == 1 && oxygens[0]->GetExplicitDegree() == 2 &&
            oxygens[1]->GetFormalCharge() == -1 &&
            EsterGroupUnlocated(noted, *oxygens[0], *acyl[0]) &&
            !HalfEsterSidesAlike(mol, *acyl[0], *oxygens[0], *oxygens[1])) {
          XqSystem::XqGlobalErrorHandler.Warning(
              "One group before the anion of a dicarboxylic acid whose acid groups differ: which "
              "of them carries the ester is not named: give the group its acid group's locant "
              "(4-methyl hydrogen itaconate)\n");
          m_placementFailed = true;
          return nullptr;
        }
        if (!DiesterAnionSidesNamed(mol, *acyl[0], *oxygens[0], *acyl[1], *oxygens[1], noted)) {
          m_placementFailed = true;
          return nullptr;
        }
      }
      break;
    }
    case Word::ALDEHYDE:
      oxo(c1);
      oxo(c2);
      break;
    case Word::AMIDE:
      for (unsigned g = 0; g < 2; ++g) {
        oxo(acyl[g]);
        XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
        AddBond(mol, acyl[g], nitrogen, 1);
        if (g == 0) {
          f.m_nAtom = nitrogen;
        } else {
          f.m_nPrimeAtom = nitrogen;
        }
        if (k[g]) f.SetLocant(Numbered(kN, k[g]), nitrogen);
      }
      break;
    case Word::ONITRILE:
      AddBond(mol, c1, NewAtomWithHydrogens(mol, 7, 3), 3);
      AddBond(mol, c2, NewAtomWithHydrogens(mol, 7, 3), 3);
      break;
    case Word::ANHYDRIDE:
    case Word::IMIDE: {
      // The ring closed between the two acyl carbons.
      oxo(c1);
      oxo(c2);
      const bool imide = ending == Word::IMIDE;
      XqAtomBase* bridge = NewAtomWithHydrogens(mol, imide ? 7 : 8, imide ? 3 : 2);
      AddBond(mol, c1, bridge, 1);
      AddBond(mol, c2, bridge, 1);
      if (imide) {
        f.m_nAtom = bridge;
        bridge->SetIntType(static_cast<int>(kN));
        // An unlocated group of phthalimide goes to the nitrogen
        // (benzylphthalimide).
        if (stem == Word::PHTHAL) f.m_preferredAtom = bridge;
      }
      break;
    }
    case Word::AMIC:
    case Word::MONOAMIDE:
    case Word::ANILIC: {
      // One acid group and one amide: the amide on C4 (succinamic acid,
      // succinanilic acid) or, for the monoamide, on C1.
      const unsigned amideGroup = ending == Word::MONOAMIDE ? 0 : 1;
      for (unsigned g = 0; g < 2; ++g) {
        oxo(acyl[g]);
        if (g == amideGroup) {
          XqAtomBase* nitrogen = amideNitrogen(acyl[g]);
          if (ending == Word::ANILIC) AddPhenyl(f, nitrogen);
        } else {
          acidHydroxy(acyl[g]);
        }
      }
      break;
    }
    case Word::ALDEHYDIC: {
      oxo(c1);
      oxo(c2);
      acidHydroxy(c1);
      break;
    }
    case Word::AMOYL: {
      // succinamoyl: C1 the acyl carbon that attaches, the amide on C4.
      oxo(c1);
      oxo(c2);
      amideNitrogen(c2);
      f.SetSlot(1, c1);
      break;
    }
    case Word::IMIDO: {
      // succinimido: the imide ring, attached by its nitrogen.
      oxo(c1);
      oxo(c2);
      XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
      AddBond(mol, c1, nitrogen, 1);
      AddBond(mol, c2, nitrogen, 1);
      f.m_nAtom = nitrogen;
      nitrogen->SetIntType(static_cast<int>(kN));
      f.SetSlot(1, nitrogen);
      break;
    }
    case Word::ANIL:
    case Word::IMIDIDE:
    case Word::IMIDIUM:
    case Word::HYDRAZIDE: {
      // Rings closed through nitrogen: succinanil (N-phenyl imide), the
      // imide anion and cation, and the cyclic hydrazide C1-N-N-C4.
      oxo(c1);
      oxo(c2);
      XqAtomBase* first = NewAtomWithHydrogens(mol, 7, ending == Word::IMIDIUM ? 4 : 3);
      AddBond(mol, c1, first, 1);
      XqAtomBase* last = first;
      if (ending == Word::HYDRAZIDE) {
        last = NewAtomWithHydrogens(mol, 7, 3);
        AddBond(mol, first, last, 1);
        f.m_nPrimeAtom = last;
        last->SetIntType(static_cast<int>(kN | 1));
      }
      AddBond(mol, c2, last, 1);
      f.m_nAtom = first;
      first->SetIntType(static_cast<int>(kN));
      if (ending == Word::ANIL) AddPhenyl(f, first);
      if (ending == Word::IMIDIDE) {
        first->SetImplicitHCount(0);
        first->SetFormalCharge(-1);
        m_ionic = true;
      } else if (ending == Word::IMIDIUM) {
        first->SetFormalCharge(1);
        m_ionic = true;
      }
      break;
    }
    case Word::OHYDRAZIDE:
      for (unsigned g = 0; g < 2; ++g) {
        oxo(acyl[g]);
        XqAtomBase* inner = NewAtomWithHydrogens(mol, 7, 3);
        AddBond(mol, acyl[g], inner, 1);
        XqAtomBase* terminal = NewAtomWithHydrogens(mol, 7, 3);
        AddBond(mol, inner, terminal, 1);
        if (g == 0) {
          f.m_nAtom = inner;
          f.m_nPrimeAtom = terminal;
        }
        if (k[g]) {
          f.SetLocant(Numbered(kN, k[g]), inner);
          f.SetLocant(Numbered(kN, k[g]) | 1, terminal);
        }
      }
      break;
    case Word::AMIDINE:
    case Word::IMIDAMIDE:
    case Word::AMIDIUM:
      for (unsigned g = 0; g < 2; ++g) {
        const bool amidium = ending == Word::AMIDIUM;
        XqAtomBase* doubly = NewAtomWithHydrogens(mol, amidium ? 8 : 7, amidium ? 2 : 3);
        AddBond(mol, acyl[g], doubly, 2);
        XqAtomBase* amino = NewAtomWithHydrogens(mol, 7, amidium ? 4 : 3);
        AddBond(mol, acyl[g], amino, 1);
        if (amidium) amino->SetFormalCharge(1);
        if (g == 0) {
          f.m_nAtom = amino;
          f.m_nPrimeAtom = amidium ? nullptr : doubly;
        } else if (amidium) {
          f.m_nPrimeAtom = amino;
        }
        if (k[g]) f.SetLocant(Numbered(kN, k[g]), amino);
        if (k[g] && !amidium) f.SetLocant(Numbered(kN, k[g]) | 1, doubly);
      }
      if (ending == Word::AMIDIUM) m_ionic = true;
      break;
    case Word::ONITRILIUM:
      for (unsigned g = 0; g < 2; ++g) {
        XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 4);
        AddBond(mol, acyl[g], nitrogen, 3);
        nitrogen->SetFormalCharge(1);
        if (g == 0) f.m_nAtom = nitrogen;
        else f.m_nPrimeAtom = nitrogen;
        if (k[g]) f.SetLocant(Numbered(kN, k[g]), nitrogen);
      }
      m_ionic = true;
      break;
    case Word::IMIDIC:
    case Word::IMIDATE: {
      XqAtomBase* oxygens[2];
      for (unsigned g = 0; g < 2; ++g) {
        XqAtomBase* imino = NewAtomWithHydrogens(mol, 7, 3);
        AddBond(mol, acyl[g], imino, 2);
        if (g == 0) f.m_nAtom = imino;
        else f.m_nPrimeAtom = imino;
        if (k[g]) f.SetLocant(Numbered(kN, k[g]), imino);
        oxygens[g] = NewAtomWithHydrogens(mol, 8, 2);
        AddBond(mol, acyl[g], oxygens[g], 1);
        if (k[g]) f.SetLocant(Numbered(kOxygenKey, k[g]), oxygens[g]);
      }
      f.m_groupAtom1 = oxygens[0];
      f.m_groupAtom2 = oxygens[1];
      f.SetLocant(kOxygenKey, oxygens[0]);
      f.SetLocant(kOxygenKey | 1, oxygens[1]);
      if (ending == Word::IMIDATE) {
        if (!ResolvePendingAttachments(mol, &f)) return nullptr;
        ResolveDicarboxylate(f, oxygens[0], oxygens[1], 0, 0);
      }
      break;
    }
    case Word::OXIME:
    case Word::HYDRAZONE:
    case Word::SELENOXIME:
    case Word::TELLUROXIME:
    case Word::THIOXIME:
      for (unsigned g = 0; g < 2; ++g) {
        FragmentPtr group = BuildFragment(mol, ending);
        XqAtomBase* nitrogen = group ? FirstAtom(*group) : nullptr;
        if (!nitrogen) return nullptr;
        AddBond(mol, acyl[g], nitrogen, 2);
      }
      break;
    case Word::IMIDOHYDRAZIDE:
    case Word::IMIDOPEROXOIC:
    case Word::IMIDOSELENOIC:
    case Word::IMIDOTELLUROIC:
    case Word::IMIDOTHIOIC:
    case Word::OHYDRAZONIC:
    case Word::OHYDRAZONOPEROXOIC:
    case Word::OHYDRAZONOSELENOIC:
    case Word::OHYDRAZONOTELLUROIC:
    case Word::OHYDRAZONOTHIOIC:
    case Word::OHYDROXAMIC:
    case Word::OHYDROXIMIC:
    case Word::IMIDOPEROXOATE:
    case Word::OHYDRAZONATE:
    case Word::OHYDRAZONOPEROXOATE:
    case Word::OHYDRAZONOSELENOATE:
    case Word::OHYDRAZONOTELLUROATE:
    case Word::OHYDRAZONOTHIOATE:
    case Word::OHYDROXAMATE:
    case Word::OHYDROXIMATE: {
      // The acyl group of the ending on each acyl carbon; the group on C4
      // gives the second attachment atom.
      FragmentPtr second = std::make_unique<Fragment>(0);
      fragment = BuildAcylGroup(std::move(fragment), c1, ending, k[0]);
      second = BuildAcylGroup(std::move(second), c2, ending, 0);
      if (!fragment || !second) return nullptr;
      Fragment& built = *fragment;
      built.m_nPrimeAtom = second->m_nAtom;
      if (k[1] && second->m_nAtom) built.SetLocant(Numbered(kN, k[1]), second->m_nAtom);
      if (!built.m_groupAtom2) built.m_groupAtom2 = second->m_groupAtom1;
      XqAtomBase* anions[2] = {FindChargedAcidAtom(c1), FindChargedAcidAtom(c2)};
      if (anions[0] && anions[1]) {
        // Ester or salt: the acid form first, then the waiting substituents
        // or the anions.
        for (XqAtomBase* a : anions) {
          a->SetFormalCharge(0);
          a->SetImplicitHCount(1);
        }
        m_diacidAnion = true;
        const bool resolved = ResolvePendingAttachments(mol, &built);
        m_diacidAnion = false;
        if (!resolved) return nullptr;
        ResolveDicarboxylate(built, anions[0], anions[1], 0, 0);
      }
      return fragment;
    }
    default:
      if (!IsHalideClassWord(ending)) return nullptr;
      // succinyl dichloride: =O and the halide group on both acyl carbons;
      // succinimidoyl and succinohydrazonoyl dichloride: =NH or =N-NH2, whose
      // terminal nitrogens answer N1 and N1'.
      for (unsigned g = 0; g < 2; ++g) {
        if (acylEnding == Word::IMIDOYL || acylEnding == Word::HYDRAZONOYL ||
            acylEnding == Word::OHYDRAZONOYL) {
          XqAtomBase* imino = NewAtomWithHydrogens(mol, 7, 3);
          AddBond(mol, acyl[g], imino, 2);
          XqAtomBase* terminal = imino;
          if (acylEnding != Word::IMIDOYL) {
            terminal = NewAtomWithHydrogens(mol, 7, 2);
            mol.NewBond(imino, terminal, 1);
            imino->SetImplicitHCount(0);
          }
          terminal->SetIntType(static_cast<int>(kN | g));
          (g == 0 ? f.m_nAtom : f.m_nPrimeAtom) = terminal;
          if (k[0]) f.SetLocant(Numbered(kN, k[0]) | g, terminal);
        } else {
          oxo(acyl[g]);
        }
        AddBond(mol, acyl[g], BuildSubstituent(mol, ending), 1);
      }
      break;
  }
  return fragment;
}

// The N-phenyl of anils and anilic acids: its positions are the primed
// locants 1' to 6', and o, m, p name its ring positions unless the stem has
// them already.
void NameParser::AddPhenyl(Fragment& f, XqAtomBase* nitrogen) {
  XqMolBase& mol = *m_mol;
  FragmentPtr ring = BuildBenzeneRing(mol, 0);
  if (!ring || !FirstAtom(*ring)) return;
  AddBond(mol, nitrogen, FirstAtom(*ring), 1);
  for (unsigned i = 1; i <= 6; ++i) {
    if (XqAtomBase* atom = ring->Slot(i)) {
      atom->SetIntType(static_cast<int>(NumericLocant(i, 0, 1)));
    }
  }
  const LocantCode omp[3] = {0x0b000000, 0x0c000000, 0x0d000000};
  for (unsigned i = 0; i < 3; ++i)
    if (!f.GetAtom(omp[i])) f.SetLocant(omp[i], ring->Slot(i + 2));
  f.TakePrimedAtomsFrom(*ring);
}

// Esters and salts of a dicarboxylic acid: the acid oxygens take the
// substituents named first (diethyl succinate), the rest become anions.
void NameParser::ResolveDicarboxylate(Fragment& f, XqAtomBase* a, XqAtomBase* b, unsigned t1,
                                      unsigned t2) {
  auto makeAnion = [&](XqAtomBase* oxygen, unsigned position) {
    oxygen->SetImplicitHCount(0);
    oxygen->SetFormalCharge(-1);
    if (position) f.SetSlot(position, oxygen);
  };
  if (a->GetImplicitHCount() > 0 && !AttachWaitingSubstituent(*m_mol, &f, a, 0)) {
    makeAnion(a, t1);
    makeAnion(b, t2);
    return;
  }
  if (b->GetImplicitHCount() == 0 || AttachWaitingSubstituent(*m_mol, &f, b, 0)) return;
  makeAnion(b, t2);
}

// A dicarboxylic stem with its ending, read by the parse loop.
NameParser::Step NameParser::OnDicarboxylicStem(TokenCode stem) {
  m_lexer.NextToken();
  TokenCode e = m_lexer.PeekToken();
  // azelanitrile: the final a of the stem stands for the o of -onitrile.
  if (stem == Word::AZELA && e == Word::NITRILE) e = Word::ONITRILE;
  const bool parentState =
      (m_state == ParseState::Start || m_state == ParseState::Material) && InOutermostScope();
  XqMolBase& mol = *m_mol;
  TokenCode ending = e;
  TokenCode acylEnding = 0;
  if (e == Word::ATE || IsStemAnionEnding(e)) {
    // The anion endings (disodium succinate, dimethyl phthalimidate), the
    // anion words of the stem's salts.
    if (!InOutermostScope()) return SyntaxError();
    if (m_state == ParseState::Multiplier) {
      for (unsigned i = 0; i < Scope()->multiplier; ++i)
        if (!BuildDicarboxylicAcid(stem, e)) return SyntaxError();
      Scope()->multiplier = 1;
      m_lexer.NextToken();
      return Complete();
    }
    if (m_state != ParseState::Start && m_state != ParseState::Material &&
        m_state != ParseState::Complete) {
      return SyntaxError();
    }
    const unsigned begin = mol.GetAtomIndexLimit();
    // "methyl chloro oxalate" means the half ester acid chloride, which the
    // anion word does not name; the O-chloro ester is not meant. The waiting
    // halogen is asked about first, as the acid oxygen refuses it too.
    const bool halogenWaits =
        !m_wordStarts.empty() && WaitingBareHalogen(*Scope(), m_wordStarts.back());
    if (!halogenWaits) {
      if (!AdoptFragment(BuildDicarboxylicAcid(stem, e))) return Step::Fail;
      m_diacidEsterLocants = true;
      const bool placed = ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1);
      m_diacidEsterLocants = false;
      if (!placed) return Step::Fail;
    }
    if (halogenWaits || HalogenOnAcidOxygen(mol, begin)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "A halogen written as a word before the anion of a dicarboxylic acid names a half "
          "ester acid halide (\"methyl chloro oxalate\"), which is not read: name the ester "
          "(methyl 2-chloro-2-oxoacetate)\n");
      return Step::Fail;
    }
    m_notes.halfEster.diacidAnionWord = true;
    m_lexer.NextToken();
    return Complete();
  }
  switch (e) {
    case Word::ALDEHYDE: {
      // succinaldehyde, succinaldehyde dioxime: an oxime-type class word
      // after the blank reads as after glyoxal, its count naming both
      // aldehyde groups and one word without a count one of them
      // (succinaldehyde oxime is the monoxime).
      if (!parentState) return SyntaxError();
      m_lexer.NextToken();
      const unsigned begin = mol.GetAtomIndexLimit();
      if (!AdoptFragment(BuildDicarboxylicAcid(stem, ending, acylEnding))) return Step::Fail;
      bool taken = false;
      if (!TakeCarbonylClassWords(begin, false, taken)) return Step::Fail;
      if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      return Complete();
    }
    case Word::AMIDE:
    case Word::IMIDE:
    case Word::ONITRILE:
    case Word::AMIDINE:
    case Word::ANIL:
    case Word::IMIDAMIDE:
    case Word::IMIDIDE:
    case Word::IMIDIUM:
    case Word::OHYDRAZIDE:
    case Word::IMIDOHYDRAZIDE:
    case Word::AMIDIUM:
    case Word::ONITRILIUM:
      if (!parentState) return SyntaxError();
      m_lexer.NextToken();
      break;
    case Word::ALDEHYDIC:
    case Word::AMIC:
    case Word::ANILIC:
    case Word::IMIDIC:
    case Word::IMIDOPEROXOIC:
    case Word::IMIDOSELENOIC:
    case Word::IMIDOTELLUROIC:
    case Word::IMIDOTHIOIC:
    case Word::OHYDRAZONIC:
    case Word::OHYDRAZONOPEROXOIC:
    case Word::OHYDRAZONOSELENOIC:
    case Word::OHYDRAZONOTELLUROIC:
    case Word::OHYDRAZONOTHIOIC:
    case Word::OHYDROXAMIC:
    case Word::OHYDROXIMIC:
      // succinamic acid: the adjective with its acid word.
      if (!parentState) return SyntaxError();
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator) || !m_lexer.Expect(Word::ACID)) return Step::Fail;
      break;
    case Word::AMOYL:
    case Word::IMIDO: {
      // succinimido, succinamoyl: the stem as a substituent.
      m_lexer.NextToken();
      NameScope& scope = *Scope();
      const bool fromQueue = FromQueue();
      if (scope.multiplier == 1) {
        if (!AdoptFragment(BuildDicarboxylicAcid(stem, e))) return Step::Fail;
        XqAtomBase* first = FirstAtom(*m_fragment);
        if (!ResolvePendingAttachments(mol, m_fragment.get())) return Step::Fail;
        AddPendingAttachment(first, fromQueue, 1, 0);
      } else {
        for (unsigned i = 0; i < scope.multiplier; ++i) {
          FragmentPtr group = BuildDicarboxylicAcid(stem, e);
          if (!group) return SyntaxError();
          AddPendingAttachment(FirstAtom(*group), fromQueue, 1, 0);
        }
        scope.multiplier = 1;
        DestroyCurrentFragment();
      }
      m_state = ParseState::Material;
      return Step::Continue;
    }
    case Word::OYL:
    case Word::YL:
    case Word::IMIDOYL:
    case Word::HYDRAZONOYL:
    case Word::OHYDRAZONOYL: {
      // succinyl dichloride, succinimidoyl dichloride
      if (!parentState) return SyntaxError();
      if (e != Word::OYL && e != Word::YL) acylEnding = e;
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator)) return Step::Fail;
      if (m_lexer.PeekToken() == Word::DI) m_lexer.NextToken();
      ending = m_lexer.PeekToken();
      if (!IsHalideClassWord(ending)) return SyntaxError();
      if (AlkylWordBeforeDiacylHalide()) return Step::Fail;
      m_lexer.NextToken();
      break;
    }
    case Word::IC: {
      if (!parentState) return SyntaxError();
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator)) return Step::Fail;
      auto isClassWord = [](TokenCode t) {
        return t == Word::AMIDE || t == Word::MONOAMIDE || t == Word::ALDEHYDE ||
               t == Word::ANHYDRIDE || t == Word::HYDRAZIDE;
      };
      // The class word at the cursor, consumed: "diamide" and "dihydrazide"
      // name the group on both acid groups, the diamide and the two open
      // hydrazides (adipic acid dihydrazide) where "hydrazide" alone closes
      // the ring; 0, with the cursor kept, for any other word.
      auto takeClassWord = [&]() -> TokenCode {
        const char* at = m_lexer.GetPosition();
        TokenCode word = m_lexer.NextToken();
        if (word == Word::DIAMIDE) return Word::AMIDE;
        if (word == Word::DI) {
          const TokenCode group = m_lexer.NextToken();
          if (group == Word::AMIDE) return Word::AMIDE;
          if (group == Word::HYDRAZIDE) return Word::OHYDRAZIDE;
        } else if (isClassWord(word)) {
          return word;
        }
        m_lexer.SetPosition(at);
        return 0;
      };
      if (const TokenCode word = takeClassWord()) {
        ending = word;
      } else if (m_lexer.NextToken() == Word::ACID) {
        ending = Word::ACID;
        const char* afterAcid = m_lexer.GetPosition();
        TokenCode word = 0;
        if (m_lexer.NextToken() == Token::WordSeparator) word = takeClassWord();
        if (word) {
          ending = word;
        } else {
          m_lexer.SetPosition(afterAcid);
        }
      } else {
        return SyntaxError();
      }
      break;
    }
    default:
      // camphor, 3-bromocamphor: the bare stem is the ketone itself.
      if (stem != Word::CAMPHOR || !parentState) return SyntaxError();
      if (!AdoptBuiltFragment(Word::CAMPHOR)) return Step::Fail;
      if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
      return Complete();
  }
  if (!AdoptFragment(BuildDicarboxylicAcid(stem, ending, acylEnding))) return Step::Fail;
  if (!AcylGroupPrefixesPlaced(*m_fragment, *Scope())) return Step::Fail;
  if (ending == Word::AMIDE && !RingDiamideAlkylsNamed(*m_fragment, *Scope())) return Step::Fail;
  // The acid, its nitrile and its acyl halide: their groups go to the chain
  // (an amide's alkyl goes to its nitrogen, "methyl glutaramide").
  const bool chainTakesGroups = ending == Word::ACID || ending == Word::ONITRILE ||
                                (acylEnding == 0 && IsHalideClassWord(ending));
  if (chainTakesGroups && !ChainAcidPrefixPlaced(*m_fragment, *Scope(), 0, true)) return Step::Fail;
  if (chainTakesGroups && stem == Word::HOMOPHTHAL && !HomophthalicPrefixPlaced(*Scope(), 0))
    return Step::Fail;
  const bool cyclic = ending == Word::ANHYDRIDE || ending == Word::IMIDE || ending == Word::ANIL ||
                      ending == Word::HYDRAZIDE || ending == Word::IMIDIDE ||
                      ending == Word::IMIDIUM;
  if (cyclic && !CyclicDiacidRingPrefixesPlaced(*m_fragment, *Scope())) return Step::Fail;
  if (stem == Word::SUCCIN && ending == Word::IMIDE &&
      !PlaceSuccinimideNitrogenGroup(*m_fragment, *Scope())) {
    return Step::Fail;
  }
  if (ending == Word::IMIDE && !CyclicImidePrefixesPlaced(*m_fragment, *Scope())) return Step::Fail;
  if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  if ((e == Word::IC && ending == Word::ACID) && m_lexer.ScanFor(Word::ESTER)) {
    PushScope(Word::ESTER, true);
    return Step::Continue;
  }
  return Complete();
}

// The counted ions of a salt after a complete compound: dihydrochloride,
// hemisulfate, disodium salt, sesquihydrate.
bool NameParser::ParseSaltMultiplier(unsigned count, bool doubled) {
  XqMolBase& mol = *m_mol;
  const TokenCode a = m_lexer.PeekToken();
  if (a == Word::HYDRATE && HydrateAlreadyNamed(m_lexer.GetText(), m_lexer.GetPosition()))
    return false;
  auto doubleCompound = [&]() {
    // One part per two molecules: the compound is written twice.
    if (doubled) AppendCompoundCopy(mol, m_notes.stereo);
  };
  // A count that the oxidation number written on a non-metal gives
  // (phosphorus(V) pentachloride) bonds its anions to it as without one.
  if (!doubled && StockBinaryCount(a, count) < 0) return false;
  // Anions after a central atom bond to it (sulfur dichloride, dibutyltin
  // dichloride); the other ions are counted pieces of a salt.
  const bool toCentre =
      !doubled &&
      (IsAnionWord(a, false) || a == Word::HYDROXIDE || IsMonoacidStem(a) || IsDiacidStem(a)) &&
      TakesAnionBond(true);
  unsigned begin = mol.GetAtomIndexLimit();
  if (a == Word::METHIODIDE) {
    // A methiodide is the base quaternized by methyl iodide; counted, the
    // name does not say which nitrogens take the methyls (and methyl iodide
    // beside the base is no reading of it).
    XqSystem::XqGlobalErrorHandler.Warning(
        "A counted methiodide: which nitrogens take its methyls is not named; write the "
        "quaternary cation and its iodide\n");
    return false;
  }
  if (IsAnionWord(a, true) || ParentClass(a) == ParentKind::Metal) {
    // "pyridine-2,6-dicarboxylic acid dichloride": the acid halide.
    if (!doubled && HalideWordAfterAcid(m_lexer, a)) m_notes.ions.halideAfterAcidWord = true;
    m_lexer.NextToken();
    doubleCompound();
    begin = mol.GetAtomIndexLimit();
    if (toCentre) {
      if (!BondAnionsToCentre(a, count)) return m_lexer.ReportSyntaxError();
    } else if (MeansTrihalide(a, count)) {
      BuildTrihalide(a);
    } else {
      // The isocyanide of a salt is the cyanide ion, as one word after a
      // metal is ("mercury diisocyanide"): no neutral HNC beside the compound.
      const TokenCode ion = a == Word::ISOCYANIDE ? TokenCode{Word::CYANIDE} : a;
      // "ethylamine dihydrochloride": each counted hydrogen halide needs a
      // basic nitrogen of the base (HydrohalidesHaveBases).
      if (!doubled &&
          (a == Word::HYDROCHLORIDE || a == Word::HYDROBROMIDE || a == Word::HYDROIODIDE)) {
        m_notes.hydrohalide.count = count;
      }
      for (unsigned i = 0; i < count; ++i)
        if (!BuildIon(mol, ion, true)) return m_lexer.ReportSyntaxError();
    }
  } else if (IsMonoacidStem(a) || IsDiacidStem(a)) {
    m_lexer.NextToken();
    const TokenCode c = m_lexer.PeekToken();
    if (c != Word::ATE && c != Word::OATE) return m_lexer.ReportSyntaxError();
    if (IsDiacidStem(a) && c != Word::ATE) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    doubleCompound();
    begin = mol.GetAtomIndexLimit();
    for (unsigned i = 0; i < count; ++i) {
      const unsigned acid = mol.GetAtomIndexLimit();
      if (IsDiacidStem(a)) {
        BuildDicarboxylicAcid(a, c);
      } else {
        BuildTrivialAcid(a, c);
      }
      if (toCentre && !BondAnionToCentre(acid)) return m_lexer.ReportSyntaxError();
    }
  } else if (a == Word::AMMONIUM && !doubled) {
    // "succinic acid diammonium salt": the counted cations of the acid's
    // salt, as counted metals are.
    m_lexer.NextToken();
    if (m_lexer.PeekToken() != Word::SALT) return m_lexer.ReportSyntaxError();
    for (unsigned i = 0; i < count; ++i)
      if (!BuildIon(mol, a, true)) return m_lexer.ReportSyntaxError();
    m_notes.ions.metalSalt = true;
    m_ionic = true;
  } else {
    return m_lexer.ReportSyntaxError();
  }
  if (!toCentre) NoteCountedAtoms(begin);
  if (m_lexer.PeekToken() == Word::SALT) m_lexer.NextToken();
  return true;
}

}  // namespace XqIUPAC
