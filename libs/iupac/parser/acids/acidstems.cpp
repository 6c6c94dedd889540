// Trivially named acids and their derivatives: a retained stem (acet,
// benz, croton ...) with its ending (acetic acid, acetate, acetyl chloride,
// acetamide). The stem's skeleton comes from its acid written as SMILES; the
// acyl group is then built on the acyl carbon.
#include <algorithm>
#include <memory>
#include <vector>

#include "acids/acidskeleton.h"
#include "acids/aminohippuric.h"
#include "acids/sidechaingreek.h"
#include "loop/wordsets.h"
#include "prefixes/acylgroupplaces.h"
#include "prefixes/anilidegroups.h"
#include "prefixes/chainacidprefix.h"
#include "prefixes/heteroacetamido.h"
#include "prefixes/heteroringacidplaces.h"
#include "prefixes/loneunlocatedprefix.h"
#include "prefixes/phenonechaincopies.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

struct AcidStemRow {
  TokenCode stem;
  const char* acid;
  unsigned acylLocant;
  unsigned stereoCount;
  struct {
    unsigned locant;  // the bond from this locant to the next
    bool cis;
  } stereo[2];
  unsigned sharedFrom;  // the atom of this locant also holds the next
  unsigned sharedTo;
};

constexpr AcidStemRow kAcidStems[] = {
#include "acidstems_generated.inc"
};

// Acid and anion endings that bring no nitrogen of their own. The acyl
// halide and pseudohalide words ("carbamic chloride") bring none with a
// hydrogen, so the stem's NH is still the one the N locant names.
bool IsEndingWithoutNitrogen(TokenCode c) {
  switch (c) {
    case Word::ACID:
    case Word::IC:
    case Word::OIC:
    case Word::ATE:
    case Word::OATE:
    case Word::O_ACID:
    case Word::S_ACID:
    case Word::SE_ACID:
    case Word::TE_ACID:
    case Word::ODITHIOATE:
    case Word::ODITHIOIC:
    case Word::ODISELENOATE:
    case Word::ODISELENOIC:
    case Word::ODITELLUROATE:
    case Word::ODITELLUROIC:
    case Word::OTHIOATE:
    case Word::OTHIOIC:
    case Word::OSELENOATE:
    case Word::OSELENOIC:
    case Word::OTELLUROATE:
    case Word::OTELLUROIC:
    case Word::OPEROXOATE:
    case Word::OPEROXOIC:
    case Word::PEROXOIC: return true;
    default: return IsHalideClassWord(c);
  }
}

// A benzene ring through start in the Kekule form of a stem's skeleton:
// ring[0] is start, ring[1] to ring[5] the carbons around it, three of the
// six bonds double. False for none.
bool FindBenzeneRing(XqAtomBase* start, XqAtomBase* ring[6]) {
  ring[0] = start;
  auto extend = [&](auto& self, unsigned depth, unsigned doubles) -> bool {
    XqAtomBase* last = ring[depth - 1];
    for (XqBondBase& bond : XqChem::XqBondsOf(*last)) {
      XqAtomBase* nbr = bond.GetNbr(last);
      if (nbr->GetAtomicNum() != 6 || bond.GetOrder() > 2) continue;
      const unsigned d = doubles + (bond.GetOrder() == 2 ? 1 : 0);
      if (depth == 6) {
        if (nbr == start && d == 3) return true;
        continue;
      }
      bool used = false;
      for (unsigned i = 0; i < depth; ++i) used = used || ring[i] == nbr;
      if (used) continue;
      ring[depth] = nbr;
      if (self(self, depth + 1, d)) return true;
    }
    return false;
  };
  return extend(extend, 1, 0);
}

bool HasThreeCarbonDoubleBonds(XqMolBase& mol) {
  unsigned doubles = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    if (bond.GetOrder() == 2 && bond.GetBeginAtom()->GetAtomicNum() == 6 &&
        bond.GetEndAtom()->GetAtomicNum() == 6 && ++doubles == 3)
      return true;
  }
  return false;
}

// o-, m- and p- of a stem's benzene ring (p-nitrobenzoic acid,
// p-hydroxycinnamic acid): positions from the ring carbon nearest the acyl
// carbon. A ring that carries other groups (salicylic acid) takes p- only:
// its o- and m- are two places each, and o- there is read as the oxygen
// locant (o-acetylsalicylic acid).
void SetBenzeneRingLetters(Fragment& fragment, XqAtomBase* acyl, unsigned firstNew) {
  const LocantCode ortho = MakeLocant(LocantFamily::Ortho);
  const LocantCode meta = MakeLocant(LocantFamily::Meta);
  const LocantCode para = MakeLocant(LocantFamily::Para);
  if (!acyl || fragment.HasLocant(ortho) || fragment.HasLocant(para)) return;
  // A benzene ring has three C=C bonds: most stems have fewer, and no ring.
  if (!HasThreeCarbonDoubleBonds(*acyl->GetParent())) return;
  // The nearest ring carbon of the stem's atoms: a walk out from the acyl
  // carbon.
  std::vector<XqAtomBase*> seen{acyl};
  XqAtomBase* ring[6] = {};
  bool found = false;
  for (std::size_t i = 0; i < seen.size() && !found; ++i) {
    if (seen[i]->GetAtomicNum() == 6 && FindBenzeneRing(seen[i], ring)) {
      found = true;
      break;
    }
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*seen[i])) {
      bool known = nbr.GetIndex() < firstNew;
      for (XqAtomBase* a : seen) known = known || a == &nbr;
      if (!known) seen.push_back(&nbr);
    }
  }
  if (!found || ring[3]->GetImplicitHCount() == 0) return;
  fragment.SetLocant(para, ring[3]);
  for (unsigned i : {1u, 2u, 4u, 5u})
    if (ring[i]->GetImplicitHCount() == 0) return;
  fragment.SetLocant(ortho, ring[1]);
  fragment.SetLocant(meta, ring[2]);
}

// The benzene ring of a stem that its numbering leaves out (the second
// phenyl of benzilic acid): its carbons take the primed locants 1' to 6'
// from the one bonded outside the ring, as an anil's N-phenyl does
// ("4,4'-dichlorobenzilic acid").
void NumberUnnumberedBenzeneRing(Fragment& fragment, XqMolBase& mol, unsigned firstNew) {
  if (fragment.PrimedCount() != 0) return;
  auto numbered = [&fragment](const XqAtomBase* atom) {
    return std::find(fragment.m_atoms.begin(), fragment.m_atoms.end(), atom) !=
           fragment.m_atoms.end();
  };
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() < firstNew || atom.GetAtomicNum() != 6 || atom.GetExplicitDegree() != 3 ||
        numbered(&atom)) {
      continue;
    }
    XqAtomBase* ring[6] = {};
    if (!FindBenzeneRing(&atom, ring)) continue;
    bool open = true;
    for (unsigned i = 1; i < 6; ++i)
      open = open && !numbered(ring[i]) && ring[i]->GetImplicitHCount() == 1;
    if (!open) continue;
    Fragment primed(6);
    for (unsigned i = 0; i < 6; ++i) {
      ring[i]->SetIntType(static_cast<int>(NumericLocant(i + 1, 0, 1)));
      primed.SetSlot(i + 1, ring[i]);
    }
    fragment.TakePrimedAtomsFrom(primed);
    return;
  }
}

// An unlocated plain alkyl group waiting for the stem. On cinnamic acid and
// cinnamaldehyde both the alpha carbon and the ring's 4-position carry one in
// common compounds (alpha- and 4-methylcinnamaldehyde; hexylcinnamaldehyde
// is the alpha compound), so no one place is named.
bool UnlocatedAlkylWaits(const PendingAttachment* pending) {
  for (const PendingAttachment* r = pending; r; r = r->next) {
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (r->atom && r->kind == 1 && unlocated && IsAcyclicAlkylGroup(r->atom)) return true;
  }
  return false;
}

bool IsAnionEnding(TokenCode c);

// Whether a waiting group carries a Greek-letter locant (alpha-chloro) that
// names no carbon of the built stem: one beyond its chain (gamma-chloroacetate)
// or on a stem whose ending numbers none.
bool GreekLocantMissing(const NameScope& scope, const Fragment& fragment) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next) {
      const std::uint32_t family = LocantFamilyOf(r->locant);
      if (!IsRoleKey(r->locant) && family >= LocantFamily::Alpha &&
          family <= LocantFamily::Epsilon && !fragment.HasLocant(r->locant)) {
        return true;
      }
    }
  return false;
}

// "-amine" names an amine. After an acid stem that names no alkyl group
// it would build the acid's amide (benzamine, gallamine as benzamide,
// gallamide), another compound than written: the amide's ending is "-amide".
void ReportAmineAfterAcidStem() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "\"-amine\" after a trivial acid stem (benzamine) names no compound: the acid's amide "
      "ends in \"-amide\" (benzamide)\n");
}

bool ReportMissingGreekLocant() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "A Greek-letter locant names no carbon of the acid's chain\n");
  return false;
}

const AcidStemRow* FindStem(TokenCode stem) {
  for (const AcidStemRow& row : kAcidStems)
    if (row.stem == stem) return &row;
  return nullptr;
}

}  // namespace

unsigned TrivialAcidChainEnd(TokenCode stem) {
  // Acetic acid numbers its methyl 1 as well; its one carbon is the end.
  const AcidStemRow* row = FindStem(stem);
  if (!row || stem == Word::ACET || row->acylLocant != 1) return 0;
  XqChem::XqGraphMol acid;
  if (!XqChem::XqReadSmilesInto(*acid, row->acid, false, false)) return 0;
  // A ring stem has no chain end.
  if (acid->CountBonds() + 1 != acid->CountAtoms()) return 0;
  const XqAtomBase* last = nullptr;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(*acid))
    if (atom.GetMapIndex() != 0 && (!last || atom.GetMapIndex() > last->GetMapIndex()))
      last = &atom;
  // The chain's last locant must be a carbon (not the NH2 of allophanic acid).
  return last && last->GetAtomicNum() == 6 ? last->GetMapIndex() : 0;
}

bool TrivialAcidHoldsRing(TokenCode stem) {
  const AcidStemRow* row = FindStem(stem);
  if (!row) return false;
  XqChem::XqGraphMol acid;
  if (!XqChem::XqReadSmilesInto(*acid, row->acid, false, false)) return false;
  return acid->CountBonds() + 1 != acid->CountAtoms();
}

FragmentPtr NameParser::BuildTrivialAcid(TokenCode stem, TokenCode suffix, XqAtomBase** acylOut,
                                         TokenCode modifier) {
  const AcidStemRow* row = FindStem(stem);
  if (!row) return nullptr;
  AcidSkeleton skeleton;
  const unsigned firstNew = m_mol->CountAtoms();
  if (!AppendAcidSkeleton(*m_mol, row->acid, row->acylLocant, 0, 1, skeleton)) return nullptr;
  XqAtomBase* acyl = skeleton.acyl[0];
  FragmentPtr fragment = std::move(skeleton.fragment);
  // Chain stems, numbered from the acyl carbon, also take the Greek-letter
  // locants (beta-hydroxybutyric acid); ring stems do not.
  const bool greek = stem == Word::ACET || fragment->Slot(1) == acyl;
  fragment->GrowSlots(row->sharedTo > row->acylLocant ? row->sharedTo : row->acylLocant);
  if (row->sharedFrom != 0) fragment->SetSlot(row->sharedTo, fragment->Slot(row->sharedFrom));
  if (stem == Word::ACET) {
    // Acetyl names number the acyl carbon 1 and the methyl 2; the acid
    // gives locant 1 to the methyl as well, where unnumbered prefixes go.
    XqAtomBase* methyl = fragment->Slot(1);
    fragment->SetSlot(2, methyl);
    fragment->SetSlot(1, acyl);
    // So does acetaldehyde (chloroacetaldehyde, its oxime, acetaldoxime):
    // the aldehyde carbon keeps its one hydrogen.
    if (suffix == Word::IC || suffix == Word::ACID || suffix == Word::OIC ||
        suffix == Word::ALDEHYDE || suffix == Word::ALDOXIME || IsOximeClassWord(suffix)) {
      fragment->SetSlot(1, methyl);
      fragment->m_preferredAtom = methyl;
    }
  } else if (!fragment->Slot(row->acylLocant)) {
    fragment->SetSlot(row->acylLocant, acyl);
  }
  fragment->m_searchCount = fragment->SlotCount();
  for (unsigned i = 0; i < row->stereoCount; ++i)
    SetCisTransDoubleBond(row->stereo[i].locant, *fragment, row->stereo[i].cis);
  if (row->stereoCount != 0) m_notes.stereo.stemBondSet = true;
  if (acylOut) *acylOut = acyl;
  SetBenzeneRingLetters(*fragment, acyl, firstNew);
  NumberUnnumberedBenzeneRing(*fragment, *m_mol, firstNew);
  if (!greek) SetSideChainGreekLocants(*fragment, *acyl, firstNew);
  // The one NH of a stem (carbamic, oxamic, anthranilic acid) is the N of
  // "N-methylcarbamic acid" and "ethyl N-methylcarbamate", whose ending
  // brings no nitrogen of its own; it is known before the ending takes the
  // waiting prefixes.
  if (IsEndingWithoutNitrogen(suffix)) {
    XqAtomBase* stemNitrogen = nullptr;
    unsigned nitrogens = 0;
    for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
      if (atom.GetIndex() >= firstNew && atom.GetAtomicNum() == 7 &&
          atom.GetImplicitHCount() != 0) {
        stemNitrogen = &atom;
        ++nitrogens;
      }
    if (nitrogens == 1 && !fragment->m_nAtom) {
      stemNitrogen->SetIntType(static_cast<int>(MakeLocant(LocantFamily::N)));
      fragment->m_nAtom = stemNitrogen;
      fragment->SetLocant(MakeLocant(LocantFamily::N, 1), stemNitrogen);
    }
  }
  // Likewise the one OH of a stem besides its acid group (salicylic,
  // vanillic, lactic acid) is the O of "O-acetylsalicylic acid" and
  // "methyl O-methylsalicylate": the acid ending keeps the key off its own
  // oxygen then. A chalcogen replacement names the acid's O and S.
  if (modifier == 0) {
    XqAtomBase* stemHydroxy = nullptr;
    unsigned hydroxys = 0;
    for (XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
      if (atom.GetIndex() >= firstNew && atom.GetAtomicNum() == 8 &&
          atom.GetImplicitHCount() == 1 && atom.GetExplicitDegree() == 1) {
        stemHydroxy = &atom;
        ++hydroxys;
      }
    if (hydroxys == 1) fragment->SetLocant(kOxygenKey, stemHydroxy);
  }
  if (stem == Word::HIPPUR) QueueAminohippuricPosition(*Scope());
  if (modifier == 0 && IsFattyAlkylForm(stem, suffix, *fragment, acyl)) {
    return BuildFattyAlkyl(std::move(fragment), acyl, suffix);
  }
  if (suffix == Word::AMINE) {
    ReportAmineAfterAcidStem();
    m_placementFailed = true;
    return nullptr;
  }
  // The anions (ethyl alpha-chloroacetate) number the chain as the acid
  // does; they take the waiting prefixes while built, so the Greek letters
  // come first.
  if (IsAnionEnding(suffix)) {
    if (greek && (suffix == Word::ATE || suffix == Word::OATE)) {
      AssignGreekLocants(*fragment, false);
    }
    if (GreekLocantMissing(*Scope(), *fragment)) {
      ReportMissingGreekLocant();
      m_placementFailed = true;
      return nullptr;
    }
    // The group word before the ending is the ester's group ("methyl
    // chloropropionate"), not the acid's prefix; after a cation ("sodium
    // hydroxybutyrate") the anion's word holds the acid's prefixes only.
    // In a word of its own the first group may be the ester's where it is a
    // carbon group ("pivaloyloxymethylbutyrate"), never where it is not
    // ("chloropropionate"). The link of multiplied acids has a rule of its
    // own ("diethyl thiodipropionate").
    const unsigned firstAtom = m_wordStarts.empty() ? 0 : m_wordStarts.back();
    const PendingAttachment* lone = LoneUnlocatedPrefix(*Scope(), firstAtom);
    const bool esterGroupMayLead =
        m_wordStarts.empty() && !m_ionic && lone && lone->atom->GetAtomicNum() == 6;
    if (!m_link.join && !esterGroupMayLead &&
        !ChainAcidPrefixPlaced(*fragment, *Scope(), firstAtom, false, acyl)) {
      m_placementFailed = true;
      return nullptr;
    }
  }
  // The phenones number their chain alpha, beta ... from the C=O as the
  // acid does (alpha-bromoacetophenone, gamma-chlorobutyrophenone); the
  // phenyl built next may take the waiting prefixes at once. So do the
  // amides, nitriles and aldehydes (alpha-chloropropionamide,
  // alpha-bromobutyronitrile), numbered before their ending's atoms come.
  // (Beside Greek letters a plain number names an anilide's ring, as a
  // phenone's: "2-methyl-alpha-propylaminopropionanilide" is prilocaine.)
  if (greek && (suffix == Word::OPHENONE || suffix == Word::AMIDE || suffix == Word::ONITRILE ||
                suffix == Word::ALDEHYDE)) {
    AssignGreekLocants(*fragment, false);
  }
  if (suffix == Word::OPHENONE && greek && !NumberPhenoneRingByGreek(*fragment)) return nullptr;
  return BuildAcylGroup(std::move(fragment), acyl, suffix, row->acylLocant, modifier, greek);
}

namespace {

// The oxygen double-bonded to a carbonyl carbon; null for none.
XqAtomBase* KetoneOxygen(XqAtomBase& carbon) {
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(carbon))
    if (bond.GetOrder() == 2 && bond.GetNbr(&carbon)->GetAtomicNum() == 8)
      return bond.GetNbr(&carbon);
  return nullptr;
}

// A nitrogen with hydrogens among the atoms from firstNew on, other than
// the amide's own: the stem's NH (anthranilamide, isonipecotamide).
bool HasOtherNitrogenWithHydrogen(XqMolBase& mol, unsigned firstNew, const XqAtomBase* amide) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetIndex() >= firstNew && &atom != amide && atom.GetAtomicNum() == 7 &&
        atom.GetImplicitHCount() != 0)
      return true;
  return false;
}

// Endings that make the acid a parent on their own (acetamide, acetonitrile).
bool IsAmideTypeEnding(TokenCode c) {
  switch (c) {
    case Word::ALDOXIME: case Word::AMIDE: case Word::AMIDINE: case Word::AMIDOXIME:
    case Word::AMINE: case Word::ANILIDE: case Word::HYDRAZIDE: case Word::IMIDAMIDE:
    case Word::IMIDOHYDRAZIDE: case Word::OANILIDE: case Word::OHYDRAZIDE:
    case Word::OHYDRAZONAMIDE: case Word::OHYDROXIMAMIDE: case Word::ONITRILE:
    case Word::ONITRILE_OXIDE: case Word::OPHENONE: case Word::OSELENOHYDRAZIDE:
    case Word::OTELLUROHYDRAZIDE: case Word::OTHIOHYDRAZIDE: case Word::SELENOHYDRAZIDE:
    case Word::TELLUROHYDRAZIDE: case Word::THIOHYDRAZIDE: case Word::AMIDIUM:
    case Word::ONITRILIUM:
      return true;
    default:
      return false;
  }
}

// Endings that make the acid a substituent (acetamido, acetoxy).
bool IsSubstituentEnding(TokenCode c) {
  return c == Word::AMIDO || c == Word::AMINO || c == Word::IMIDAMIDO || c == Word::OHYDRAZIDO ||
         c == Word::OHYDRAZONAMIDO || c == Word::OXY;
}

// Anion endings (acetate, acetimidate, thioacetate ...).
bool IsAnionEnding(TokenCode c) {
  switch (c) {
    case Word::ATE: case Word::HYDRAZONATE: case Word::HYDROXAMATE: case Word::HYDROXIMATE:
    case Word::IMIDATE: case Word::IMIDOPEROXOATE: case Word::OATE: case Word::ODISELENOATE:
    case Word::ODITELLUROATE: case Word::ODITHIOATE: case Word::OHYDRAZONATE:
    case Word::OHYDRAZONOPEROXOATE: case Word::OHYDRAZONOSELENOATE:
    case Word::OHYDRAZONOTELLUROATE: case Word::OHYDRAZONOTHIOATE: case Word::OHYDROXAMATE:
    case Word::OHYDROXIMATE: case Word::OPEROXOATE: case Word::OSELENOATE:
    case Word::OTELLUROATE: case Word::OTHIOATE:
      return true;
    default:
      return false;
  }
}

// Anion endings whose builder joins the substituent named first to the
// charged atom itself (acetate, thioacetate, acetodithioate).
bool BuilderTakesEsterGroup(TokenCode c) {
  return c == Word::ATE || c == Word::OATE || c == Word::ODISELENOATE || c == Word::ODITELLUROATE ||
         c == Word::ODITHIOATE;
}

// Acid adjectives read with their class word (acetimidic acid).
bool IsAcidAdjective(TokenCode c) {
  switch (c) {
    case Word::HYDRAZONIC: case Word::HYDROXAMIC: case Word::HYDROXIMIC: case Word::IMIDIC:
    case Word::IMIDOPEROXOIC: case Word::IMIDOSELENOIC: case Word::IMIDOTELLUROIC:
    case Word::IMIDOTHIOIC: case Word::ODISELENOIC: case Word::ODITELLUROIC:
    case Word::ODITHIOIC: case Word::OHYDRAZONIC: case Word::OHYDRAZONOPEROXOIC:
    case Word::OHYDRAZONOSELENOIC: case Word::OHYDRAZONOTELLUROIC:
    case Word::OHYDRAZONOTHIOIC: case Word::OHYDROXAMIC: case Word::OHYDROXIMIC:
    case Word::OPEROXOIC: case Word::PEROXOIC:
      return true;
    default:
      return false;
  }
}

// Acyl endings (acetyl, acetimidoyl, thioacetyl).
bool IsAcylEnding(TokenCode c) {
  return c == Word::IMIDOYL || c == Word::OHYDRAZONOYL || c == Word::OHYDROXIMOYL ||
         c == Word::OSELENOYL || c == Word::OTELLUROYL || c == Word::OTHIOYL ||
         c == Word::OYL || c == Word::YL;
}

}  // namespace

bool NameParser::CountedAcidAnionsFollow() {
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();
  bool follows = m_lexer.NextToken() == Token::WordSeparator;
  follows = follows && m_lexer.NextToken() == Word::DI;
  follows = follows && IsMonoacidStem(m_lexer.NextToken());
  follows = follows && IsAnionEnding(m_lexer.NextToken()) && m_lexer.PeekToken() == Token::End;
  m_lexer.SetPosition(saved);
  return follows;
}

bool NameParser::ParseAcidStem(TokenCode stem, TokenCode replacement) {
  // An alkyl word before the aldehyde or the free acid ("hexyl
  // cinnamaldehyde") names no ester; it is a prefix as without the blank.
  const bool prefixWord =
      (m_lexer.PeekToken() == Word::ALDEHYDE || m_lexer.PeekToken() == Word::IC) &&
      UnlocatedAlkylWaits(Scope()->resolved);
  if (stem == Word::CINNAM && (UnlocatedAlkylWaits(Scope()->pending) || prefixWord)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated alkyl group on cinnamic acid or cinnamaldehyde: the alpha carbon and the "
        "ring are both in use\n");
    return false;
  }
  const TokenCode ending = m_lexer.PeekToken();
  const bool parentState = (m_state == ParseState::Start || m_state == ParseState::Material) &&
                           InOutermostScope();
  XqMolBase& mol = *m_mol;
  NameScope& scope = *Scope();
  // The acid becomes the parent; the waiting prefixes go onto it. An
  // aldehyde's carbon keeps its one hydrogen: unlocated prefixes pass it by
  // (chloropropionaldehyde is 2-chloropropanal, no acid chloride).
  auto becomeParent = [&](TokenCode suffix, TokenCode modifier, bool aldehyde = false) {
    XqAtomBase* acyl = nullptr;
    if (!AdoptFragment(BuildTrivialAcid(stem, suffix, &acyl, modifier))) return false;
    if (GreekLocantMissing(scope, *m_fragment)) return ReportMissingGreekLocant();
    // The group word before an ester's ending is the ester's group; in a
    // name of one word a lone alkyl may be the ester's ("isopropyl-myristate").
    const bool ester = IsAnionEnding(suffix);
    const unsigned firstAtom = ester && !m_wordStarts.empty() ? m_wordStarts.back() : 0;
    const PendingAttachment* lone = ester ? LoneUnlocatedPrefix(scope, firstAtom) : nullptr;
    const bool esterAlkylMayLead =
        lone && m_wordStarts.empty() && !m_ionic && IsAcyclicAlkylGroup(lone->atom);
    if (IsAcidAdjective(suffix) && !AcylGroupPrefixesPlaced(*m_fragment, scope, acyl)) return false;
    if (!esterAlkylMayLead && !ChainAcidPrefixPlaced(*m_fragment, scope, firstAtom, false, acyl))
      return false;
    if (!ester && acyl && !HeteroRingAcidPrefixPlaced(scope, *acyl, true)) return false;
    m_keptAldehyde = aldehyde ? acyl : nullptr;
    const bool resolved = ResolveScopeAttachments(mol, m_fragment.get(), m_keptAldehyde, 1);
    m_keptAldehyde = nullptr;
    if (!resolved) return false;
    JoinAnhydrideHalf();
    return true;
  };
  // After an acid word: a later ESTER opens its class scope, else the
  // component is complete.
  auto esterOrComplete = [&](TokenCode word) {
    if (word == Word::ACID && m_lexer.ScanFor(Word::ESTER)) {
      PushScope(Word::ESTER, true);
      return true;
    }
    return Complete() == Step::Continue;
  };

  // Piperonyl, homopiperonyl and salicyl name the arylmethyl and arylethyl
  // groups by themselves (piperonyl alcohol, salicyl alcohol):
  // "piperonylamino" and "salicyloxy" are that group on the amino or oxy
  // after it, not the acylamino and acyloxy of the acid, and
  // "dipiperonylamine" the secondary amine of two of them. Salicyl after a
  // waiting group is built on that group, which is left as it is.
  const bool alkylNameStem = stem == Word::PIPERONYL || stem == Word::HOMOPIPERONYL ||
                             (stem == Word::SALICYL && m_state != ParseState::Material);
  const bool alkylGroupBeforeLink =
      replacement == 0 && alkylNameStem &&
      (ending == Word::AMINO || ending == Word::OXY ||
       (ending == Word::AMINE && (scope.multiplier != 1 || stem == Word::SALICYL)));
  if (alkylGroupBeforeLink || ending == Token::End || ending == Token::ComponentSeparator ||
      ending == Token::WordSeparator ||
      (!IsAmideTypeEnding(ending) && !IsSubstituentEnding(ending) && !IsAnionEnding(ending) &&
       !IsAcidAdjective(ending) && !IsAcylEnding(ending) && ending != Word::ALDEHYDE &&
       ending != Word::IC && ending != Word::OIC && ending != Word::OSELENOIC &&
       ending != Word::OTELLUROIC && ending != Word::OTHIOIC)) {
    if (replacement != 0) return m_lexer.ReportSyntaxError();
    return ParseStemWithoutEnding(stem, ending);
  }

  if (ending == Word::ALDEHYDE) {
    if (!parentState) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    // acetaldehyde oxime: the class word's group in place of the oxygen.
    const char* beforeBlank = m_lexer.GetPosition();
    if (m_lexer.NextToken() == Token::WordSeparator && IsOximeClassWord(m_lexer.PeekToken())) {
      const TokenCode word = m_lexer.NextToken();
      if (!becomeParent(word, replacement, true)) return false;
      return Complete() == Step::Continue;
    }
    m_lexer.SetPosition(beforeBlank);
    if (const TokenCode ahead = FindClassWordAhead(m_lexer)) {
      if (!becomeParent(ahead, replacement, true)) return false;
      MovePendingToResolved();
      PushScope(ahead, true);
      return true;
    }
    if (!becomeParent(Word::ALDEHYDE, replacement, true)) return false;
    return Complete() == Step::Continue;
  }

  if (IsAmideTypeEnding(ending)) {
    if (!parentState) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    if (ending == Word::AMIDIUM || ending == Word::ONITRILIUM) m_ionic = true;
    XqAtomBase* acyl = nullptr;
    const unsigned firstNew = mol.GetAtomIndexLimit();
    if (!AdoptFragment(BuildTrivialAcid(stem, ending, &acyl, replacement))) return false;
    TokenCode ahead = 0;
    if (ending == Word::OPHENONE) {
      // acetophenone oxime, benzophenone hydrazone: the class word's group
      // in place of the ketone oxygen, as after a ketone parent; with groups
      // named on the word (acetophenone phenylhydrazone) the word opens its
      // scope on that group.
      const char* beforeBlank = m_lexer.GetPosition();
      TokenCode word = 0;
      if (m_lexer.NextToken() == Token::WordSeparator && IsOximeClassWord(m_lexer.PeekToken())) {
        word = m_lexer.NextToken();
      } else {
        m_lexer.SetPosition(beforeBlank);
        ahead = FindClassWordAhead(m_lexer);
        word = ahead;
      }
      if (word != 0) {
        m_fragment->m_groupAtom1 = KetoneOxygen(*acyl);
        if (!ConvertCarbonylForClassWord(word, mol, *m_fragment)) {
          return m_lexer.ReportSyntaxError();
        }
      }
    }
    if (!AcylGroupPrefixesPlaced(*m_fragment, scope, acyl)) return false;
    // Unlocated alkyl groups before an amide alkylate its nitrogen; where
    // the stem has an NH of its own (anthranilamide) the name does not say
    // which nitrogen, and the groups are left to the stem.
    // So do carbon groups before formanilide, whose formyl carbon would
    // make another acid's anilide ("methylformanilide" is N-methyl).
    if ((ending == Word::AMIDE || (ending == Word::ANILIDE && stem == Word::FORM)) &&
        (stem == Word::ACET || stem == Word::FORM ||
         !HasOtherNitrogenWithHydrogen(mol, firstNew, m_fragment->m_nAtom)) &&
        !PreferAmideNitrogen(stem == Word::ACET   ? 3
                             : stem == Word::FORM ? 1
                                                  : 0,
                             stem == Word::FORM)) {
      return false;
    }
    // A group other than a halogen before acetanilide names no place: the
    // ring ("hydroxyacetanilide" is paracetamol, the 4'-compound), the
    // nitrogen ("methylacetanilide" is exalgine, the N-methyl one) and the
    // acetyl carbon, which the first free place gives, all fit.
    if (ending == Word::ANILIDE && stem == Word::ACET && !AcetanilideGroupsPlaced(scope))
      return false;
    // The aldoxime's carbon keeps its one hydrogen, as the aldehyde's. The
    // amide and the nitrile name the chain's carbons no better than the acid
    // ("chlorobutyramide", "chlorobutyronitrile"); the phenones have a rule
    // of their own.
    XqAtomBase* kept = ending == Word::ALDOXIME ? acyl : nullptr;
    if (ending != Word::OPHENONE && !ChainAcidPrefixPlaced(*m_fragment, scope, 0, false, acyl))
      return false;
    if (ending == Word::OPHENONE && !PhenoneChainCopiesPlaced(*m_fragment, scope, acyl))
      return false;
    if (ending == Word::ANILIDE && stem != Word::ACET && stem != Word::FORM &&
        !AnilideChainGroupsPlaced(*m_fragment, scope)) {
      return false;
    }
    if (acyl && !HeteroRingAcidPrefixPlaced(scope, *acyl, false)) return false;
    if (!ResolveScopeAttachments(mol, m_fragment.get(), kept, 1)) return false;
    if (ahead != 0) {
      PushScope(ahead, true);
      return true;
    }
    return Complete() == Step::Continue;
  }

  if (IsSubstituentEnding(ending)) {
    m_lexer.NextToken();
    if (scope.multiplier == 1) {
      if (!AdoptFragment(BuildTrivialAcid(stem, ending, nullptr, replacement))) return false;
      XqAtomBase* first = FirstAtom(*m_fragment);
      const bool fromQueue = FromQueue();
      if (stem == Word::ACET && ending == Word::AMIDO) {
        PutArylGroupsOnAcetylCarbon(scope.pending);
        PutHeteroGroupsOnAlphaCarbon(scope.pending);
      } else if (ending == Word::AMIDO && HasUnlocatedHeteroGroup(scope.pending) &&
                 std::none_of(m_fragment->m_atoms.begin(), m_fragment->m_atoms.end(),
                              [](const XqAtomBase* a) { return a && AtomOnRing(*a); })) {
        // "chloropropionamido" is no N-chloroamide: the group is the
        // chain's, as on the acid, and fails where its carbon is not named.
        if (!ChainAcidPrefixPlaced(*m_fragment, scope, 0, false, nullptr, true)) return false;
        PutHeteroGroupsOnAlphaCarbon(scope.pending);
      }
      if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, first, 1)) return false;
      ClearPending();
      AddPendingAttachment(first, fromQueue, 1, 0);
    } else {
      const bool fromQueue = FromQueue();
      for (unsigned i = 0; i < scope.multiplier; ++i) {
        FragmentPtr acid = BuildTrivialAcid(stem, ending, nullptr, replacement);
        if (!acid) return false;
        AddPendingAttachment(FirstAtom(*acid), fromQueue, 1, 0);
      }
      scope.multiplier = 1;
      DestroyCurrentFragment();
    }
    m_state = ParseState::Material;
    return true;
  }

  if (IsAnionEnding(ending)) {
    if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
    if (m_peroxyAcidEnding) {
      // tert-butyl peroxy-4-methylbenzoate: the peroxy acid's ending.
      if (replacement != 0 || (ending != Word::ATE && ending != Word::OATE)) {
        return m_lexer.ReportSyntaxError();
      }
      m_peroxyAcidEnding = false;
      XqAtomBase* acyl = nullptr;
      if (!AdoptFragment(BuildTrivialAcid(stem, Word::PEROXOATE, &acyl))) return false;
      if (!JoinEsterGroupToAnion(mol, m_fragment.get(), acyl)) return false;
      if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
      m_lexer.NextToken();
      return Complete() == Step::Continue;
    }
    if (m_state == ParseState::Multiplier) {
      // diethyl iminodiacetate: a prefix before the count would take one of
      // the anions only, and the esters of parents joined by a link are not
      // read.
      if (Scope()->pending && replacement == 0) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "A prefix before the count of an acid's anions is not read\n");
        return false;
      }
      // calcium digallate: the written count of the anion, as for anion words.
      const unsigned begin = mol.GetAtomIndexLimit();
      for (unsigned i = 0; i < scope.multiplier; ++i) {
        m_anionsToCome = scope.multiplier - i;
        FragmentPtr anion = BuildTrivialAcid(stem, ending, nullptr, replacement);
        m_anionsToCome = 0;
        if (!anion) return false;
      }
      // The count of dithiocarbamate belongs to its thio prefix, not to the anion.
      if (replacement == 0) NoteCountedAtoms(begin);
      scope.multiplier = 1;
      if (!TakeStereoOfJoinedGroup()) return false;
    } else if (m_state == ParseState::Complete && replacement == 0 &&
               (ending == Word::ATE || ending == Word::OATE) && TakesAnionBond(false)) {
      // tributyltin acetate, phenylmercury acetate: as a halide does, the
      // carboxylate bonds to the substituted centre, which has no charge
      // to balance it.
      const unsigned begin = mol.GetAtomIndexLimit();
      if (!BuildTrivialAcid(stem, ending, nullptr, replacement) || !BondAnionToCentre(begin))
        return m_lexer.ReportSyntaxError();
    } else if (m_state == ParseState::Start || m_state == ParseState::Material ||
               m_state == ParseState::Complete) {
      if (BuilderTakesEsterGroup(ending)) {
        if (!becomeParent(ending, replacement)) return false;
      } else {
        // methyl acetimidate, ethyl acetoperoxoate: as for acetate, the
        // substituent named first is the ester's group on the charged atom.
        XqAtomBase* acyl = nullptr;
        if (!AdoptFragment(BuildTrivialAcid(stem, ending, &acyl, replacement))) return false;
        if (!JoinEsterGroupToAnion(mol, m_fragment.get(), acyl)) return false;
        if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
      }
    } else {
      return m_lexer.ReportSyntaxError();
    }
    m_lexer.NextToken();
    return Complete() == Step::Continue;
  }

  if (IsAcidAdjective(ending)) {
    if (!parentState) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    if (!m_lexer.Expect(Token::WordSeparator)) return false;
    const TokenCode word = m_lexer.PeekToken();
    if (!IsAcidWordAllowed(ending, word)) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    if (!becomeParent(ending, replacement)) return false;
    return esterOrComplete(Word::ACID);
  }

  if (ending == Word::IC || ending == Word::OIC) {
    if (!parentState) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    if (!m_lexer.Expect(Token::WordSeparator)) return false;
    const TokenCode word = ParseAcidClassWord();
    if (word == 0) return false;
    if (!becomeParent(word, replacement)) return false;
    return esterOrComplete(word);
  }

  if (ending == Word::OSELENOIC || ending == Word::OTELLUROIC || ending == Word::OTHIOIC) {
    // benzenecarbothioic-type stems: thiobenzoic S-acid written on the stem.
    if (!parentState || replacement != 0) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    if (!m_lexer.Expect(Token::WordSeparator)) return false;
    const TokenCode word = m_lexer.PeekToken();
    if (!IsAcidWordAllowed(ending, word)) return m_lexer.ReportSyntaxError();
    m_lexer.NextToken();
    if (!becomeParent(word, ending)) return false;
    return esterOrComplete(Word::ACID);
  }

  // "dihydrocinnamyl" is two hydrocinnamyl groups, or cinnamyl with two
  // hydrogens added, which is hydrocinnamyl itself ("dihydrocinnamyl
  // alcohol" is 3-phenylpropan-1-ol).
  if (stem == Word::HYDROCINNAM && ending == Word::YL && scope.multiplier == 2 &&
      m_lexer.FollowsText("DIHYDROCINNAM")) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "\"dihydrocinnamyl\" names two hydrocinnamyl groups or one cinnamyl group with two "
        "hydrogens added (3-phenylpropyl): write \"bis(3-phenylpropyl)\" or \"3-phenylpropyl\"\n");
    return false;
  }
  // Acyl endings: acetyl, acetyl chloride, thioacetyl.
  m_lexer.NextToken();
  if (scope.multiplier != 1) {
    const bool fromQueue = FromQueue();
    for (unsigned i = 0; i < scope.multiplier; ++i) {
      XqAtomBase* acyl = nullptr;
      if (!BuildTrivialAcid(stem, ending, &acyl, replacement)) return false;
      AddPendingAttachment(acyl, fromQueue, 1, 0);
    }
    scope.multiplier = 1;
    DestroyCurrentFragment();
    m_state = ParseState::Material;
    return true;
  }
  XqAtomBase* acyl = nullptr;
  FragmentPtr acid = BuildTrivialAcid(stem, ending, &acyl, replacement);
  if (!acid) return m_lexer.ReportSyntaxError();
  if (!AdoptFragment(std::move(acid))) return false;
  const char* beforeBlank = m_lexer.GetPosition();
  if (m_lexer.NextToken() == Token::WordSeparator && HalideWordAtCursor()) {
    // acetyl chloride
    if (!parentState) return m_lexer.ReportSyntaxError();
    if (IsDiacidStem(stem) && AlkylWordBeforeDiacylHalide()) return false;
    // The acyl halide numbers its chain stem's carbons alpha, beta ... as
    // the acid does (alpha-chloropropionyl chloride).
    if (m_fragment->Slot(1) == acyl) AssignGreekLocants(*m_fragment, false);
    if (GreekLocantMissing(scope, *m_fragment)) return ReportMissingGreekLocant();
    AddBond(mol, BuildSubstituent(mol, m_lexer.NextToken()), acyl, 1);
    // As in the acid: "chloropropionyl chloride" is sold as the 2- and the
    // 3-chloro compound.
    if (!ChainAcidPrefixPlaced(*m_fragment, scope, 0, false, acyl)) return false;
    if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
    return Complete() == Step::Continue;
  }
  m_lexer.SetPosition(beforeBlank);
  // oleylamine: the groups before a fatty alkyl go to the amine nitrogen.
  const bool fattyAlkyl = replacement == 0 && IsFattyAlkylForm(stem, ending, *m_fragment, acyl);
  if (fattyAlkyl) PrefixesGoToAmineNitrogen(false, 1);
  // "phenylbenzoylcarbinol": the group before the acyl is the carbinol
  // carbon's, as before any other group run together before "carbinol".
  const bool carbinolGroups = PrefixesGoToCarbinol();
  // Otherwise the acyl group names its chain's carbons no better than the
  // acid ("aminocaproyl", "chloropropionyl").
  if (!fattyAlkyl && !carbinolGroups && !ChainAcidPrefixPlaced(*m_fragment, scope, 0, false, acyl))
    return false;
  if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, acyl, 1)) return false;
  ClearPending();
  AddPendingAttachment(acyl, scope.count != 0, 1, 0);
  m_state = ParseState::Material;
  return true;
}

// A stem with no ending of its own: benzil, niacin, and the stems that are
// substituent names by themselves (capryl, piperonyl, salicyl).
bool NameParser::ParseStemWithoutEnding(TokenCode stem, TokenCode ending) {
  XqMolBase& mol = *m_mol;
  NameScope& scope = *Scope();
  const bool parentState = (m_state == ParseState::Start || m_state == ParseState::Material) &&
                           InOutermostScope();
  const bool standsAlone = ending == Token::End || ending == Token::ComponentSeparator ||
                           ending == Token::WordSeparator;
  if (standsAlone && (stem == Word::BENZIL || stem == Word::NIACIN)) {
    if (!parentState) return m_lexer.ReportSyntaxError();
    if (stem == Word::BENZIL) {
      const unsigned begin = mol.GetAtomIndexLimit();
      if (!AdoptBuiltFragment(Word::BENZIL)) return false;
      // benzil dioxime, benzil monoxime
      bool taken = false;
      if (!TakeCarbonylClassWords(begin, false, taken)) return false;
    } else if (!AdoptFragment(BuildTrivialAcid(stem, Word::ACID))) {
      return false;
    }
    if (!ResolveScopeAttachments(mol, m_fragment.get(), nullptr, 1)) return false;
    m_state = ParseState::Complete;
    return true;
  }
  if (stem == Word::CAPRYL || stem == Word::HOMOPIPERONYL || stem == Word::PIPERONYL) {
    const bool fromQueue = FromQueue();
    if (scope.multiplier == 1) {
      if (!AdoptBuiltFragment(stem)) return false;
      XqAtomBase* first = FirstAtom(*m_fragment);
      if (!ResolveAttachments(mol, m_fragment.get(), scope.pending, first, 1)) return false;
      ClearPending();
      AddPendingAttachment(first, fromQueue, 1, 0);
    } else {
      for (unsigned i = 0; i < scope.multiplier; ++i) {
        FragmentPtr f = BuildFragment(mol, stem);
        if (!f) return m_lexer.ReportSyntaxError();
        AddPendingAttachment(FirstAtom(*f), fromQueue, 1, 0);
      }
      scope.multiplier = 1;
      DestroyCurrentFragment();
    }
    m_state = ParseState::Material;
    return true;
  }
  if (stem != Word::SALICYL) return m_lexer.ReportSyntaxError();
  if (m_state == ParseState::Material) {
    // 4-methoxysalicyl-type use: the salicyl group built on the waiting group.
    if (!scope.pending) {
      PendingAttachment* r = scope.resolved;
      if (!r || r->next || r->kind != 1) return m_lexer.ReportSyntaxError();
      if (scope.marker == r) scope.marker = nullptr;
      scope.resolved = nullptr;
      scope.pending = r;
    }
    for (PendingAttachment* r = scope.pending; r; r = r->next) {
      if (r->kind != 1 || !r->atom) return m_lexer.ReportSyntaxError();
      r->atom = BuildSuffixGroup(mol, Word::SALICYL, r->atom, m_fragment.get());
      if (!r->atom) return m_lexer.ReportSyntaxError();
    }
    return true;
  }
  // "salicylsulfuric acid", "salicylphosphoric acid" name the ester of the
  // 2-hydroxybenzyl group as well as salicylic acid with the acid on its
  // ring oxygen (2-(sulfooxy)benzoic acid), the compound most often meant.
  if (ending == Word::SULFURIC || ending == Word::PHOSPHORIC) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Salicyl before sulfuric or phosphoric acid names the 2-hydroxybenzyl ester or "
        "salicylic acid's ring-oxygen ester: name the groups (2-(sulfooxy)benzoic acid, "
        "2-hydroxybenzyl hydrogen sulfate)\n");
    return false;
  }
  unsigned kind = 1;
  if (ending == Word::AL || ending == Word::IDEN) {
    m_lexer.NextToken();
    kind = 2;
  } else if (ending == Word::IDYN) {
    m_lexer.NextToken();
    kind = 3;
  }
  const bool fromQueue = FromQueue();
  if (scope.multiplier == 1) {
    if (!AdoptBuiltFragment(Word::SALICYL)) return false;
    BondPendingTo(FirstAtom(*m_fragment));
    AddPendingAttachment(FirstAtom(*m_fragment), scope.count != 0, kind, 0);
  } else {
    for (unsigned i = 0; i < scope.multiplier; ++i) {
      FragmentPtr f = BuildFragment(mol, Word::SALICYL);
      if (!f) return m_lexer.ReportSyntaxError();
      AddPendingAttachment(FirstAtom(*f), fromQueue, kind, 0);
    }
    scope.multiplier = 1;
    DestroyCurrentFragment();
  }
  m_state = ParseState::Material;
  return true;
}

}  // namespace XqIUPAC
