// What functional-class naming collects around the centre of the senior
// group: one rule per class, chosen from the generated rule table.
#include <array>

#include "classnametables.h"
#include "groupcodes.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/functionalclassnames.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

using namespace ClassNameTables;
using XqChem::XqAtomBase;
using XqChem::XqBondBase;

// Gathers the substituents, and for esters the alkyl words, that a functional-class name needs
// around its centre atom. CollectClassSubstituents runs one Collector, whose Run looks up the rule
// of the senior class and either adds substituents directly or chooses up to four atoms with
// locants. The substituents of the chosen atoms are added afterwards. The consumed marks in the
// shared NamingState keep paired atoms out of each other's substituents during that walk and have
// to be cleared once it is over.
constexpr LocantCode kNoLocant = 0;
constexpr LocantCode kLocantN = MakeLocant(LocantFamily::N);
constexpr LocantCode kLocantNPrime = MakeLocant(LocantFamily::N, 0, 0, 1);

// The table is expanded once, on the first call; where ranges overlap, the later one wins. A class
// in no range stays 0, CollectNone, which Run handles like CollectOthers, so unlisted and
// out-of-range classes end up the same.
CollectionRule RuleOf(int functionalClass) {
  static const std::array<std::uint8_t, 586> rules = [] {
    std::array<std::uint8_t, 586> out{};
    for (const CollectionRuleRange& r : kCollectionRuleRanges)
      for (unsigned c = r.first; c <= r.last && c < out.size(); ++c) out[c] = r.rule;
    return out;
  }();
  if (functionalClass < 0 || functionalClass >= static_cast<int>(rules.size())) return CollectOthers;
  return static_cast<CollectionRule>(rules[static_cast<std::size_t>(functionalClass)]);
}

// The NH2 type N_X1_V3_H2 is left out on purpose of these tests: it carries nothing to collect,
// and Hydrazine, which needs it as a partner, checks for it separately.
bool IsAmineKind(int type) {
  return type == AtomType::N_X2_V3_H0_DoublePartnerNotCarbon ||
         type == AtomType::N_X2_V3_H0_DoublePartnerCarbon || type == AtomType::N_X2_V3_H1 ||
         type == AtomType::N_X3_V3_H0;
}
bool IsChalcogenLink(int type) {
  return type == AtomType::O_X2_V2_H0 || type == AtomType::S_X2_V2_H0 ||
         type == AtomType::Se_X2_V2_H0 || type == AtomType::Te_X2_V2_H0;
}

// The working state of one collection: the atoms chosen with their locants.
class Collector {
 public:
  Collector(NamingState& state, XqAtomBase& centre, SubstituentList& list, std::string& alkyl)
      : m_state(state), m_centre(centre), m_list(list), m_alkyl(alkyl), m_class(state.seniorClass) {}

  void Run();

 private:
  int TypeOf(const XqAtomBase& atom) const { return m_state.atomInfo[atom.GetIndex()].atomType; }
  // A reference into the shared state, so a mark set through it outlives the Collector unless it
  // is reset to 0.
  std::int32_t& Visited(const XqAtomBase& atom) { return m_state.atomInfo[atom.GetIndex()].consumed; }
  // Choosing a slot again replaces its atom and locant, so the last match wins wherever a loop
  // does not stop at the first.
  void Choose(int slot, XqAtomBase* atom, LocantCode locant) {
    m_atoms[slot] = atom;
    m_locants[slot] = locant;
  }

  // Over the centre's bonds: the doubly bonded neighbour to slot 0, a singly
  // bonded amine nitrogen to slot 1, any other singly bonded neighbour but
  // hydrogen to other.
  template <class Other>
  void DoubleAndAmineNbrs(LocantCode doubleLocant, LocantCode amineLocant, Other other) {
    for (XqBondBase& bond : XqChem::XqBondsOf(m_centre)) {
      XqAtomBase* nbr = bond.GetNbr(&m_centre);
      // An NH2 nitrogen on a single bond matches none of the three branches, so its slot stays
      // empty and other is not called for it.
      if (bond.GetOrder() == 2)
        Choose(0, nbr, doubleLocant);
      else if (bond.GetOrder() == 1 && IsAmineKind(TypeOf(*nbr)))
        Choose(1, nbr, amineLocant);
      else if (bond.GetOrder() == 1 && TypeOf(*nbr) != AtomType::N_X1_V3_H2) other(*nbr);
    }
  }

  void AllOthers();
  // The group that starts at first, seen from link; its prefix text.
  GroupPrefix NameFrom(XqAtomBase& link, XqAtomBase* first);
  XqAtomBase* OtherNbr(XqAtomBase& atom, const XqAtomBase* excluded);
  void EsterLink(XqAtomBase& link);
  void PeroxyLink(XqAtomBase& link);
  void LinkWords(int linkType);
  void NumberTwoNitrogens(XqAtomBase& p, XqAtomBase& q);
  void Hydroxylamine();
  void Hydrazine();

  NamingState& m_state;
  XqAtomBase& m_centre;
  SubstituentList& m_list;
  std::string& m_alkyl;
  const int m_class;
  // The slots run parallel to m_locants. A null atom means an unused slot, which Run skips both
  // when collecting and when clearing marks.
  std::array<XqAtomBase*, 4> m_atoms{};
  std::array<LocantCode, 4> m_locants{};
  bool m_numbered = false;             // A1 and A2 are already in the list
  XqAtomBase* m_dropped = nullptr;     // a marked hydrazine nitrogen left out
};

// Neighbours that are part of the functional group itself, as judged by their atom type, are
// skipped; the rest are added without a locant.
void Collector::AllOthers() {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre))
    if (!IsFunctionalGroupMember(m_class, TypeOf(nbr))) AddSubstituent(m_list, m_centre, nbr, m_state, kNoLocant);
}

// For a two-connected link this is the atom on its far side. It returns null when nothing lies
// beyond, which NameFrom accepts as first.
XqAtomBase* Collector::OtherNbr(XqAtomBase& atom, const XqAtomBase* excluded) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (&nbr != excluded) return &nbr;
  return nullptr;
}

GroupPrefix Collector::NameFrom(XqAtomBase& link, XqAtomBase* first) {
  if (first == nullptr) {
    // a link without a group beyond it: nothing to name
    GroupPrefix none;
    none.prefix = "BLAH";
    // The prefix is filled in even here, so this flag is what tells a caller that the name is not
    // usable.
    m_state.incomplete = true;
    return none;
  }
  // The link is marked only while the group beyond it is named, and is then set to 0 whatever its
  // mark was before.
  Visited(link) = 1;
  GroupPrefix group = NameGroupFrom(m_state, link, *first);
  Visited(link) = 0;
  return group;
}

void Collector::EsterLink(XqAtomBase& link) { m_alkyl = NameFrom(link, OtherNbr(link, &m_centre)).prefix; }

// A peroxy link: the second oxygen's group.
void Collector::PeroxyLink(XqAtomBase& link) {
  // For centre-O-O-R, link is the first oxygen: excluding the centre gives the second oxygen, and
  // excluding link from there gives R. Without a second atom m_alkyl keeps its value.
  XqAtomBase* second = OtherNbr(link, &m_centre);
  if (second == nullptr) return;
  m_alkyl = NameFrom(*second, OtherNbr(*second, &link)).prefix;
}

// Only one link atom is used: with several of the type the last neighbour wins, and with none slot
// 0 stays null and nothing is collected.
void Collector::LinkWords(int linkType) {
  XqAtomBase* last = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre))
    if (TypeOf(nbr) == linkType) last = &nbr;
  Choose(0, last, kNoLocant);
}

// Urea and guanidine: the numbering that puts more substituents at 1, else
// the preferred list.
void Collector::NumberTwoNitrogens(XqAtomBase& p, XqAtomBase& q) {
  SubstituentList first;
  SubstituentList second;
  // Both numberings are built in full before one is chosen. If p brings one substituent and q two,
  // the counts are 1 and 2, so second is taken and q gets locant 1.
  const unsigned pAtOne = AddSubstituentsOf(first, p, m_state, NumericLocant(1));
  AddSubstituentsOf(first, q, m_state, NumericLocant(3));
  const unsigned qAtOne = AddSubstituentsOf(second, q, m_state, NumericLocant(1));
  AddSubstituentsOf(second, p, m_state, NumericLocant(3));
  bool takeFirst = false;
  if (pAtOne != qAtOne) {
    takeFirst = pAtOne > qAtOne;
  } else {
    // Both lists are sorted so that they can be compared entry by entry. If they compare equal,
    // takeFirst stays false and q is at 1.
    SortSubstituents(first);
    SortSubstituents(second);
    takeFirst = CompareSubstituentLists(second, first) < 0;
  }
  // This replaces the whole list, so anything that must survive has to be added later. m_numbered
  // then keeps Run from adding slots 0 and 1 a second time.
  m_list = std::move(takeFirst ? first : second);
  m_numbered = true;
}

void Collector::Hydroxylamine() {
  // skipped is the type of the neighbour that belongs to the parent name. In the plain classes the
  // locant stays N and the chalcogen with its hydrogen is skipped; in the O-, S-, Se- and Te-
  // classes the NH2 is skipped and the locant is that of the chalcogen.
  int skipped = 0;
  LocantCode locant = kLocantN;
  switch (m_class) {
    case GroupClass::Hydroxylamine: skipped = AtomType::O_X1_V2_H1_FirstNbrNotCarbon; break;
    case GroupClass::OHydroxylamine:
      skipped = AtomType::N_X1_V3_H2;
      locant = MakeLocant(LocantFamily::O);
      break;
    case GroupClass::Thiohydroxylamine: skipped = AtomType::S_X1_V2_H1_FirstNbrNotCarbon; break;
    case GroupClass::SThiohydroxylamine:
      skipped = AtomType::N_X1_V3_H2;
      locant = MakeLocant(LocantFamily::S);
      break;
    case GroupClass::Selenohydroxylamine: skipped = AtomType::Se_X1_V2_H1_FirstNbrNotCarbon; break;
    case GroupClass::SeSelenohydroxylamine:
      skipped = AtomType::N_X1_V3_H2;
      locant = MakeLocant(LocantFamily::Se);
      break;
    case GroupClass::Tellurohydroxylamine: skipped = AtomType::Te_X1_V2_H1_FirstNbrNotCarbon; break;
    case GroupClass::TeTellurohydroxylamine:
      skipped = AtomType::N_X1_V3_H2;
      locant = MakeLocant(LocantFamily::Te);
      break;
    default: return;
  }
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre))
    if (TypeOf(nbr) != skipped) AddSubstituent(m_list, m_centre, nbr, m_state, locant);
}

void Collector::Hydrazine() {
  // Both nitrogens are marked before either is searched, so that neither is collected as a
  // substituent of the other.
  Visited(m_centre) = 1;
  XqAtomBase* other = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre)) {
    const int t = TypeOf(nbr);
    if (t == AtomType::N_X1_V3_H2 || IsAmineKind(t)) {
      other = &nbr;
      break;
    }
  }
  Choose(0, &m_centre, NumericLocant(1));
  // Without a nitrogen partner the centre alone is collected, at locant 1.
  if (other == nullptr) return;
  Visited(*other) = 1;
  Choose(1, other, NumericLocant(2));
  const int centreType = TypeOf(m_centre);
  const int otherType = TypeOf(*other);
  if (centreType == AtomType::N_X1_V3_H2) {
    // the centre has nothing to add; its mark is cleared with the others
    m_atoms[0] = nullptr;
    // With an NH2 on one side, the other nitrogen needs the locant 1 only if it is of type
    // N_X3_V3_H0; a single substituent has no alternative place, so it gets none.
    m_locants[1] = otherType == AtomType::N_X3_V3_H0 ? NumericLocant(1) : kNoLocant;
    // Its slot is now null, so the closing loop in Run cannot reach the mark; m_dropped keeps the
    // atom for that.
    m_dropped = &m_centre;
  } else if (otherType == AtomType::N_X1_V3_H2) {
    m_atoms[1] = nullptr;
    m_locants[0] = centreType == AtomType::N_X3_V3_H0 ? NumericLocant(1) : kNoLocant;
    m_dropped = other;
  } else if (otherType == AtomType::N_X3_V3_H0) {
    // A partner without hydrogen takes position 1. For a centre with one hydrogen and such a
    // partner, the centre's substituent is at 2 and the partner's two are at 1.
    m_locants[0] = NumericLocant(2);
    m_locants[1] = NumericLocant(1);
  }
}

// The order matters: the rule fills slots or the list, the two-nitrogen numbering may replace the
// list, the remaining slots are added, the marks are cleared, and last the words are made from the
// finished list.
void Collector::Run() {
  const CollectionRule rule = RuleOf(m_class);
  XqAtomBase* p = nullptr;  // urea and guanidine: the two substituted nitrogens
  XqAtomBase* q = nullptr;
  switch (rule) {
    case CollectStereoOthers:
      // The label needs both the style flag and a specified centre, and it enters the list with
      // locant 0 ahead of the substituents.
      if (StyleFlag(m_state.style, StyleFlags::StereoDescriptors) &&
          m_centre.HasStereoSpecified(XqChem::XqMolTag::AnyStereo))
        AddAtomStereoLabel(m_list, m_centre, m_state, NumericLocant(0));
      AllOthers();
      break;
    case CollectEsterLinks: {
      int slot = 0;
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre))
        if (slot < 4 && TypeOf(nbr) == AtomType::O_X2_V2_H0) Choose(slot++, &nbr, kNoLocant);
      break;
    }
    case CollectSulfurLink: LinkWords(AtomType::S_X2_V2_H0); break;
    case CollectSeleniumLink: LinkWords(AtomType::Se_X2_V2_H0); break;
    case CollectTelluriumLink: LinkWords(AtomType::Te_X2_V2_H0); break;
    case CollectNitrogen:
    case CollectNitrogenBare:
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre))
        if (IsAmineKind(TypeOf(nbr))) {
          // Only the first amine nitrogen is taken, and the two rules differ just in whether its
          // substituents carry the locant N.
          Choose(0, &nbr, rule == CollectNitrogen ? kLocantN : kNoLocant);
          break;
        }
      break;
    case CollectNitrogenDouble:
      // The empty callback means that singly bonded neighbours other than amine nitrogens are not
      // collected under this rule.
      DoubleAndAmineNbrs(kLocantNPrime, kLocantN, [](XqAtomBase&) {});
      break;
    case CollectAmidicAcid:
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre)) {
        if (IsAmineKind(TypeOf(nbr)))
          Choose(0, &nbr, kLocantN);
        else if (!IsFunctionalGroupMember(m_class, TypeOf(nbr)))
          AddSubstituent(m_list, m_centre, nbr, m_state, kNoLocant);
      }
      break;
    case CollectCarbamateEster:
    case CollectPeroxyEsterNitrogen:
    case CollectChalcogenEster:
    case CollectPeroxyEster:
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre)) {
        // Four rules share this loop. The nitrogen test applies to all but CollectPeroxyEster, the
        // peroxy test to the two peroxy rules, and the link test to CollectCarbamateEster and
        // CollectChalcogenEster, of which only the latter adds a link locant.
        const int t = TypeOf(nbr);
        if (rule != CollectPeroxyEster && IsAmineKind(t)) {
          Choose(0, &nbr, kLocantN);
        } else if ((rule == CollectPeroxyEsterNitrogen || rule == CollectPeroxyEster) &&
                   t == AtomType::O_X2_V2_H0) {
          PeroxyLink(nbr);
        } else if ((rule == CollectCarbamateEster || rule == CollectChalcogenEster) &&
                   IsChalcogenLink(t)) {
          XqAtomBase* first = OtherNbr(nbr, &m_centre);
          const GroupPrefix group = NameFrom(nbr, first);
          m_alkyl = group.prefix;
          if (rule == CollectChalcogenEster) {
            // The brackets go on before the link locant, so the locant stays outside: a sulfur
            // link with prefix "methyl" gives "S-methyl" or, if enclosed in parentheses,
            // "S-(methyl)".
            if (!group.noEnclosure)
              m_alkyl = (group.parentheses ? "(" : "[") + m_alkyl + (group.parentheses ? ")" : "]");
            static const char* const kLinkLocant[] = {"O-", "S-", "Se-", "Te-"};
            const int which = t == AtomType::O_X2_V2_H0    ? 0
                              : t == AtomType::S_X2_V2_H0  ? 1
                              : t == AtomType::Se_X2_V2_H0 ? 2
                                                           : 3;
            m_alkyl = kLinkLocant[which] + m_alkyl;
          }
        }
      }
      break;
    case CollectImidicEster:
      DoubleAndAmineNbrs(kLocantNPrime, kLocantN, [this](XqAtomBase& nbr) { EsterLink(nbr); });
      break;
    case CollectUrea:
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre)) {
        const int t = TypeOf(nbr);
        // Unsubstituted NH2 and the doubly bonded chalcogen have nothing to add, so p and q become
        // the substituted nitrogens in neighbour order.
        if (t == AtomType::N_X1_V3_H2 || t == AtomType::O_X1_V2_H0_FirstNbrCarbon ||
            t == AtomType::S_X1_V2_H0_FirstNbrCarbon || t == AtomType::Se_X1_V2_H0_FirstNbrCarbon ||
            t == AtomType::Te_X1_V2_H0_FirstNbrCarbon)
          continue;
        if (p == nullptr) {
          p = &nbr;
          // This locant counts only while p is the sole substituted nitrogen: one with a hydrogen
          // left gets none unless systematic names are asked for. Once q is found the locant is
          // set to 1 regardless.
          const bool numbered =
              t == AtomType::N_X3_V3_H0 || StyleFlag(m_state.style, StyleFlags::SystematicNames);
          Choose(0, p, numbered ? NumericLocant(1) : kNoLocant);
        } else {
          q = &nbr;
        }
      }
      break;
    case CollectIsourea:
      DoubleAndAmineNbrs(NumericLocant(3), NumericLocant(1),
                         [this](XqAtomBase& nbr) { Choose(2, &nbr, NumericLocant(2)); });
      break;
    case CollectAmidine:
      // Only the bond order is tested here, not the atom type, so a singly bonded neighbour of
      // whatever kind takes slot 1.
      for (XqBondBase& bond : XqChem::XqBondsOf(m_centre)) {
        XqAtomBase* nbr = bond.GetNbr(&m_centre);
        if (bond.GetOrder() == 1)
          Choose(1, nbr, kLocantN);
        else if (bond.GetOrder() == 2)
          Choose(0, nbr, kLocantNPrime);
      }
      break;
    case CollectGuanidine:
      for (XqBondBase& bond : XqChem::XqBondsOf(m_centre)) {
        XqAtomBase* nbr = bond.GetNbr(&m_centre);
        const int t = TypeOf(*nbr);
        // The imine nitrogen goes to slot 2 because slots 0 and 1 are skipped after the
        // two-nitrogen numbering; its substituents are thus added to the list that was chosen
        // there. An unsubstituted =NH is left out.
        if (bond.GetOrder() == 2 && t != AtomType::N_X1_V3_H1_DoublePartnerCarbon) {
          Choose(2, nbr, NumericLocant(2));
        } else if (bond.GetOrder() == 1 && t != AtomType::N_X1_V3_H2) {
          if (p == nullptr) {
            p = nbr;
            Choose(0, p, NumericLocant(1));
          } else {
            q = nbr;
          }
        }
      }
      break;
    case CollectNitroAmide:
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(m_centre)) {
        const int t = TypeOf(nbr);
        // Both the neutral and the charged oxygen of the nitro group are passed over, so the first
        // neighbour left is the amide nitrogen.
        if (t != AtomType::O_X1_V2_H0_FirstNbrNotCarbon &&
            t != AtomType::OMinus_X1_V1_H0_FirstNbrNotCarbon) {
          Choose(0, &nbr, kLocantN);
          break;
        }
      }
      break;
    case CollectHydroxylamine: Hydroxylamine(); break;
    case CollectHydrazine: Hydrazine(); break;
    case CollectDiazene: {
      Visited(m_centre) = 1;
      XqBondBase* first = nullptr;
      for (XqBondBase& bond : XqChem::XqBondsOf(m_centre))
        if (bond.GetOrder() == 2) {
          first = &bond;
          break;
        }
      if (first == nullptr) break;
      XqAtomBase* other = first->GetNbr(&m_centre);
      Visited(*other) = 1;
      // Both nitrogens go into slots 0 and 1, the two whose marks the closing loop clears.
      Choose(0, other, kNoLocant);
      Choose(1, &m_centre, kNoLocant);
      if (StyleFlag(m_state.style, StyleFlags::StereoDescriptors) &&
          first->HasStereoSpecified(XqChem::XqMolTag::AnyStereo))
        AddBondStereoLabel(m_list, *first, m_state, NumericLocant(0));
      break;
    }
    case CollectOthers:
    case CollectNone:
    default: AllOthers(); break;
  }

  if (p != nullptr && q != nullptr) {
    Choose(1, q, NumericLocant(3));
    // These locants are provisional: NumberTwoNitrogens tries both orders itself, and the slots
    // then serve only to clear the marks.
    m_locants[0] = NumericLocant(1);
    NumberTwoNitrogens(*p, *q);
  }
  for (int slot = 0; slot < 4; ++slot) {
    if (m_atoms[slot] == nullptr || (m_numbered && slot < 2)) continue;
    AddSubstituentsOf(m_list, *m_atoms[slot], m_state, m_locants[slot]);
  }
  // Clearing has to wait until the substituents are added, or a paired nitrogen could be picked up
  // from its partner. Slots 2 and 3 are never marked by the rules above.
  for (int slot = 0; slot < 2; ++slot)
    if (m_atoms[slot] != nullptr) Visited(*m_atoms[slot]) = 0;
  if (m_dropped != nullptr) Visited(*m_dropped) = 0;
  // For these rules the groups on the links become separate words, which is why the text is made
  // from the complete list.
  if (rule == CollectEsterLinks || rule == CollectSulfurLink || rule == CollectSeleniumLink ||
      rule == CollectTelluriumLink)
    m_alkyl = SubstituentWordsText(m_state, m_list);
}

}  // namespace

// The list is added to rather than emptied first, except when two nitrogens are numbered. alkyl is
// written only by rules that name an ester or link group, so the caller should pass it in with a
// known value.
void CollectClassSubstituents(NamingState& state, XqChem::XqAtomBase& centre, SubstituentList& list,
                              std::string& alkyl) {
  Collector(state, centre, list, alkyl).Run();
}

}  // namespace XqIUPAC
