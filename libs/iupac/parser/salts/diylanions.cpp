// The counted anions of the esters of a group named first by its free
// valences: "ethane-1,2-diyl dimethanesulfonate", "butane-1,4-diyl
// bis(4-methylbenzenesulfonate)", "ethylene dipropanoate". The anion word is
// read as a name of its own, and each copy's charged atom takes one bond of
// the group. Counted halides and cyanides take the bonds the same way
// ("propane-1,3-diyl dibromide").
#include <cstring>
#include <string>
#include <vector>

#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/xqnametostructure.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The anion word after the count at `text`: a bracket that ends the name
// ("bis(methanesulfonate)"), or the rest of the name as one word
// ("dimethanesulfonate"); empty when neither.
std::string CountedAnionWord(const char* text) {
  if (*text == '-') ++text;
  if (*text == '(' || *text == '[') {
    const char close = *text == '(' ? ')' : ']';
    const std::size_t n = std::strlen(text);
    if (n < 3 || text[n - 1] != close) return {};
    int depth = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (text[i] == '(' || text[i] == '[' || text[i] == '{') ++depth;
      if (text[i] == ')' || text[i] == ']' || text[i] == '}') --depth;
      if (depth == 0) return {};  // the first bracket closes before the end
    }
    return std::string(text + 1, n - 2);
  }
  if (std::strpbrk(text, " ;") || std::strlen(text) < 4) return {};
  return text;
}

// The anion's one charged atom: an anion of charge -1 whose charge sits on
// one atom, with no positive atom (not nitrate, carbonate or sulfate, whose
// own words read their esters).
XqAtomBase* SingleChargedAtom(XqChem::XqMolBase& mol) {
  XqAtomBase* charged = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int charge = atom.GetFormalCharge();
    if (charge == 0) continue;
    if (charge != -1 || charged) return nullptr;
    charged = &atom;
  }
  return charged;
}

// A trial reading of a word of the name: its messages are not the name's.
bool ReadsQuietly(XqChem::XqMolBase& mol, const char* text) {
  const unsigned level = XqSystem::XqGlobalErrorHandler.GetLevel();
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Error);
  const bool read = NameToStructure(mol, text);
  XqSystem::XqGlobalErrorHandler.SetLevel(level);
  return read;
}

// An oxygen anion beside a doubly bonded S, Se or Te on its carbon
// ("thioacetate"): its esters are written on the chalcogen (S-esters), so
// the place of the group is not the charged atom.
bool ChalcogenoicOxygen(const XqAtomBase& charged) {
  if (charged.GetAtomicNum() != 8) return false;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(charged)) {
    const XqAtomBase* carbon = bond.GetNbr(&charged);
    for (XqChem::XqBondBase& other : XqChem::XqBondsOf(*carbon)) {
      const unsigned z = other.GetNbr(carbon)->GetAtomicNum();
      if (other.GetOrder() == 2 && (z == 16 || z == 34 || z == 52)) return true;
    }
  }
  return false;
}

// The anion named after the count at `text`, read into `anion`, or null.
// `word` is where the count begins: a word that also reads whole as one
// anion ("dibromoacetate") leaves open what the count belongs to.
XqAtomBase* ReadCountedAnion(const char* word, const char* text, XqChem::XqMolBase& anion) {
  const std::string name = CountedAnionWord(text);
  if (name.empty() || name.compare(name.size() - 3, 3, "ATE") != 0) return nullptr;
  if (!ReadsQuietly(anion, name.c_str())) return nullptr;
  XqAtomBase* charged = SingleChargedAtom(anion);
  if (!charged || ChalcogenoicOxygen(*charged)) return nullptr;
  const char* bracket = *text == '-' ? text + 1 : text;
  if (*bracket != '(' && *bracket != '[') {
    XqChem::XqGraphMol whole;
    if (ReadsQuietly(*whole, word)) return nullptr;
  }
  return charged;
}

// Whether the anion named after the count at `text` is that of an acid of
// several carboxy groups ("disuccinate"): each copy would take one bond of
// the group, and what its other acid groups carry the name does not say.
bool CountedPolycarboxylate(const char* text) {
  const std::string name = CountedAnionWord(text);
  if (name.size() < 4 || name.compare(name.size() - 3, 3, "ATE") != 0) return false;
  XqChem::XqGraphMol anion;
  if (!ReadsQuietly(*anion, name.c_str())) return false;
  unsigned carboxylates = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*anion)) {
    const int charge = atom.GetFormalCharge();
    if (charge == 0) continue;
    if (charge != -1 || atom.GetAtomicNum() != 8 || atom.GetExplicitDegree() != 1) return false;
    const XqAtomBase* carbon = XqChem::XqFirst(XqChem::XqNbrsOf(atom));
    if (!carbon || carbon->GetAtomicNum() != 6) return false;
    bool oxo = false;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*carbon))
      oxo = oxo || (bond.GetOrder() == 2 && bond.GetNbr(carbon)->GetAtomicNum() == 8);
    if (!oxo) return false;
    ++carboxylates;
  }
  return carboxylates >= 2;
}

// Whether the word at `text` is two counted anions of one charge
// ("dipropanoate", "bis(methanesulfonate)").
bool TwoCountedAnionsAt(const char* text) {
  const std::size_t skip = std::strncmp(text, "BIS", 3) == 0  ? 3
                           : std::strncmp(text, "DI", 2) == 0 ? 2
                                                              : 0;
  if (skip == 0) return false;
  XqChem::XqGraphMol anion;
  return ReadCountedAnion(text, text + skip, *anion) != nullptr;
}

// The number of the group's bonds that wait as records of one bond each,
// or 0 when some record is anything else.
unsigned WaitingDiylBonds(const NameScope& scope) {
  unsigned bonds = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind != 1 || r->locant != 0) return 0;
      ++bonds;
    }
  }
  return bonds;
}

}  // namespace

bool NameParser::DiylAnionWordFollows() {
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();
  const bool blank = m_lexer.NextToken() == Token::WordSeparator;
  const char* word = m_lexer.GetPosition();
  m_lexer.SetPosition(saved);
  return blank && TwoCountedAnionsAt(word);
}

bool NameParser::ReadDiylAnions(unsigned count, Step& step) {
  NameScope& scope = *Scope();
  if (m_groupBondsLeft != count || m_state != ParseState::Material || !InOutermostScope() ||
      scope.count != 0) {
    return false;
  }
  if (WaitingDiylBonds(scope) != count) return false;
  // The count word begins after the blank before it.
  const char* text = m_lexer.GetPosition();
  const char* word = text;
  while (word[-1] != ' ') --word;
  XqChem::XqGraphMol anion;
  XqAtomBase* charged = ReadCountedAnion(word, text, *anion);
  // "tristearate": the s that the lexer read as tris- begins the anion.
  if (!charged && text - word > 3 && text[-1] == 'S' && text[0] >= 'A' && text[0] <= 'Z') {
    charged = ReadCountedAnion(word, text - 1, *anion);
  }
  if (!charged) {
    if (!CountedPolycarboxylate(text) &&
        !(text - word > 3 && text[-1] == 'S' && CountedPolycarboxylate(text - 1))) {
      return false;
    }
    XqSystem::XqGlobalErrorHandler.Warning(
        "An ester of a dicarboxylic acid with fewer groups than acid groups: write \"hydrogen\" "
        "for the half esters (\"ethane-1,2-diyl bis(hydrogen succinate)\")\n");
    step = Step::Fail;
    return true;
  }
  const unsigned index = charged->GetIndex();
  MovePendingToResolved();
  for (const PendingAttachment* r = scope.resolved; r; r = r->next) {
    std::vector<XqAtomBase*> atoms(anion->GetAtomIndexLimit() + 1, nullptr);
    if (!XqChem::XqAppendMolecule(*m_mol, *anion, atoms.data())) return false;
    XqAtomBase* acid = atoms[index];
    if (!acid) return false;
    acid->SetFormalCharge(0);
    AddBond(*m_mol, r->atom, acid, 1);
  }
  ClearResolved();
  m_groupBondsLeft = 0;
  m_lexer.SetPosition(m_lexer.GetPosition() + std::strlen(m_lexer.GetPosition()));
  scope.multiplier = 1;
  step = Complete();
  return true;
}

bool NameParser::BondDiylHalides(TokenCode token, Step& step) {
  if (token != Word::FLUORIDE && token != Word::CHLORIDE && token != Word::BROMIDE &&
      token != Word::IODIDE && token != Word::CYANIDE && token != Word::AZIDE &&
      token != Word::ISOCYANIDE) {
    return false;
  }
  NameScope& scope = *Scope();
  // Without a count, the word names one group for each bond ("ethylene
  // chloride").
  if (m_groupBondsLeft < 2 || (scope.multiplier != m_groupBondsLeft && scope.multiplier != 1) ||
      scope.count != 0 || !InOutermostScope()) {
    return false;
  }
  if (WaitingDiylBonds(scope) != m_groupBondsLeft) return false;
  MovePendingToResolved();
  for (const PendingAttachment* r = scope.resolved; r; r = r->next) {
    if (!AdoptBuiltFragment(token)) {
      step = Step::Fail;
      return true;
    }
    // The charged atom of a halide, cyanide or azide bonds; an isocyanide's
    // nitrogen keeps its charge ([N+]#[C-]).
    XqAtomBase* atom = FirstAtom(*m_fragment);
    if (atom->GetFormalCharge() < 0) atom->SetFormalCharge(0);
    AddBond(*m_mol, r->atom, atom, 1);
  }
  ClearResolved();
  m_groupBondsLeft = 0;
  scope.multiplier = 1;
  step = Complete();
  return true;
}

}  // namespace XqIUPAC
