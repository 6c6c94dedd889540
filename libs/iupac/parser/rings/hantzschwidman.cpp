// Hantzsch-Widman ring names (oxazole, 1,4-dioxane, 1,3,5-triazine,
// azetidine, 3-benzoxepine, 1lambda4-thiane), read on the characters of the
// normalised name: locants, an optional benzo, element prefixes with their
// multipliers, and a stem giving ring size and saturation.
#include "rings/hantzschwidman.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "loop/settledsmiles.h"
#include "prefixes/ringplaceclasses.h"
#include "rings/aromaticpairing.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using namespace XqChem;

namespace {

constexpr unsigned kMaxHetero = 10;

// strncmp(p, text, strlen(text)) == 0 without the library calls: most
// texts differ at the first character, and this runs at every position.
bool StartsWith(const char* p, const char* text) {
  while (*text)
    if (*p++ != *text++) return false;
  return true;
}

bool Digit1To9(char c) { return c >= '1' && c <= '9'; }

struct ElementPrefix {
  const char* text;
  unsigned element;
  bool elidedOnly;  // read only right after a shared "A"
  char rule;        // 0 none; see ReadElementPrefix
};

// Element prefixes, longer texts first where one is the start of another.
const ElementPrefix kElementPrefixes[] = {
    {"ALUM", 13, false, 'L'},  {"LUM", 13, true, 'L'},   {"ANTIMON", 51, false, 0},
    {"NTIMON", 51, true, 0},   {"ARS", 33, false, 'A'},  {"RS", 33, true, 'A'},
    {"AZ", 7, false, 0},       {"Z", 7, true, 0},        {"BISM", 83, false, 0},
    {"BOR", 5, false, 0},      {"BROM", 35, false, 0},   {"CHLOR", 17, false, 0},
    {"FLUOR", 9, false, 0},    {"GALL", 31, false, 0},   {"GERM", 32, false, 'G'},
    {"INDIG", 49, false, 0},   {"IOD", 53, false, 0},    {"MERCUR", 80, false, 0},
    {"OX", 8, false, 0},       {"PHOSPH", 15, false, 'P'}, {"PLUMB", 82, false, 0},
    {"SELEN", 34, false, 'Y'}, {"SIL", 14, false, 0},    {"STANN", 50, false, 0},
    {"STIB", 51, false, 'I'},  {"TELLUR", 52, false, 'Y'}, {"THALL", 81, false, 0},
    {"THI", 16, false, 0},
};

// "IN" that does not start "INAN" or "ININ" after an arsenic-type prefix.
bool BareIn(const char* p) {
  return StartsWith(p, "IN") && !StartsWith(p, "INAN") && !StartsWith(p, "ININ");
}

// The element prefixes grouped by first letter, each group in table order.
struct PrefixesByLetter {
  unsigned char order[std::size(kElementPrefixes)];
  unsigned begin[27];
};

const PrefixesByLetter& PrefixIndex() {
  static const PrefixesByLetter index = [] {
    PrefixesByLetter built{};
    unsigned n = 0;
    for (unsigned letter = 0; letter < 26; ++letter) {
      built.begin[letter] = n;
      for (unsigned i = 0; i < std::size(kElementPrefixes); ++i)
        if (kElementPrefixes[i].text[0] == static_cast<char>('A' + letter))
          built.order[n++] = static_cast<unsigned char>(i);
    }
    built.begin[26] = n;
    return built;
  }();
  return index;
}

// Reads one element prefix at p; false when none fits. Only the prefixes
// with the text's first letter can fit; they are tried in table order.
bool ReadElementPrefix(const char*& p, bool elided, bool firstItem, unsigned& element) {
  const unsigned char first = static_cast<unsigned char>(*p);
  if (first < 'A' || first > 'Z') return false;
  const PrefixesByLetter& index = PrefixIndex();
  for (unsigned i = index.begin[first - 'A']; i < index.begin[first - 'A' + 1]; ++i) {
    const ElementPrefix& e = kElementPrefixes[index.order[i]];
    if (e.elidedOnly && !elided) continue;
    if (!StartsWith(p, e.text)) continue;
    const char* q = p + std::strlen(e.text);
    switch (e.rule) {
      case 'L':  // aluminium: a following "IN" is part of the prefix
        if (StartsWith(q, "IN") && !StartsWith(q, "ININ") && !StartsWith(q, "INAN")) q += 2;
        break;
      case 'A':  // arsenic: "EN" belongs to it; a bare "IN" does not fit
        if (StartsWith(q, "EN"))
          q += 2;
        else if (BareIn(q))
          return false;
        break;
      case 'G':
        if (StartsWith(q, "ANIN")) q += 2;
        break;
      case 'P':
        if (StartsWith(q, "OR"))
          q += 2;
        else if (BareIn(q))
          return false;
        break;
      case 'I':
        if (BareIn(q)) return false;
        break;
      case 'Y':
        if (firstItem && StartsWith(q, "INYL")) return false;
        break;
      default:
        break;
    }
    element = e.element;
    p = q;
    return true;
  }
  return false;
}

struct Stem {
  const char* text;
  unsigned size;
  bool saturated;
};

// Stems in the order they are tried (longer texts first within a size).
bool ReadStem(const char*& p, unsigned& size, bool& saturated) {
  static const Stem kStems[] = {
      {"IRAN", 3, true},   {"IRIDIN", 3, true}, {"IREN", 3, false}, {"IRIN", 3, false},
      {"ETAN", 4, true},   {"ETIDIN", 4, true}, {"ET", 4, false},   {"OLAN", 5, true},
      {"OLIDIN", 5, true}, {"OL", 5, false},    {"INAN", 6, true},  {"ININ", 6, false},
      {"IN", 6, false},    {"EPAN", 7, true},   {"EPIN", 7, false}, {"OCAN", 8, true},
      {"OCIN", 8, false},  {"ONAN", 9, true},   {"ONIN", 9, false}, {"ECAN", 10, true},
      {"ECIN", 10, false},
  };
  // Texts that look like a stem but are not.
  if (StartsWith(p, "IR") && !StartsWith(p, "IRAN") && !StartsWith(p, "IRIDIN") &&
      !StartsWith(p, "IREN") && !StartsWith(p, "IRIN"))
    return false;
  if (StartsWith(p, "OLANTHA") || StartsWith(p, "OLEAD") || StartsWith(p, "OLITH") ||
      StartsWith(p, "OLUTE"))
    return false;
  if ((StartsWith(p, "INO") && p[3] != '[') || StartsWith(p, "INIC") || StartsWith(p, "INATE")) {
    if (!StartsWith(p, "INAN") && !StartsWith(p, "ININ")) return false;
  }
  if (StartsWith(p, "EP") && !StartsWith(p, "EPAN") && !StartsWith(p, "EPIN")) return false;
  if (StartsWith(p, "OC") && !StartsWith(p, "OCAN") && !StartsWith(p, "OCIN")) return false;
  if (StartsWith(p, "OCINCHO") || StartsWith(p, "OCINNAM") || StartsWith(p, "OCINNOL")) return false;
  if (StartsWith(p, "ON") && !StartsWith(p, "ONAN") && !StartsWith(p, "ONIN")) return false;
  if (StartsWith(p, "EC") && !StartsWith(p, "ECAN") && !StartsWith(p, "ECIN")) return false;
  for (const Stem& s : kStems) {
    if (StartsWith(p, s.text)) {
      p += std::strlen(s.text);
      size = s.size;
      saturated = s.saturated;
      return true;
    }
  }
  return false;
}

// Implicit hydrogens of a ring position by its element's group and bonding
// number b.
unsigned RingHydrogens(unsigned element, unsigned b, bool unsaturated) {
  switch (element) {
    case 5: case 7: case 13: case 15: case 31: case 33: case 49: case 51: case 81: case 83:
      if (!unsaturated) return b == 0 ? 1 : (b <= 2 ? 0 : b - 2);
      return b <= 3 ? 0 : b - 3;
    case 6: case 14: case 32: case 50: case 82:
      if (!unsaturated) return b == 0 ? 2 : (b <= 2 ? 0 : b - 2);
      return b == 0 ? 1 : (b <= 3 ? 0 : b - 3);
    default:
      return b <= 2 ? 0 : b - 2;
  }
}

// The family code of a heteroatom's element locants ("N1", "S2" ...); 0
// for elements without one.
// The heteroatoms cited before silicon in a ring name.
bool IsSeniorToSilicon(unsigned element) {
  switch (element) {
    case 7:
    case 8:
    case 15:
    case 16:
    case 33:
    case 34:
    case 51:
    case 52:
    case 83: return true;
    default: return false;
  }
}

// Positions of the heteroatoms of a ring name written without locants:
// true when they are defined. One or all-but-one heteroatoms leave one
// arrangement; small rings keep 1,2; the five-membered oxazole type (1,3) comes
// placed; dioxolane and dioxole are 1,3, dioxane 1,4, trioxane and
// trithiane 1,3,5. Any other name leaves them open (diazine, triazole); a
// benzo ring counts its two fusion carbons as placed.
bool ConventionalPositions(unsigned size, bool benzo, unsigned itemCount, unsigned firstElement,
                           unsigned heteroCount, unsigned* positions) {
  // Three- and four-membered rings keep the adjacent positions (dioxetane).
  if (heteroCount <= 1 || size <= 4) return true;
  if (itemCount == 2 && size == 5 && heteroCount == 2 && positions[1] == 3) return true;
  if (itemCount != 1) return false;
  // benzotriazole: the two fusion atoms are carbons.
  if (heteroCount + (benzo ? 2 : 1) >= size) return true;
  if (heteroCount == 2 && firstElement == 8 && (size == 5 || size == 6)) {
    positions[1] = size == 5 ? 3 : 4;
    return true;
  }
  if (heteroCount == 3 && size == 6 && (firstElement == 8 || firstElement == 16)) {
    positions[1] = 3;
    positions[2] = 5;
    return true;
  }
  return false;
}

std::uint32_t ElementLocantFamily(unsigned element) {
  switch (element) {
    case 7: return LocantFamily::N;
    case 15: return LocantFamily::P;
    case 16: return LocantFamily::S;
    case 33: return LocantFamily::As;
    case 34: return LocantFamily::Se;
    case 52: return LocantFamily::Te;
    default: return 0;
  }
}

}  // namespace

FragmentPtr BuildHantzschWidmanRing(const unsigned* bondingNumbers, XqMolBase& mol, bool benzo,
                                    bool unsaturated, unsigned n, const unsigned* elements) {
  auto fragment = std::make_unique<Fragment>(benzo ? n + 2 : n);
  std::vector<XqAtomBase*> ring(n + 1, nullptr);
  for (unsigned i = 1; i <= n; ++i) {
    XqAtomBase* atom = mol.NewAtom(elements[i - 1]);
    ring[i] = atom;
    atom->SetIntType(static_cast<int>(NumericLocant(i)));
    if (unsaturated) atom->SetAromatic(true);
    atom->SetImplicitHCount(RingHydrogens(elements[i - 1], bondingNumbers[i - 1], unsaturated));
    fragment->SetSlot(i, atom);
    if (const std::uint32_t family = ElementLocantFamily(elements[i - 1])) {
      fragment->SetLocant(MakeLocant(family, i), atom);
      // The bare element locant ("N", "S") names the first atom of the
      // element; the first nitrogen is the fragment's first attachment.
      if (family == LocantFamily::N) {
        if (!fragment->m_nAtom) fragment->m_nAtom = atom;
      } else if (!fragment->HasLocant(MakeLocant(family))) {
        fragment->SetLocant(MakeLocant(family), atom);
      }
    }
  }
  for (unsigned i = 2; i + 1 <= n; ++i) {
    if (unsaturated)
      AddAromaticBond(mol, ring[i - 1], ring[i]);
    else
      mol.NewBond(ring[i - 1], ring[i], 1);
  }
  if (unsaturated || benzo)
    AddAromaticBond(mol, ring[n - 1], ring[n]);
  else
    mol.NewBond(ring[n - 1], ring[n], 1);
  if (unsaturated)
    AddAromaticBond(mol, ring[n], ring[1]);
  else
    mol.NewBond(ring[n], ring[1], 1);
  if (benzo) {
    XqAtomBase* f1 = ring[n - 1];
    XqAtomBase* f2 = ring[n];
    f1->SetImplicitHCount(0);
    f2->SetImplicitHCount(0);
    XqAtomBase* prev = f1;
    for (unsigned k = 0; k < 4; ++k) {
      XqAtomBase* c = mol.NewAtom(6);
      c->SetAromatic(true);
      c->SetImplicitHCount(1);
      c->SetIntType(static_cast<int>(NumericLocant(n - 1 + k)));
      fragment->SetSlot(n - 1 + k, c);
      AddAromaticBond(mol, prev, c);
      prev = c;
    }
    AddAromaticBond(mol, prev, f2);
    const LocantCode first = NumericLocant(n - 2, 1);
    const LocantCode second = NumericLocant(n + 2, 1);
    f1->SetIntType(static_cast<int>(first));
    f2->SetIntType(static_cast<int>(second));
    fragment->SetLocant(first, f1);
    fragment->SetLocant(second, f2);
  }
  return fragment;
}

unsigned NameParser::ParseHantzschWidmanName(XqMolBase& mol, bool fusionAllowed) {
  if (m_state == ParseState::Multiplier || Scope()->multiplier != 1) return 0;
  const char* p = m_lexer.GetPosition();
  bool benzo = false;
  if (StartsWith(p, "BENZO[")) {
    benzo = true;
    p += 5;
  }
  // Locants with their bonding numbers.
  unsigned locants[kMaxHetero];
  unsigned lambdas[kMaxHetero];
  unsigned locantCount = 0;
  {
    char end = '-';
    const char* q = p;
    if (*q == '[') {
      if (!Digit1To9(q[1])) return 0;
      end = ']';
      ++q;
    }
    if (Digit1To9(*q)) {
      for (;;) {
        unsigned value = 0;
        if (q[0] == '1' && q[1] == '0') {
          value = 10;
          q += 2;
        } else if (Digit1To9(q[0])) {
          value = static_cast<unsigned>(q[0] - '0');
          ++q;
        } else {
          return 0;
        }
        if (locantCount == kMaxHetero) return 0;
        locants[locantCount] = value;
        lambdas[locantCount] = ParseLambdaValence(q);
        if (lambdas[locantCount] != 0) m_notes.ions.bondingNumberStated = true;
        ++locantCount;
        if (*q == ',') {
          ++q;
          continue;
        }
        break;
      }
      if (*q != end) return 0;
      p = q + 1;
    }
  }
  // Benzo inside the name: benzoxazole, 1,3-benzodioxole.
  if (StartsWith(p, "BENZ")) {
    if (benzo) return 0;
    benzo = true;
    p += 4;
    if (*p == 'O' && p[1] != 'X') ++p;
  }
  // Prefix items.
  unsigned itemCount = 0;
  unsigned multiplicity[kMaxHetero];
  unsigned itemElement[kMaxHetero];
  unsigned heteroCount = 0;
  bool elided = false;
  unsigned size = 0;
  bool saturated = false;
  for (;;) {
    static const struct {
      const char* text;
      unsigned value;
    } kMultipliers[] = {{"DI", 2},  {"TRI", 3},  {"TETR", 4}, {"PENT", 5}, {"HEX", 6},
                        {"HEPT", 7}, {"OCT", 8}, {"NON", 9},  {"DEC", 10}};
    unsigned m = 1;
    // The multipliers start with these letters; this runs on every word, and
    // most words start otherwise.
    const bool multiplierLetter =
        *p == 'D' || *p == 'T' || *p == 'P' || *p == 'H' || *p == 'O' || *p == 'N';
    for (const auto& mp : kMultipliers) {
      if (!multiplierLetter) break;
      if (!StartsWith(p, mp.text)) continue;
      const char* q = p + std::strlen(mp.text);
      if (mp.value <= 3) {
        m = mp.value;
        p = q;
        elided = false;
      } else if (*q == 'A') {
        m = mp.value;
        p = q + 1;
        elided = true;
      } else if (*q == 'O' || *q == 'I') {
        m = mp.value;
        p = q;
        elided = false;
      } else {
        return 0;
      }
      break;
    }
    unsigned element = 0;
    if (!ReadElementPrefix(p, elided, itemCount == 0, element)) return 0;
    if (itemCount == kMaxHetero || heteroCount + m > kMaxHetero) return 0;
    multiplicity[itemCount] = m;
    itemElement[itemCount] = element;
    ++itemCount;
    heteroCount += m;
    if (p[0] == 'A' && p[1] == 'N' && !StartsWith(p + 1, "NON")) {
      if (element != 8 && element != 16 && element != 34 && element != 52 && element != 83)
        return 0;
      if (StartsWith(p, "ANAPH") || StartsWith(p, "ANTHE") || StartsWith(p, "ANTHO") ||
          StartsWith(p, "ANTHR"))
        return 0;
      size = 6;
      saturated = true;
      p += 2;
      break;
    }
    if (p[0] == 'A') {
      ++p;
      elided = true;
      continue;
    }
    if (StartsWith(p, "OX")) {
      elided = false;
      continue;
    }
    if (!ReadStem(p, size, saturated)) return 0;
    break;
  }
  // Checks and placement.
  if (heteroCount > size) return 0;
  // Silicon is cited after the chalcogens and the pnictogens: "disiloxane"
  // and "disilaselenane" are chains, no ring names.
  for (unsigned i = 0; i + 1 < itemCount; ++i)
    if (itemElement[i] == 14 && IsSeniorToSilicon(itemElement[i + 1])) return 0;
  unsigned positions[kMaxHetero];
  unsigned bonding[kMaxHetero];
  bool unplaced = false;
  if (locantCount == 1) {
    if (heteroCount != 1 || (lambdas[0] == 0 && !benzo)) return 0;
    positions[0] = locants[0];
    bonding[0] = lambdas[0];
  } else if (locantCount == 0) {
    for (unsigned i = 0; i < heteroCount; ++i) {
      positions[i] = i + 1;
      bonding[i] = 0;
    }
    if (size == 5 && itemCount == 2 && multiplicity[0] == 1 && multiplicity[1] == 1 &&
        (itemElement[0] == 8 || itemElement[0] == 16) && itemElement[1] == 7)
      positions[1] = 3;
    unplaced =
        !ConventionalPositions(size, benzo, itemCount, itemElement[0], heteroCount, positions);
  } else {
    if (locantCount != heteroCount) return 0;
    // A lone ring is numbered from its senior heteroatom, the first one
    // cited: locants that start elsewhere belong to what follows the ring
    // ("2,4-thiazolidinedione" is 1,3-thiazolidine-2,4-dione).
    if (!benzo && locants[0] != 1) return 0;
    for (unsigned i = 0; i < heteroCount; ++i) {
      positions[i] = locants[i];
      bonding[i] = lambdas[i];
    }
  }
  unsigned elements[10];
  unsigned bondingNumbers[10];
  for (unsigned i = 0; i < 10; ++i) {
    elements[i] = 6;
    bondingNumbers[i] = 0;
  }
  unsigned next = 0;
  for (unsigned item = 0; item < itemCount; ++item) {
    for (unsigned k = 0; k < multiplicity[item]; ++k, ++next) {
      const unsigned pos = positions[next];
      if (pos < 1 || pos > size || elements[pos - 1] != 6) return 0;
      // A halogen has one bond at its standard valence: only with a bonding
      // number of 3 or more (1lambda3-iodole) can it take two ring bonds.
      const unsigned z = itemElement[item];
      if ((z == 9 || z == 17 || z == 35 || z == 53) && bonding[next] < 3) return 0;
      elements[pos - 1] = itemElement[item];
      bondingNumbers[pos - 1] = bonding[next];
    }
  }
  if (benzo && (elements[size - 2] != 6 || elements[size - 1] != 6)) return 0;
  const bool unsaturated = !saturated;

  // As the attached component of a fused name.
  if (fusionAllowed && unsaturated && *p == 'O') {
    XqGraphMol scratch;
    FragmentPtr attached =
        BuildHantzschWidmanRing(bondingNumbers, *scratch, benzo, unsaturated, size, elements);
    const char* before = m_lexer.GetPosition();
    m_lexer.SetPosition(p + 1);
    const unsigned k = ParseFusedName(*scratch, attached.get());
    if (k != 0) return k;
    m_lexer.SetPosition(before);
  }
  if (unplaced) {
    // Said when the ring name is the whole word; a longer word may still
    // read otherwise.
    const char* rest = *p == 'E' ? p + 1 : p;
    if (*rest == '\0' || *rest == ' ' || *rest == ';') {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Ring name without locants: the positions of its heteroatoms are not defined\n");
    }
    return 0;
  }
  // A five-membered ring name keeps its final e unless a vowel follows
  // ("thiol-2-yl", "1,3-dioxol-2-one"): a word ending in "...ol" is the
  // class word of an -SH/-SeH/-TeH compound ("ethyl selenol"), no ring.
  // A fused or located name without it ("1,3-benzoxathiol") still reads.
  if (*p != 'E' && !benzo && locantCount == 0 && heteroCount == 1 && size == 5 && unsaturated &&
      p[-2] == 'O' && p[-1] == 'L' && (*p == '\0' || *p == ' ' || *p == ';'))
    return 0;
  if (*p == 'E') ++p;
  m_lexer.SetPosition(p);
  m_parent = BuildHantzschWidmanRing(bondingNumbers, mol, benzo, unsaturated, size, elements);
  const bool plainBonding =
      std::all_of(bondingNumbers, bondingNumbers + size, [](unsigned b) { return b == 0; });
  m_hwParent = unsaturated && plainBonding && &mol == m_mol ? m_parent.get() : nullptr;
  return unsaturated || benzo ? 2 : 1;
}

namespace {

// The usual valence of a ring atom of a mancude Hantzsch-Widman ring; 0 for
// an element this rule leaves alone.
unsigned UsualRingValence(unsigned z) {
  switch (z) {
    case 6:
    case 14:
    case 32:
    case 50:
    case 82: return 4;
    case 5:
    case 7:
    case 13:
    case 15:
    case 31:
    case 33:
    case 49:
    case 51:
    case 81:
    case 83: return 3;
    case 8:
    case 16:
    case 34:
    case 52: return 2;
    default: return 0;
  }
}

// A ring nitrogen that "-ium" made a cation, with three bonds and
// hydrogens.
bool IsRingNitrogenCation(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 7 && atom.GetFormalCharge() == 1 &&
         atom.GetExplicitDegree() + atom.GetImplicitHCount() == 3;
}

// Whether the atoms marked in 'open' (indices into 'atoms') can all be paired
// along the aromatic bonds between them.
bool PairsAll(const std::vector<XqAtomBase*>& atoms, std::vector<bool>& open) {
  unsigned stepsLeft = std::numeric_limits<unsigned>::max();
  return PairsAlongAromaticBonds(atoms, open, 0, stepsLeft);
}

}  // namespace

bool HantzschWidmanRingPairsBare(const Fragment& fragment) {
  std::vector<XqAtomBase*> atoms;
  for (std::uint32_t i = 1; i <= fragment.SlotCount(); ++i)
    if (XqAtomBase* atom = fragment.Slot(i)) atoms.push_back(atom);
  std::vector<bool> open(atoms.size(), false);
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const XqAtomBase& atom = *atoms[i];
    const unsigned valence = UsualRingValence(atom.GetAtomicNum());
    if (valence == 0 || atom.GetFormalCharge() != 0) return false;
    unsigned used = atom.GetImplicitHCount();
    for (XqBondBase& bond : XqBondsOf(atom)) used += bond.IsAromatic() ? 1 : bond.GetOrder();
    if (used + 1 == valence) open[i] = true;
    else if (used + 1 < valence) return false;
  }
  return PairsAll(atoms, open);
}

namespace {

// The first neutral ring nitrogen with a group and no hydrogen that, given
// back a double bond, lets the system pair (its index; atoms.size() when
// none does). open is left as it was.
std::size_t SubstitutedNitrogenThatPairs(const std::vector<XqAtomBase*>& atoms,
                                         std::vector<bool>& open) {
  for (std::size_t j = 0; j < atoms.size(); ++j) {
    const XqAtomBase& nitrogen = *atoms[j];
    if (nitrogen.GetAtomicNum() != 7 || nitrogen.GetFormalCharge() != 0 ||
        nitrogen.GetImplicitHCount() != 0 || nitrogen.GetExplicitDegree() != 3 || open[j])
      continue;
    open[j] = true;
    const bool paired = PairsAll(atoms, open);
    open[j] = false;
    if (paired) return j;
  }
  return atoms.size();
}

// The hydron of "-ium" without a locant went to a bare ring nitrogen before
// the prefixes took theirs; where a ring nitrogen with a group on it then
// leaves the system unable to pair, the charge is that nitrogen's and the
// hydron goes (2,3,5-triphenyltetrazolium is 2,3,5-triphenyl-2H-tetrazol-
// 3-ium). True when that lets the system pair.
bool ChargeSubstitutedRingNitrogen(const std::vector<XqAtomBase*>& atoms, std::vector<bool>& open) {
  std::size_t cation = atoms.size();
  for (std::size_t i = 0; i < atoms.size() && cation == atoms.size(); ++i)
    if (IsRingNitrogenCation(*atoms[i]) && atoms[i]->GetImplicitHCount() == 1) cation = i;
  if (cation == atoms.size()) return false;
  const std::size_t j = SubstitutedNitrogenThatPairs(atoms, open);
  if (j == atoms.size()) return false;
  open[j] = true;
  atoms[cation]->SetImplicitHCount(0);
  atoms[cation]->SetFormalCharge(0);
  atoms[j]->SetFormalCharge(1);
  return true;
}

// A group named on a ring nitrogen that has no hydrogen in the ring as
// named ("3-methylbenzothiazole"): given back its double bond, that nitrogen
// lets the system pair, so the ring needs no indicated hydrogen; no ring
// position takes one, and the clean-up reads the tautomer the group leaves
// (3-methyl-2-mercaptobenzothiazole is 3-methylbenzothiazole-2(3H)-thione)
// or fails the name.
bool PairsWithRingNitrogenFree(const std::vector<XqAtomBase*>& atoms, std::vector<bool>& open) {
  return SubstitutedNitrogenThatPairs(atoms, open) != atoms.size();
}

// Whether the atom lies in a five-membered ring: two of its neighbours are
// joined through two further atoms. Ring flags are not perceived while a
// name is read, so the bonds are walked here.
bool InFiveMemberedRing(XqAtomBase& atom) {
  std::vector<XqAtomBase*> nbrs;
  for (XqBondBase& bond : XqBondsOf(atom))
    if (XqAtomBase* nbr = bond.GetNbr(&atom)) nbrs.push_back(nbr);
  for (XqAtomBase* a : nbrs) {
    for (XqBondBase& ac : XqBondsOf(*a)) {
      XqAtomBase* c = ac.GetNbr(a);
      if (!c || c == &atom) continue;
      for (XqBondBase& cd : XqBondsOf(*c)) {
        XqAtomBase* d = cd.GetNbr(c);
        if (!d || d == &atom || d == a) continue;
        for (XqAtomBase* b : nbrs)
          if (b != a && b != c && b != d)
            for (XqBondBase& db : XqBondsOf(*d))
              if (db.GetNbr(d) == b) return true;
      }
    }
  }
  return false;
}

// The sets of open ring positions (indices below ringSize) of one size whose
// hydrogens let the rest of the system pair: how many there are, and the
// first of them, of all, of those made of nitrogens only, and of those made
// of lactam nitrogens (each beside the carbon of a ketone).
struct AddedHydrogenSets {
  unsigned count = 0;
  unsigned nitrogenCount = 0;
  unsigned lactamCount = 0;
  std::vector<std::size_t> first;
  std::vector<std::size_t> firstNitrogen;
  std::vector<std::size_t> firstLactam;
  // A few sets of each kind beyond the first, kept to ask whether they are
  // alike by the ring's symmetry (N1 or N3 of pyrimidin-2-one).
  std::vector<std::vector<std::size_t>> more;
  std::vector<std::vector<std::size_t>> moreNitrogen;
  std::vector<std::vector<std::size_t>> moreLactam;
};

// Several sets of one kind are kept up to this count; more than that is no
// symmetry of a ring the name leaves open.
constexpr std::size_t kAlikeSetsKept = 6;

// Whether the atom has a double bond outside the aromatic bonds (the C=O of
// a ring ketone).
bool HasPlainDoubleBond(XqAtomBase& atom) {
  for (XqBondBase& bond : XqBondsOf(atom))
    if (!bond.IsAromatic() && bond.GetOrder() == 2) return true;
  return false;
}

// Whether a neighbour of the atom has such a double bond (the nitrogen of a
// lactam).
bool BesideDoubleBond(XqAtomBase& atom) {
  for (XqBondBase& bond : XqBondsOf(atom)) {
    XqAtomBase* nbr = bond.GetNbr(&atom);
    if (nbr && HasPlainDoubleBond(*nbr)) return true;
  }
  return false;
}

void CollectAddedHydrogens(const std::vector<XqAtomBase*>& atoms, std::size_t ringSize,
                           std::vector<bool>& open, XqMolBase& mol, std::size_t from, unsigned left,
                           std::vector<std::size_t>& chosen, AddedHydrogenSets& sets) {
  if (left == 0) {
    if (!PairsAll(atoms, open)) return;
    const bool nitrogens = std::all_of(
        chosen.begin(), chosen.end(), [&](std::size_t i) { return atoms[i]->GetAtomicNum() == 7; });
    const auto keep = [&](unsigned& count, std::vector<std::size_t>& first,
                          std::vector<std::vector<std::size_t>>& more) {
      if (count++ == 0) first = chosen;
      else if (more.size() < kAlikeSetsKept) more.push_back(chosen);
    };
    keep(sets.count, sets.first, sets.more);
    if (!nitrogens) return;
    keep(sets.nitrogenCount, sets.firstNitrogen, sets.moreNitrogen);
    const bool lactam = std::all_of(chosen.begin(), chosen.end(),
                                    [&](std::size_t i) { return BesideDoubleBond(*atoms[i]); });
    if (lactam) keep(sets.lactamCount, sets.firstLactam, sets.moreLactam);
    return;
  }
  for (std::size_t i = from; i < ringSize; ++i) {
    if (!open[i]) continue;
    open[i] = false;
    chosen.push_back(i);
    CollectAddedHydrogens(atoms, ringSize, open, mol, i + 1, left - 1, chosen, sets);
    chosen.pop_back();
    open[i] = true;
  }
}

// Whether the hydrogens of each of several sets of ring positions give one
// molecule (N1 or N3 of pyrimidin-2-one, of 1,3,5-triazin-2-one): the ring's
// symmetry then leaves nothing open. A molecule whose text cannot be read
// counts as unlike.
bool AddedHydrogenSetsAlike(const std::vector<XqAtomBase*>& ring,
                            const std::vector<XqAtomBase*>& atoms, XqMolBase& mol,
                            const std::vector<std::size_t>& first,
                            const std::vector<std::vector<std::size_t>>& more, unsigned count) {
  if (count != more.size() + 1) return false;
  // Places of different symmetry classes are never alike: most sets part
  // there, before a whole molecule is written for each.
  const std::vector<unsigned> classes =
      RingPlaceClasses(std::vector<const XqAtomBase*>(atoms.begin(), atoms.end()));
  const auto classesOf = [&](const std::vector<std::size_t>& set) {
    std::vector<unsigned> of;
    for (std::size_t i : set) of.push_back(classes[i]);
    std::sort(of.begin(), of.end());
    return of;
  };
  const std::vector<unsigned> firstClasses = classesOf(first);
  for (const std::vector<std::size_t>& set : more)
    if (classesOf(set) != firstClasses) return false;
  const auto textWith = [&](const std::vector<std::size_t>& set) {
    for (std::size_t i : set) ring[i]->SetImplicitHCount(ring[i]->GetImplicitHCount() + 1);
    std::string text = SettledCanonicalSmiles(mol);
    for (std::size_t i : set) ring[i]->SetImplicitHCount(ring[i]->GetImplicitHCount() - 1);
    return text;
  };
  const std::string text = textWith(first);
  if (text.empty()) return false;
  return std::all_of(more.begin(), more.end(),
                     [&](const std::vector<std::size_t>& set) { return textWith(set) == text; });
}

// The added hydrogen of a ring word's ketone that the name leaves out
// ("pyridin-2-one", "pyrimidine-2,4-dione"): the fewest ring positions
// whose hydrogens let the system pair. Of several such sets, the one made of
// ring nitrogens is the tautomer a chemist means (pyridin-2(1H)-one,
// quinolin-4(1H)-one), and of several of those the one of lactam nitrogens
// (pyrimidin-4(3H)-one, as 4-pyrimidone is). Where that leaves more than
// one (naphthalen-1(2H)- or 1(4H)-one; N1 or N3 of quinazolin-2-one), the
// name leaves the compound open: false, with a message.
bool PlaceAddedHydrogens(const std::vector<XqAtomBase*>& ring,
                         const std::vector<XqAtomBase*>& atoms, std::vector<bool>& open,
                         XqMolBase& mol) {
  constexpr unsigned kMostAdded = 3;
  const auto openCount = static_cast<unsigned>(std::count(open.begin(), open.end(), true));
  // Each ketone of the ring accounts for one added hydrogen ("pyrimidine-
  // 2,4-dione": N1 and N3); a ring that needs more names another ring than
  // the one written ("3H-1,2-oxazol-5-one" would be the oxazolidinone).
  const auto ketones = static_cast<unsigned>(std::count_if(
      ring.begin(), ring.end(), [](XqAtomBase* a) { return HasPlainDoubleBond(*a); }));
  std::vector<std::size_t> chosen;
  for (unsigned size = 1; size <= kMostAdded && size <= openCount; ++size) {
    if ((openCount - size) % 2 != 0) continue;
    AddedHydrogenSets sets;
    CollectAddedHydrogens(atoms, ring.size(), open, mol, 0, size, chosen, sets);
    if (sets.count == 0) continue;
    if (ketones != 0 && size > ketones) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The ring ketone leaves more ring positions without a double bond than its added "
          "hydrogen fills: the name gives no ring of that form (name the saturated ring: "
          "1,2-oxazolidin-5-one)\n");
      return false;
    }
    const std::vector<std::size_t>* pick = nullptr;
    if (sets.nitrogenCount == 1) pick = &sets.firstNitrogen;
    else if (sets.nitrogenCount > 1 && sets.lactamCount == 1) pick = &sets.firstLactam;
    else if (sets.nitrogenCount == 0 && sets.count == 1) pick = &sets.first;
    else if (sets.lactamCount > 1 && AddedHydrogenSetsAlike(ring, atoms, mol, sets.firstLactam,
                                                            sets.moreLactam, sets.lactamCount))
      pick = &sets.firstLactam;
    else if (sets.nitrogenCount > 1 && sets.lactamCount == 0 &&
             AddedHydrogenSetsAlike(ring, atoms, mol, sets.firstNitrogen, sets.moreNitrogen,
                                    sets.nitrogenCount))
      pick = &sets.firstNitrogen;
    else if (sets.nitrogenCount == 0 &&
             AddedHydrogenSetsAlike(ring, atoms, mol, sets.first, sets.more, sets.count))
      pick = &sets.first;
    if (!pick) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The ring ketone needs its added hydrogen (as in naphthalen-1(2H)-one): more than "
          "one ring position can take it\n");
      return false;
    }
    for (std::size_t i : *pick) ring[i]->SetImplicitHCount(ring[i]->GetImplicitHCount() + 1);
    return true;
  }
  return true;
}

// A ketone on a ring whose default position for the indicated hydrogen a
// group took ("1-phenyl-3-methylpyrazol-5-one": the phenyl on N1) needs an
// added hydrogen that the name leaves out. One ring position that lets the
// rest pair takes it; of several (N2 or C4 there) the name does not say
// which: false, with a message. Where none serves, the Kekule step says so.
// With defaultKept, the default position holds the ring's own hydrogen
// itself ("5-pyrazolone") and the message says so.
bool PlaceHydrogenBesideTakenDefault(const std::vector<XqAtomBase*>& ring,
                                     const std::vector<XqAtomBase*>& atoms, std::vector<bool>& open,
                                     bool defaultKept = false) {
  std::vector<std::size_t> serving;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (!open[i]) continue;
    open[i] = false;
    if (PairsAll(atoms, open)) serving.push_back(i);
    open[i] = true;
  }
  if (serving.empty()) return true;
  if (serving.size() == 1) {
    XqAtomBase& atom = *ring[serving.front()];
    atom.SetImplicitHCount(atom.GetImplicitHCount() + 1);
    return true;
  }
  if (defaultKept) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The ring ketone needs its added hydrogen (as in 1H-pyrazol-5(4H)-one) beside the "
        "ring's own hydrogen that its locant keeps: %zuH or %zuH can take it\n",
        serving[0] + 1, serving[1] + 1);
    return false;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "The ring ketone needs its added hydrogen (as in 1-methyl-1H-pyrazol-5(4H)-one) once a "
      "group holds the ring's own hydrogen position: %zuH or %zuH can take it\n",
      serving[0] + 1, serving[1] + 1);
  return false;
}

// Whether the ketone's locant on a bare monocycle is higher than a
// symmetry of the ring's heteroatoms would give it: "pyrazol-5-one" with
// no hydrogen on the ring would be 3H-pyrazol-3-one, so the 5 says that N1
// keeps the ring's own hydrogen (1H-pyrazol-5-one, which needs an added
// hydrogen). Rotations and reflections that map each heteroatom onto the
// same element count.
bool KetoneLocantKeepsRingHydrogen(const std::vector<XqAtomBase*>& ring, std::size_t ketone) {
  const std::size_t n = ring.size();
  // A monocycle only: each position has two ring neighbours (purine does not).
  for (XqAtomBase* atom : ring) {
    unsigned inRing = 0;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      inRing += std::find(ring.begin(), ring.end(), &nbr) != ring.end() ? 1 : 0;
    if (inRing != 2) return false;
  }
  for (std::size_t shift = 0; shift < n; ++shift) {
    for (const bool mirrored : {false, true}) {
      const auto image = [&](std::size_t i) {
        return mirrored ? (shift + n - i) % n : (shift + i) % n;
      };
      if (image(ketone) >= ketone) continue;
      bool same = true;
      for (std::size_t i = 0; i < n && same; ++i)
        same = ring[i]->GetAtomicNum() == ring[image(i)]->GetAtomicNum();
      if (same) return true;
    }
  }
  return false;
}

}  // namespace

void TakeMancudeRing(MancudeRings& mancude, const Fragment& fragment, XqAtomBase* byDefault,
                     MancudePlacement placement) {
  std::vector<XqAtomBase*> ring;
  for (std::uint32_t i = 1; i <= fragment.SlotCount(); ++i)
    if (XqAtomBase* atom = fragment.Slot(i)) ring.push_back(atom);
  if (byDefault && std::find(ring.begin(), ring.end(), byDefault) == ring.end())
    ring.push_back(byDefault);
  if (!ring.empty()) mancude.rings.push_back({std::move(ring), byDefault, placement});
}

bool SettleMancudeRingHydrogens(XqChem::XqMolBase& mol, const MancudeRings& mancude) {
  constexpr std::size_t kLargestSystem = 32;
  // A porphyrin whose inner nitrogens no hydro prefix or charge has touched
  // takes the two inner NH of 21H,23H-porphyrin.
  for (const MancudeRings::PorphyrinCore& core : mancude.porphyrinCores) {
    const bool bare = std::all_of(core.begin(), core.end(), [](const XqAtomBase* n) {
      return n->GetAtomicNum() == 7 && n->GetImplicitHCount() == 0 && n->GetFormalCharge() == 0 &&
             n->GetExplicitDegree() == 2;
    });
    if (!bare) continue;
    core[0]->SetImplicitHCount(1);
    core[2]->SetImplicitHCount(1);
  }
  if (mancude.rings.empty()) return true;
  // The name of a bare substituent group ("9-fluorenylmethyl") names no
  // compound whose tautomer convention could place the hydrogen.
  for (const XqAtomBase& atom : XqAtomsOf(mol))
    if (atom.GetAtomicNum() == 0) return true;
  bool settled = true;
  for (const MancudeRing& record : mancude.rings) {
    const std::vector<XqAtomBase*>& ring = record.atoms;
    MancudePlacement placement = record.placement;
    if (placement == MancudePlacement::KetoneAddedElseLowest)
      placement = std::any_of(ring.begin(), ring.end(),
                              [](XqAtomBase* a) { return HasPlainDoubleBond(*a); })
                      ? MancudePlacement::AddedHydrogen
                      : MancudePlacement::LowestServing;
    // Only a ketone (thione, imine, ylidene) on a bare ring word asks for an
    // added hydrogen; most such rings carry none and pair as they are, and a
    // ring that fails to pair for another reason ("4a-methylnaphthalene") is
    // left to the message of the Kekule step.
    if (placement == MancudePlacement::AddedHydrogen &&
        std::none_of(ring.begin(), ring.end(),
                     [](XqAtomBase* a) { return HasPlainDoubleBond(*a); }))
      continue;
    // The aromatic system of the ring: its positions in locant order, then
    // the fusion atoms of a benzo ring reached through aromatic bonds.
    std::vector<XqAtomBase*> atoms = ring;
    bool usable = true;
    for (std::size_t i = 0; i < atoms.size() && usable; ++i) {
      for (XqBondBase& bond : XqBondsOf(*atoms[i])) {
        if (!bond.IsAromatic()) continue;
        XqAtomBase* nbr = bond.GetNbr(atoms[i]);
        if (!nbr || std::find(atoms.begin(), atoms.end(), nbr) != atoms.end()) continue;
        if (atoms.size() == kLargestSystem) {
          usable = false;
          break;
        }
        atoms.push_back(nbr);
      }
    }
    if (!usable) continue;
    // Atoms that still want a double bond inside the system.
    std::vector<bool> open(atoms.size(), false);
    for (std::size_t i = 0; i < atoms.size() && usable; ++i) {
      XqAtomBase& atom = *atoms[i];
      // A ring carbon made a cation or anion by its ending ("1,3-dithiol-2-
      // ylium", "inden-1-ide") has three bonds and hydrogens in all: it pairs
      // as a neutral ring atom does, so the hydrogen the ring lacks goes where
      // it goes on the neutral ring (2H-1,3-dithiol-2-ylium, 1H-inden-1-ide).
      // A ring nitrogen made a cation by "-ium" has four bonds and
      // hydrogens in all: the hydron it took is not the ring's indicated
      // hydrogen (imidazolium is 1H-imidazol-3-ium).
      const int charge = atom.GetFormalCharge();
      const bool carbonIon = atom.GetAtomicNum() == 6 && (charge == 1 || charge == -1);
      const bool nitrogenCation = IsRingNitrogenCation(atom);
      const unsigned valence = carbonIon        ? 3
                               : nitrogenCation ? 4
                                                : UsualRingValence(atom.GetAtomicNum());
      if (valence == 0 || (charge != 0 && !carbonIon && !nitrogenCation)) {
        usable = false;
        break;
      }
      unsigned used = atom.GetImplicitHCount();
      bool inSystem = false;
      for (XqBondBase& bond : XqBondsOf(atom)) {
        used += bond.IsAromatic() ? 1 : bond.GetOrder();
        inSystem = inSystem || bond.IsAromatic();
      }
      if (!inSystem) continue;
      if (used + 1 == valence) open[i] = true;
      else if (used + 1 < valence) usable = false;
    }
    if (!usable) continue;
    // A ketone on a monocycle that pairs with no hydrogen at all, at a locant
    // that only the ring's own hydrogen on its default nitrogen makes right:
    // that nitrogen keeps it, and the ketone needs an added hydrogen
    // ("3-methyl-5-pyrazolone"; never 5-methyl-3H-pyrazol-3-one).
    if (placement == MancudePlacement::LowestServing && record.byDefault &&
        atoms.size() == ring.size() && PairsAll(atoms, open)) {
      const auto at = std::find(ring.begin(), ring.end(), record.byDefault);
      const auto ketone = std::find_if(ring.begin(), ring.end(),
                                       [](XqAtomBase* a) { return HasPlainDoubleBond(*a); });
      const std::size_t index = static_cast<std::size_t>(at - ring.begin());
      if (at != ring.end() && ketone != ring.end() && open[index] &&
          record.byDefault->GetAtomicNum() == 7 &&
          KetoneLocantKeepsRingHydrogen(ring, static_cast<std::size_t>(ketone - ring.begin()))) {
        open[index] = false;
        record.byDefault->SetImplicitHCount(record.byDefault->GetImplicitHCount() + 1);
        settled = PlaceHydrogenBesideTakenDefault(ring, atoms, open, true) && settled;
        continue;
      }
    }
    if (PairsAll(atoms, open) || ChargeSubstitutedRingNitrogen(atoms, open)) continue;
    if (placement != MancudePlacement::AddedHydrogen && !record.byDefault &&
        PairsWithRingNitrogenFree(atoms, open))
      continue;
    if (placement == MancudePlacement::AddedHydrogen) {
      settled = PlaceAddedHydrogens(ring, atoms, open, mol) && settled;
      continue;
    }
    // The default position, or the lowest ring position, whose hydrogen lets
    // the rest pair. A fused name takes it only on a nitrogen of a
    // five-membered ring; where none serves (cyclopenta[b]pyridine,
    // benzo[a]fluorene) the name leaves open which of several compounds it
    // means, and says so.
    // Once the hydron of "-ium" sits on a ring nitrogen, the ring's own
    // hydrogen goes to the lowest other ring nitrogen that serves
    // (imidazolium, pyrazolium; a default position the hydron took passes
    // it on). Where none does, a carbon would take it and the cation would
    // lose the ring's conjugation ("pyrrolium", "1,2,3-dithiazolium" as a
    // CH2 ring): the name leaves open where it goes.
    const XqAtomBase* byDefault = record.byDefault;
    const bool defaultTaken = byDefault && IsRingNitrogenCation(*byDefault);
    if (defaultTaken) byDefault = nullptr;
    bool hydronTaken = false;
    for (const XqAtomBase* member : ring)
      hydronTaken = hydronTaken || IsRingNitrogenCation(*member);
    const auto place = [&](bool fiveRingNitrogenOnly) {
      for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!open[i] || (byDefault && ring[i] != byDefault) || IsRingNitrogenCation(*ring[i]))
          continue;
        if ((fiveRingNitrogenOnly || hydronTaken) && ring[i]->GetAtomicNum() != 7) continue;
        if (fiveRingNitrogenOnly && !InFiveMemberedRing(*ring[i])) continue;
        open[i] = false;
        const bool paired = PairsAll(atoms, open);
        open[i] = true;
        if (!paired) continue;
        ring[i]->SetImplicitHCount(ring[i]->GetImplicitHCount() + 1);
        return true;
      }
      return false;
    };
    if (hydronTaken && placement != MancudePlacement::FiveRingNitrogen) {
      if (!place(false)) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "The ring cation needs an indicated hydrogen (as in 2H-pyrrol-1-ium) to say where "
            "the ring's own hydrogen goes\n");
        settled = false;
      }
    } else if (placement != MancudePlacement::FiveRingNitrogen) {
      const auto ketone = [](XqAtomBase* a) { return HasPlainDoubleBond(*a); };
      if (!place(false) && byDefault) {
        const auto at = std::find(ring.begin(), ring.end(), byDefault);
        const bool defaultOpen =
            at != ring.end() && open[static_cast<std::size_t>(at - ring.begin())];
        if (std::any_of(ring.begin(), ring.end(), ketone)) {
          settled = PlaceHydrogenBesideTakenDefault(ring, atoms, open) && settled;
        } else if (!defaultOpen && byDefault->GetImplicitHCount() > 0) {
          // Hydro prefixes took the default position ("2,3-dihydropyran"):
          // the indicated hydrogen goes to the lowest position that lets
          // the rest pair, as the lowest locant of 2,3-dihydro-4H-pyran
          // (3,4-dihydro-2H-pyran) gives it.
          byDefault = nullptr;
          place(false);
        }
      }
    } else if (!place(true)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The fused name needs an indicated hydrogen (as in 1H-) to say where its "
          "hydrogen goes\n");
    }
  }
  return settled;
}

}  // namespace XqIUPAC
