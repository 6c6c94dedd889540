// Counted cations of a salt written before the anion: "diammonium sulfate",
// "bis(azanium) sulfate", "bis(tetramethylammonium) sulfate", counted metals
// of the central-atom words ("diiron trioxide"), and bracketed
// anions counted after the cation: "magnesium bis(2-ethylhexanoate)". The
// count is the one written, so the ions are counted atoms for the balance.
#include <cstring>
#include <string>

#include "salts/elementstates.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/xqnametostructure.h"

namespace XqIUPAC {

namespace {

// The close bracket matching the open one at `open`, or null.
const char* MatchingClose(const char* open) {
  int depth = 0;
  for (const char* c = open; *c; ++c) {
    if (*c == '(' || *c == '[' || *c == '{') ++depth;
    if (*c == ')' || *c == ']' || *c == '}') {
      if (--depth == 0) return (*open == '(' ? ')' : ']') == *c ? c : nullptr;
    }
  }
  return nullptr;
}

// The bracket's name ends in an anion ending (-ate, -ite, -ide).
bool EndsInAnionWord(const char* open, const char* close) {
  if (close - open < 4) return false;
  return std::strncmp(close - 3, "ATE", 3) == 0 || std::strncmp(close - 3, "ITE", 3) == 0 ||
         std::strncmp(close - 3, "IDE", 3) == 0;
}

// An anion: a negative charge in all.
bool IsAnion(const XqChem::XqMolBase& mol) {
  int charge = 0;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) charge += atom.GetFormalCharge();
  return charge < 0;
}

// A cation alone: a positive charge and no negative atom.
bool IsCation(const XqChem::XqMolBase& mol) {
  int charge = 0;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() < 0) return false;
    charge += atom.GetFormalCharge();
  }
  return charge > 0;
}

}  // namespace

// "diammonium X": the onium word after a multiplier, with the cation word
// already consumed.
NameParser::Step NameParser::OnCountedOnium(TokenCode token) {
  NameScope& scope = *Scope();
  // "succinic acid diammonium salt": the counted cations of the acid's
  // salt, as counted metals are.
  const bool salt = token == Word::AMMONIUM && m_lexer.PeekToken() == Word::SALT &&
                    m_mol->GetAtomIndexLimit() > 0;
  if (scope.pending || scope.resolved || (!salt && m_lexer.PeekToken() != Token::WordSeparator)) {
    return SyntaxError();
  }
  const unsigned begin = m_mol->GetAtomIndexLimit();
  for (unsigned i = 0; i < scope.multiplier; ++i)
    if (!BuildIon(*m_mol, token, true)) return SyntaxError();
  NoteCountedAtoms(begin);
  m_lexer.NextToken();
  m_ionic = true;
  scope.multiplier = 1;
  if (salt) {
    m_notes.ions.metalSalt = true;
    m_state = ParseState::Complete;
    return m_lexer.PeekToken() == Token::End ? Step::Continue : SyntaxError();
  }
  return Step::NewComponent;
}

// "dicholine tartrate", "dicholine succinate": choline is both a cation and
// an alcohol, and a count before it writes the salt as "disodium succinate"
// does and the ester as "diethyl succinate" does; usage has both (dicholine
// succinate is suxamethonium, the diester). The name fails with the forms
// that say which.
NameParser::Step NameParser::OnCountedCholine() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Counted choline before an acid word names the salt of the choline cation or the ester "
      "of its hydroxy group: write \"choline tartrate\" for the salt, or the ester's "
      "systematic name\n");
  return Step::Fail;
}

NameParser::Step NameParser::OnCountedMetalAtom(TokenCode token) {
  const char* word = m_lexer.GetPosition();
  m_lexer.NextToken();
  if (m_lexer.PeekToken() != Token::WordSeparator) {
    m_lexer.SetPosition(word);
    return SyntaxError();
  }
  const unsigned begin = m_mol->GetAtomIndexLimit();
  for (unsigned i = 0; i < Scope()->multiplier; ++i) {
    FragmentPtr metal = BuildFragment(*m_mol, token);
    XqChem::XqAtomBase* atom = metal ? FirstAtom(*metal) : nullptr;
    // Only a metal of the salt table is a counted cation (not "dinitrogen
    // tetroxide", whose centre the oxide words bond to).
    if (!atom || !IsSaltMetal(FindElementState(atom->GetAtomicNum())) ||
        atom->GetExplicitDegree() != 0) {
      return SyntaxError();
    }
    atom->SetImplicitHCount(0);
  }
  NoteOpenMetals(begin);
  NoteCountedAtoms(begin);
  m_lexer.NextToken();
  m_ionic = true;
  Scope()->multiplier = 1;
  return Step::NewComponent;
}

// "bis(azanium) X": a bracketed cation name (round or square brackets)
// counted by bis or tris at the start of a component, a blank after the
// bracket. The bracket is read as a
// name of its own and its cation added as many times as counted; false
// (nothing read) for any other bracket ("bis(2-ethylhexyl) phthalate").
bool NameParser::ReadCountedBracketCation(unsigned count, Step& step) {
  if (m_state != ParseState::Start || !InOutermostScope() || Scope()->pending ||
      Scope()->resolved) {
    return false;
  }
  const char* open = m_lexer.GetPosition();
  if (*open == '-') ++open;
  if (*open != '(' && *open != '[') return false;
  const char* close = MatchingClose(open);
  if (!close || close[1] != ' ' || close - open < 4 || std::strncmp(close - 3, "IUM", 3) != 0) {
    return false;
  }
  const std::string inner(open + 1, close);
  XqChem::XqGraphMol cation;
  if (!NameToStructure(*cation, inner.c_str()) || !IsCation(*cation)) return false;
  const unsigned begin = m_mol->GetAtomIndexLimit();
  for (unsigned i = 0; i < count; ++i) XqChem::XqAppendMolecule(*m_mol, *cation);
  NoteCountedAtoms(begin);
  m_lexer.SetPosition(close + 2);
  m_ionic = true;
  step = Step::NewComponent;
  return true;
}

// "calcium bis(hydrogen carbonate)", "calcium bis[(S)-2-hydroxypropanoate]":
// a bracketed anion name counted by bis or tris, as a component after the
// salt's cation, at the end of the name or before a blank. The bracket is
// read as a name of its own and its anion added as many times as counted;
// false (nothing read) for any other bracket ("sodium bis(2-ethylhexyl)
// sulfosuccinate").
bool NameParser::ReadCountedBracketAnion(unsigned count, Step& step) {
  // After a cation word, or after a lone metal atom read as a central atom
  // ("copper(II)", "tin").
  const bool afterMetal = m_state == ParseState::Complete && m_centre && m_fragment &&
                          FirstAtom(*m_fragment) == m_centre &&
                          m_centre->GetExplicitDegree() == 0 &&
                          IsSaltMetal(FindElementState(m_centre->GetAtomicNum()));
  if (!(afterMetal || (m_state == ParseState::Start && m_ionic)) || !InOutermostScope() ||
      Scope()->pending || Scope()->resolved) {
    return false;
  }
  const char* open = m_lexer.GetPosition();
  if (*open == '-') ++open;
  if (*open != '(' && *open != '[') return false;
  const char* close = MatchingClose(open);
  if (!close || (close[1] != ' ' && close[1] != '\0') || !EndsInAnionWord(open, close)) {
    return false;
  }
  const std::string inner(open + 1, close);
  XqChem::XqGraphMol anion;
  if (!NameToStructure(*anion, inner.c_str()) || !IsAnion(*anion)) return false;
  const unsigned begin = m_mol->GetAtomIndexLimit();
  for (unsigned i = 0; i < count; ++i) XqChem::XqAppendMolecule(*m_mol, *anion);
  NoteCountedAtoms(begin);
  m_lexer.SetPosition(close + 1);
  step = Complete();
  return true;
}

}  // namespace XqIUPAC
