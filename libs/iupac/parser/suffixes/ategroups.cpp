// Acid-anion and ester suffix groups (cyclohexanecarboxylate,
// methanesulfonate): each group hangs on the parent by its central atom;
// its acid atom takes a substituent named earlier (an ester) or becomes an
// anion.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "acids/acidskeleton.h"
#include "acids/diesteranionsides.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

// Acid groups of one suffix whose ester sides are compared pairwise; more
// are not checked.
constexpr unsigned kMaxCheckedAteGroups = 6;

// The group on an acid atom written out atom by atom (element, isotope,
// charge, hydrogens, bond orders, ring closures) in the order of its bonds:
// copies of one group word ("diethyl") write alike and need no exchange
// test, which would also read the parent before its hydrogens are settled.
void WriteAteEsterGroup(const XqAtomBase& atom, const XqAtomBase* from,
                        std::vector<const XqAtomBase*>& seen, std::string& out) {
  seen.push_back(&atom);
  out += std::to_string(atom.GetAtomicNum()) + '.' + std::to_string(atom.GetIsotope()) + '.' +
         std::to_string(atom.GetFormalCharge()) + '.' + std::to_string(atom.GetImplicitHCount());
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (&nbr == from) continue;
    out += '(' + std::to_string(atom.GetBond(&nbr)->GetOrder());
    const auto at = std::find(seen.begin(), seen.end(), &nbr);
    if (at != seen.end()) {
      out += '#' + std::to_string(at - seen.begin());
    } else {
      WriteAteEsterGroup(nbr, &atom, seen, out);
    }
    out += ')';
  }
}

// Whether both acid atoms carry an ester group and the two groups are
// written alike.
bool AteEsterGroupsCopies(const XqAtomBase& acid1, const XqAtomBase& central1,
                          const XqAtomBase& acid2, const XqAtomBase& central2) {
  std::string text[2];
  const XqAtomBase* acids[2] = {&acid1, &acid2};
  const XqAtomBase* centrals[2] = {&central1, &central2};
  for (unsigned k = 0; k < 2; ++k) {
    if (acids[k]->GetExplicitDegree() != 2) return false;
    std::vector<const XqAtomBase*> seen;
    WriteAteEsterGroup(*acids[k], centrals[k], seen, text[k]);
  }
  return text[0] == text[1];
}

// A group written as its central atom, its doubly bonded parts in
// parentheses and the chain to the acid atom, which comes last:
// "C(=O)O" carboxylate, "S(=O)(=N)O" sulfonimidate. "=N" is =NH, "=NN"
// =N-NH2, "=NO" =N-OH; a chain N is NH.
struct AteGroup {
  TokenCode token;
  const char* group;
};

constexpr AteGroup kAteGroups[] = {
    {Word::CARBIMIDOPEROXOATE, "C(=N)OO"},   {Word::CARBOXIMIDOPEROXOATE, "C(=N)OO"},
    {Word::CARBIMIDOSELENOATE, "C(=N)Se"},   {Word::CARBOXIMIDOSELENOATE, "C(=N)Se"},
    {Word::CARBIMIDOTELLUROATE, "C(=N)Te"},  {Word::CARBOXIMIDOTELLUROATE, "C(=N)Te"},
    {Word::CARBIMIDOTHIOATE, "C(=N)S"},      {Word::CARBOXIMIDOTHIOATE, "C(=N)S"},
    {Word::CARBODISELENOATE, "C(=Se)Se"},    {Word::CARBODITELLUROATE, "C(=Te)Te"},
    {Word::CARBODITHIOATE, "C(=S)S"},        {Word::CARBOHYDRAZONATE, "C(=NN)O"},
    {Word::CARBOHYDRAZONOPEROXOATE, "C(=NN)OO"}, {Word::CARBOHYDRAZONOSELENOATE, "C(=NN)Se"},
    {Word::CARBOHYDRAZONOTELLUROATE, "C(=NN)Te"}, {Word::CARBOHYDRAZONOTHIOATE, "C(=NN)S"},
    {Word::CARBOHYDROXAMATE, "C(=O)NO"},     {Word::CARBOHYDROXIMATE, "C(=NO)O"},
    {Word::CARBOPEROXOATE, "C(=O)OO"},       {Word::PEROXYCARBOXYLATE, "C(=O)OO"},
    {Word::CARBOXIMIDATE, "C(=N)O"},         {Word::CARBOXYLATE, "C(=O)O"},
    {Word::SELENENATE, "SeO"},               {Word::SELENINATE, "Se(=O)O"},
    {Word::SELENONATE, "Se(=O)(=O)O"},       {Word::SULFENATE, "SO"},
    {Word::SULFENOPEROXOATE, "SOO"},         {Word::SULFINATE, "S(=O)O"},
    {Word::SULFINIMIDATE, "S(=N)O"},         {Word::SULFINOPEROXOATE, "S(=O)OO"},
    {Word::SULFONATE, "S(=O)(=O)O"},         {Word::SULFONIMIDATE, "S(=O)(=N)O"},
    {Word::SULFONODIIMIDATE, "S(=N)(=N)O"},  {Word::SULFONOPEROXOATE, "S(=O)(=O)OO"},
    {Word::TELLURENATE, "TeO"},              {Word::TELLURINATE, "Te(=O)O"},
    {Word::TELLURONATE, "Te(=O)(=O)O"},
};

// The table has one notation for each word of the suffix table's Ate row,
// and for no other word.
constexpr bool NotatesEachAteWordOnce() {
  constexpr unsigned n = sizeof(kAteGroups) / sizeof(kAteGroups[0]);
  if (n != kAteGroupCount) return false;
  for (unsigned i = 0; i < n; ++i) {
    if (!IsAteGroupToken(kAteGroups[i].token)) return false;
    for (unsigned k = 0; k < i; ++k)
      if (kAteGroups[k].token == kAteGroups[i].token) return false;
  }
  return true;
}
static_assert(NotatesEachAteWordOnce(),
              "kAteGroups must give one notation for each word of the Ate row of suffixrows.tsv");

// Reads one element symbol of the notation.
unsigned ReadElement(const char*& p) {
  if (p[0] == 'S' && p[1] == 'e') { p += 2; return 34; }
  if (p[0] == 'T' && p[1] == 'e') { p += 2; return 52; }
  switch (*p++) {
    case 'C': return 6;
    case 'N': return 7;
    case 'O': return 8;
    case 'S': return 16;
    default: return 0;
  }
}


struct BuiltGroup {
  XqAtomBase* central = nullptr;
  XqAtomBase* acid = nullptr;
  XqAtomBase* nitrogens[2] = {nullptr, nullptr};
  unsigned nitrogenCount = 0;
  XqAtomBase* oximeOxygen = nullptr;
};

BuiltGroup BuildGroup(XqMolBase& mol, const char* p) {
  BuiltGroup built;
  built.central = mol.NewAtom(ReadElement(p));
  while (*p == '(') {
    p += 2;  // "(="
    const unsigned z = ReadElement(p);
    if (z == 7) {
      XqAtomBase* n = mol.NewAtom(7);
      mol.NewBond(built.central, n, 2);
      if (*p == 'N') {  // =N-NH2
        ++p;
        XqAtomBase* terminal = NewAtomWithHydrogens(mol, 7, 2);
        mol.NewBond(n, terminal, 1);
        built.nitrogens[built.nitrogenCount++] = terminal;
      } else if (*p == 'O') {  // =N-OH
        ++p;
        built.oximeOxygen = NewAtomWithHydrogens(mol, 8, 1);
        mol.NewBond(n, built.oximeOxygen, 1);
      } else {
        n->SetImplicitHCount(1);
        built.nitrogens[built.nitrogenCount++] = n;
      }
    } else {
      mol.NewBond(built.central, mol.NewAtom(z), 2);
    }
    ++p;  // ")"
  }
  XqAtomBase* previous = built.central;
  while (*p) {
    const unsigned z = ReadElement(p);
    XqAtomBase* atom = mol.NewAtom(z);
    mol.NewBond(previous, atom, 1);
    if (z == 7) {
      atom->SetImplicitHCount(1);
      built.nitrogens[built.nitrogenCount++] = atom;
    }
    previous = atom;
  }
  built.acid = previous;
  built.acid->SetImplicitHCount(1);
  return built;
}

}  // namespace

bool NameParser::BuildAteGroups(TokenCode token) {
  const char* notation = nullptr;
  for (const AteGroup& row : kAteGroups)
    if (row.token == token) notation = row.group;
  if (!notation || !m_fragment) return m_lexer.ReportSyntaxError();
  if (m_peroxyAcidEnding && token == Word::CARBOXYLATE) {
    // tert-butyl peroxycyclohexanecarboxylate: the peroxy acid's group.
    m_peroxyAcidEnding = false;
    notation = "C(=O)OO";
  }
  Fragment& f = *m_fragment;
  NameScope& scope = *Scope();
  const unsigned m = scope.multiplier;
  const bool located = scope.count >= m;
  // Groups without locants wait to be placed as the acid's own groups are,
  // beside the prefixes: "ethanedisulfonate" as "ethanedisulfonic acid", one
  // on each carbon ("benzenedisulfonate" names no places and fails), and
  // "sodium hydroxyethanesulfonate" as its acid, the 2-hydroxy compound.
  // Bonded at once, the group would take the first free position and leave
  // the prefixes to follow it there.
  const bool placedAsAcidGroups = !located;
  // "ethyl methyl pyridine-2,3-dicarboxylate": unlocated unlike groups on
  // located acid groups that differ leave open which takes which; noted
  // before the groups are taken.
  const bool sidesToCheck = located && m >= 2 && m <= kMaxCheckedAteGroups;
  EsterGroupLocants noted;
  if (sidesToCheck) noted = NoteEsterGroupLocants(scope.pending, scope.resolved);
  XqAtomBase* centrals[kMaxCheckedAteGroups] = {};
  XqAtomBase* acids[kMaxCheckedAteGroups] = {};
  LocantCode previous = 0;
  unsigned raise = 0;
  for (unsigned i = 0; i < m; ++i) {
    BuiltGroup group = BuildGroup(*m_mol, notation);
    if (sidesToCheck) {
      centrals[i] = group.central;
      acids[i] = group.acid;
    }
    const LocantCode key = ChalcogenKey(group.acid->GetAtomicNum());
    XqAtomBase* parent = nullptr;
    LocantCode used = 0;
    if (placedAsAcidGroups) {
      scope.pending =
          new PendingAttachment{scope.pending, group.central, Role::FirstWithHydrogens, 1};
      scope.pending->suffixCopy = m > 1;
    } else {
      const LocantCode l = scope.head->locant;
      raise = i > 0 && l == previous ? raise + 1 : 0;
      previous = l;
      const LocantCode v = (l & 0x00ffffffu) + raise;
      f.SetLocant(v | key, group.acid);
      for (unsigned k = 0; k < group.nitrogenCount; ++k) {
        const LocantCode role = v | (k == 0 ? kFirstAttachment : kSecondAttachment);
        group.nitrogens[k]->SetIntType(static_cast<int>(role));
        f.SetLocant(role, group.nitrogens[k]);
      }
      if (group.oximeOxygen) f.SetLocant(v | kOxygenKey, group.oximeOxygen);
      parent = FindAtomByLocant(l, &f, 1, nullptr, 1);
      PopLocantHead();
      used = l;
    }
    if (parent) {
      AddBond(*m_mol, group.central, parent, 1);
    } else if (!placedAsAcidGroups) {
      return m_lexer.ReportSyntaxError();
    }
    if (!AttachWaitingSubstituent(*m_mol, &f, group.acid, used)) {
      group.acid->SetImplicitHCount(0);
      group.acid->SetFormalCharge(-1);
      if (i < 3) f.SetLocant(key | i, group.acid);
    }
    if (group.nitrogenCount == 2 && i == 0) {
      f.m_nAtom = group.nitrogens[0];
      f.m_nPrimeAtom = group.nitrogens[1];
      group.nitrogens[0]->SetIntType(static_cast<int>(kFirstAttachment));
      group.nitrogens[1]->SetIntType(static_cast<int>(kSecondAttachment));
    } else if (group.nitrogenCount == 1) {
      XqAtomBase* n = group.nitrogens[0];
      switch (i) {
        case 0:
          f.m_nAtom = n;
          n->SetIntType(static_cast<int>(kFirstAttachment));
          break;
        case 1:
          f.m_nPrimeAtom = n;
          n->SetIntType(static_cast<int>(kSecondAttachment));
          break;
        case 2: f.SetLocant(kThirdAttachment, n); break;
        case 3: f.SetLocant(kFourthAttachment, n); break;
        default: break;
      }
    }
  }
  RejoinHyphenEndedHydro();
  if (!ResolvePendingAttachments(*m_mol, &f)) return false;
  if (!sidesToCheck) return true;
  for (unsigned i = 0; i < m; ++i) {
    for (unsigned j = i + 1; j < m; ++j) {
      if (AteEsterGroupsCopies(*acids[i], *centrals[i], *acids[j], *centrals[j])) continue;
      if (!ChainDiesterSidesNamed(*m_mol, *centrals[i], *acids[i], *centrals[j], *acids[j], noted))
        return false;
    }
  }
  return true;
}

void NameParser::EsterifyChalcogenCarboxylates(TokenCode suffix, unsigned groups) {
  if (suffix != Word::CARBOTHIOATE && suffix != Word::CARBOSELENOATE &&
      suffix != Word::CARBOTELLUROATE) {
    return;
  }
  PendingAttachment* r = Scope()->pending;
  for (unsigned i = 0; i < groups && r; ++i, r = r->next) {
    XqAtomBase* oxygen = nullptr;
    if (r->atom) {
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(*r->atom))
        if (nbr.GetAtomicNum() == 8 && nbr.GetFormalCharge() == -1) oxygen = &nbr;
    }
    if (!oxygen || !AttachWaitingSubstituent(*m_mol, m_fragment.get(), oxygen, 0)) return;
  }
}

}  // namespace XqIUPAC
