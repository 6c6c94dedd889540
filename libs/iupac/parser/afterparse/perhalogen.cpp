// perfluoro, perchloro ... at the head of a name fill the whole compound:
// "perfluoromethyldecalin" has no hydrogen left on any carbon, the methyl's
// included, where a halogen put on each free position of the parent alone
// would leave the methyl (and ring-fusion atoms) untouched.
#include "afterparse/perhalogen.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

unsigned PerHalogenOf(TokenCode token) {
  switch (token) {
    case Word::FLUORO: return 9;
    case Word::CHLORO: return 17;
    case Word::BROMO: return 35;
    case Word::IODO: return 53;
    default: return 0;
  }
}

// per- at the very head of the name (nothing read before it) takes the
// halogen prefix after it, and a hyphen, for the whole compound. So does a
// blank after it: "perfluoro tert-butylcyclohexane" sets per- apart from
// every prefix.
bool NameParser::ReadWholeCompoundPerHalogen() {
  if (!m_wholeCompoundPer || m_state != ParseState::Start || !InOutermostScope() ||
      !m_wordStarts.empty() || m_notes.perHalogen.halogen != 0) {
    return false;
  }
  const unsigned halogen = PerHalogenOf(m_lexer.PeekToken());
  if (halogen == 0) return false;
  m_lexer.NextToken();
  const TokenCode next = m_lexer.PeekToken();
  if (next == Token::Hyphen || next == Token::WordSeparator) {
    m_lexer.NextToken();
    m_notes.perHalogen.hyphened = true;
  }
  m_notes.perHalogen.halogen = halogen;
  return true;
}

bool UnbracketPerHalogenWord(std::string_view name, std::string& out) {
  if (name.empty() || (name[0] != 'p' && name[0] != 'P')) return false;
  std::size_t open = 0;
  for (std::string_view halogen : {"perfluoro(", "perchloro(", "perbromo(", "periodo("}) {
    if (name.size() > halogen.size() &&
        std::equal(halogen.begin(), halogen.end(), name.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        })) {
      open = halogen.size() - 1;
    }
  }
  if (open == 0) return false;
  // The bracket must close at the end of the first word and hold no blank:
  // in "perfluoro(propyl vinyl ether)" it holds several words, which a
  // hyphen would not set apart.
  unsigned depth = 0;
  std::size_t close = open;
  for (; close < name.size() && name[close] != ' '; ++close) {
    if (name[close] == '(') ++depth;
    if (name[close] == ')' && --depth == 0) break;
  }
  if (close >= name.size() || name[close] != ')' || close == open + 1 ||
      (close + 1 < name.size() && name[close + 1] != ' ')) {
    return false;
  }
  out.assign(name.substr(0, open));
  out += '-';
  out += name.substr(open + 1, close - open - 1);
  out += name.substr(close + 1);
  return true;
}

bool IsAcyclicHydrocarbon(const XqChem::XqMolBase& mol, unsigned atomEnd) {
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() >= atomEnd) continue;
    if (atom.GetAtomicNum() > 6 || atom.GetAtomicNum() == 0 || atom.IsInRing()) return false;
  }
  return true;
}

bool HasCarbon(const XqChem::XqMolBase& mol, unsigned atomEnd) {
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetIndex() < atomEnd && atom.GetAtomicNum() == 6) return true;
  return false;
}

void ReplaceCarbonHydrogens(XqChem::XqMolBase& mol, unsigned halogen, unsigned atomEnd) {
  std::vector<XqChem::XqAtomBase*> carbons;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() < atomEnd && atom.GetAtomicNum() == 6 && atom.GetImplicitHCount() > 0) {
      carbons.push_back(&atom);
    }
  }
  for (XqChem::XqAtomBase* carbon : carbons) {
    for (unsigned h = carbon->GetImplicitHCount(); h > 0; --h) {
      AddBond(mol, carbon, mol.NewAtom(halogen), 1);
    }
    carbon->SetImplicitHCount(0);
  }
}

}  // namespace XqIUPAC
