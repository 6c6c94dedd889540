// Two or three benzo rings fused to one base component, each on the bond its
// letter names: dibenzo[b,d]furan, dibenz[a,h]anthracene,
// 5H-dibenzo[b,f]azepine. The fused system is built in a scratch molecule,
// numbered by template and copied into the parser's molecule as the parent
// fragment, as a fused name with one attached component is.
#include <array>

#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/ringnumbering.h"

namespace XqIUPAC {

using namespace XqChem;

namespace {

// How many benzo rings a multiplier before "benzo" asks for; 0 for a word
// that is no such multiplier.
unsigned BenzoCount(TokenCode multiplier) {
  if (multiplier == Word::DI) return 2;
  if (multiplier == Word::TRI) return 3;
  return 0;
}

}  // namespace

unsigned NameParser::ParseMultipliedBenzoName() {
  if (m_state == ParseState::Multiplier || Scope()->multiplier != 1) return 0;
  NameLexer& lexer = m_lexer;
  const char* start = lexer.GetPosition();
  auto back = [&]() -> unsigned {
    lexer.SetPosition(start);
    return 0;
  };
  const unsigned count = BenzoCount(lexer.NextToken());
  const TokenCode benzo = lexer.NextToken();
  if (count == 0 || (benzo != Word::BENZ && benzo != Word::BENZO) ||
      lexer.NextToken() != Token::OpenBracket)
    return back();
  // One capital letter a bond, separated by commas: "[a,h]". A run of
  // letters ("[def,mno]") is a peri-fusion, which this reading does not make.
  std::array<char, 3> letters{};
  unsigned n = 0;
  const char* p = lexer.GetPosition();
  for (;;) {
    if (n == count || *p < 'A' || *p > 'Z') return back();
    letters[n++] = *p++;
    if (*p != ',') break;
    ++p;
  }
  lexer.SetPosition(p);
  if (n != count || lexer.NextToken() != Token::CloseBracket) return back();

  XqGraphMol scratch;
  const unsigned base = ParseRingComponent(*scratch, false, nullptr);
  auto fail = [&]() -> unsigned {
    m_parent.reset();
    return back();
  };
  if ((base != 2 && base != 4) || !m_parent) return fail();
  // Every letter names a bond between two atoms of the base's periphery that
  // are no fusion atoms, and no two bonds share an atom: each benzo ring is
  // ortho-fused on a bond of its own.
  std::array<XqAtomBase*, 6> ends{};
  for (unsigned i = 0; i < n; ++i) {
    XqAtomBase*& x = ends[2 * i];
    XqAtomBase*& y = ends[2 * i + 1];
    if (!FindPeripheralBond(*m_parent, letters[i], x, y)) return fail();
    if (x->GetExplicitDegree() != 2 || y->GetExplicitDegree() != 2) return fail();
    for (unsigned j = 0; j < 2 * i; ++j)
      if (ends[j] == x || ends[j] == y) return fail();
  }
  for (unsigned i = 0; i < n; ++i) {
    FragmentPtr ring = BuildBenzeneRing(*scratch, 0);
    if (!ring || !ring->Slot(1) || !ring->Slot(2)) return fail();
    FuseAtBond(*scratch, ring->Slot(1), ring->Slot(2), ends[2 * i], ends[2 * i + 1]);
    scratch->PurgeDeleted();
  }
  m_parent.reset();
  if (!NumberRingByTemplate(*scratch, m_traceLevel)) return back();
  m_parent.reset(CopyNumberedRingIntoMolecule(*m_mol, *scratch));
  m_fusedParent = m_parent.get();
  return base;
}

}  // namespace XqIUPAC
