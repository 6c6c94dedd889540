// A benzo ring fused to two or three copies of one base component, each
// fusion given by two benzene locants and the letter of the base's bond, the
// copies told apart by primes: benzo[1,2-b:4,5-b']dithiophene,
// benzo[1,2-b:4,5-b']difuran. Each pair of benzene atoms takes the places of
// the two atoms of its base bond in the order written, which sets which way
// each base ring faces (benzo[1,2-b:5,4-b']dithiophene is the other isomer).
#include <array>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/ringnumbering.h"

namespace XqIUPAC {

using namespace XqChem;

namespace {

struct BenzoFusion {
  XqAtomBase* first = nullptr;   // benzene atom of the first locant
  XqAtomBase* second = nullptr;  // benzene atom of the second locant
  char letter = 0;
};

}  // namespace

unsigned NameParser::ParseMultiParentBenzoName() {
  if (m_state == ParseState::Multiplier || Scope()->multiplier != 1) return 0;
  NameLexer& lexer = m_lexer;
  const char* start = lexer.GetPosition();
  auto back = [&]() -> unsigned {
    lexer.SetPosition(start);
    return 0;
  };
  lexer.NextToken();  // benzo
  if (lexer.NextToken() != Token::OpenBracket) return back();
  XqGraphMol scratch;
  FragmentPtr benzene = BuildBenzeneRing(*scratch, 0);
  if (!benzene) return back();
  // "1,2-b:4,5-b'": the k-th fusion carries k primes on its letter.
  std::array<BenzoFusion, 3> fusions{};
  unsigned n = 0;
  for (;;) {
    if (n == fusions.size()) return back();
    BenzoFusion& f = fusions[n];
    const LocantCode one = ParseLocant(false);
    if (one == 0) return back();
    f.first = FindAtomByLocant(one, benzene.get(), 1, nullptr, 1);
    if (!f.first || lexer.NextToken() != Token::Comma) return back();
    const LocantCode two = ParseLocant(false);
    if (two == 0) return back();
    f.second = FindAtomByLocant(two, benzene.get(), 1, nullptr, 1);
    if (!f.second || !f.first->GetBond(f.second) || lexer.NextToken() != Token::Hyphen)
      return back();
    const char* p = lexer.GetPosition();
    if (*p < 'A' || *p > 'Z') return back();
    f.letter = *p++;
    unsigned primes = 0;
    while (*p == '\'') ++primes, ++p;
    if (primes != n) return back();
    for (unsigned i = 0; i < n; ++i)
      for (XqAtomBase* atom : {fusions[i].first, fusions[i].second})
        if (atom == f.first || atom == f.second) return back();
    ++n;
    if (*p != ':') {
      lexer.SetPosition(p);
      break;
    }
    lexer.SetPosition(p + 1);
  }
  if (n < 2 || lexer.NextToken() != Token::CloseBracket) return back();
  const TokenCode multiplier = lexer.NextToken();
  if ((multiplier == Word::DI ? 2u : multiplier == Word::TRI ? 3u : 0u) != n) return back();

  // One copy of the base component for each fusion, each read from the same
  // words; all copies must be read alike.
  const char* atBase = lexer.GetPosition();
  const char* afterBase = nullptr;
  unsigned kind = 0;
  std::vector<FragmentPtr> bases;
  auto fail = [&]() -> unsigned {
    m_parent.reset();
    return back();
  };
  for (unsigned i = 0; i < n; ++i) {
    lexer.SetPosition(atBase);
    const unsigned k = ParseRingComponent(*scratch, false, nullptr);
    if ((k != 2 && k != 4) || !m_parent || (i > 0 && k != kind)) return fail();
    kind = k;
    afterBase = lexer.GetPosition();
    bases.push_back(std::move(m_parent));
  }
  lexer.SetPosition(afterBase);
  std::array<std::array<XqAtomBase*, 2>, 3> ends{};
  for (unsigned i = 0; i < n; ++i) {
    XqAtomBase*& x = ends[i][0];
    XqAtomBase*& y = ends[i][1];
    if (!FindPeripheralBond(*bases[i], fusions[i].letter, x, y)) return fail();
    if (x->GetExplicitDegree() != 2 || y->GetExplicitDegree() != 2) return fail();
    if (fusions[i].first->GetAtomicNum() != x->GetAtomicNum() ||
        fusions[i].second->GetAtomicNum() != y->GetAtomicNum())
      return fail();
  }
  for (unsigned i = 0; i < n; ++i)
    FuseAtBond(*scratch, fusions[i].first, fusions[i].second, ends[i][0], ends[i][1]);
  scratch->PurgeDeleted();
  bases.clear();
  benzene.reset();
  if (!NumberRingByTemplate(*scratch, m_traceLevel)) return back();
  m_parent.reset(CopyNumberedRingIntoMolecule(*m_mol, *scratch));
  m_fusedParent = m_parent.get();
  return kind;
}

}  // namespace XqIUPAC
