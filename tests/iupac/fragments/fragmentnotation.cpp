// Test-only fragment-notation reader and labelled-graph comparison.
#include "fragmentnotation.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "xqchem/xqelement.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"

namespace XqTest {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;
using XqIUPAC::LocantCode;
using XqIUPAC::MakeLocant;
namespace Family = XqIUPAC::LocantFamily;

namespace {

// The notation reader and DescribeBuilt both write codes through this function, so equal codes
// give equal strings. The prefix keeps an integer type (t=) apart from a map key (k=) with the
// same code.
std::string Hex(const char* prefix, LocantCode code) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%08x", prefix, static_cast<unsigned>(code));
  return buf;
}

// Primes end a locant, so the result is true only when nothing follows them: "''" gives 2, while
// "'x" is refused.
bool ReadPrimes(std::string_view& text, unsigned& primes) {
  primes = 0;
  while (!text.empty() && text.front() == '\'') {
    ++primes;
    text.remove_prefix(1);
  }
  return text.empty();
}

// On failure neither text nor value is changed, so a caller can try for an optional number and
// carry on from the same place.
bool ReadNumber(std::string_view& text, unsigned& value) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  value = 0;
  while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
    value = value * 10 + static_cast<unsigned>(text.front() - '0');
    text.remove_prefix(1);
  }
  return true;
}

}  // namespace

// Tries the forms from special to general: role keys, Greek and ring words, element symbols, then
// plain numbers. code is written only on success. "4a'" becomes number 4, letter 1, one prime:
// 0x7f000411.
bool ParseLocantText(std::string_view text, LocantCode& code) {
  // "r8" stands for the bare key 8, which has no family part and so cannot be written in the other
  // forms.
  if (text.size() == 2 && text[0] == 'r' && text[1] >= '7' && text[1] <= '9') {
    code = static_cast<LocantCode>(text[1] - '0');
    return true;
  }
  static const std::pair<const char*, unsigned> kWords[] = {
      {"alpha", Family::Alpha}, {"beta", Family::Beta}, {"gamma", Family::Gamma},
      {"delta", Family::Delta}, {"epsilon", Family::Epsilon}, {"o", Family::Ortho},
      {"m", Family::Meta},      {"p", Family::Para}};
  for (const auto& [word, family] : kWords) {
    std::string_view w(word);
    if (text.substr(0, w.size()) == w) {
      std::string_view rest = text.substr(w.size());
      unsigned primes;
      // A word must be followed by primes or by nothing. Anything else moves on to the next entry
      // instead of failing, because a later form may still fit.
      if (!rest.empty() && rest.front() != '\'') continue;
      if (!ReadPrimes(rest, primes)) return false;
      code = MakeLocant(family, 0, 0, primes);
      return true;
    }
  }
  static const std::pair<const char*, unsigned> kElements[] = {
      {"As", Family::As}, {"Se", Family::Se}, {"Sb", Family::Sb}, {"Te", Family::Te},
      {"B", Family::B},   {"C", Family::C},   {"N", Family::N},   {"O", Family::O},
      {"P", Family::P},   {"S", Family::S}};
  for (const auto& [symbol, family] : kElements) {
    std::string_view s(symbol);
    if (text.substr(0, s.size()) != s) continue;
    std::string_view rest = text.substr(s.size());
    // Keeps a one-letter symbol from taking the start of a longer one: in "Se" the entry S would
    // leave "e" behind, so it is passed over.
    if (!rest.empty() && std::islower(static_cast<unsigned char>(rest.front()))) continue;
    unsigned number = 0;
    // "N^1" and "N1" give the same code, 0x03000100. After the caret a digit is required; without
    // it the number is optional and stays 0.
    if (!rest.empty() && rest.front() == '^') {
      rest.remove_prefix(1);
      if (!ReadNumber(rest, number)) return false;
    } else if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
      ReadNumber(rest, number);
    }
    unsigned primes;
    if (!ReadPrimes(rest, primes)) return false;
    code = MakeLocant(family, number, 0, primes);
    return true;
  }
  unsigned number;
  if (!ReadNumber(text, number)) return false;
  unsigned letter = 0;
  // Letters a to o become 1 to 15, which is what the four-bit letter field can hold. A letter
  // beyond o stays in the text and makes ReadPrimes refuse it.
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'o') {
    letter = static_cast<unsigned>(text.front() - 'a' + 1);
    text.remove_prefix(1);
  }
  unsigned primes;
  if (!ReadPrimes(text, primes)) return false;
  code = XqIUPAC::NumericLocant(number, letter, primes);
  return true;
}

namespace {

// Rewrites a label in the exact spelling DescribeBuilt uses, so that labels can later be compared
// as strings. The fixed flags go first, and whatever is neither a flag, a type nor a slot must
// parse as a locant key.
bool ReadLabel(std::string_view item, std::vector<std::string>& labels, std::string& error) {
  static const char* const kFlags[] = {"*1", "*2", "g1", "g2", "pref", "ret", "out1", "out2"};
  for (const char* flag : kFlags) {
    if (item == flag) {
      labels.emplace_back(flag);
      return true;
    }
  }
  LocantCode code;
  if (item.substr(0, 2) == "t=") {
    if (!ParseLocantText(item.substr(2), code)) {
      error = "bad integer type '" + std::string(item) + "'";
      return false;
    }
    labels.push_back(Hex("t=", code));
    return true;
  }
  if (!item.empty() && item.front() == '#') {
    std::string_view rest = item.substr(1);
    unsigned n;
    if (!ReadNumber(rest, n) || (!rest.empty() && rest != "'")) {
      error = "bad slot '" + std::string(item) + "'";
      return false;
    }
    // The number is printed again rather than copied, so "#03" and "#3" give the same label. A
    // trailing prime marks a slot of the primed array.
    labels.push_back("#" + std::to_string(n) + std::string(rest));
    return true;
  }
  if (!ParseLocantText(item, code)) {
    error = "bad locant '" + std::string(item) + "'";
    return false;
  }
  labels.push_back(Hex("k=", code));
  return true;
}

// Reads the notation in one pass from left to right, appending to the caller's graph.
// ReadFragmentNotation fills the members by position, so their order matters. After a false
// result, error says why and the graph holds only what was read so far.
struct Reader {
  std::string_view text;
  std::size_t pos = 0;
  LabelledGraph& graph;
  std::string error;

  bool Fail(const std::string& why) {
    error = why + " at offset " + std::to_string(pos);
    return false;
  }

  // Expects pos on the opening bracket and leaves it after the atom and its labels. The parts come
  // in a fixed order: isotope, element, hydrogens, charge, bracket, labels. "[NH4+]" gives
  // nitrogen, 4 hydrogens and charge 1. The atom is added only when all of it was readable.
  bool ReadAtom() {
    ++pos;  // '['
    LabelledAtom atom;
    unsigned isotope = 0;
    std::string_view rest = text.substr(pos);
    std::string_view before = rest;
    if (ReadNumber(rest, isotope)) atom.isotope = isotope;
    // ReadNumber shortens its own view and does not know pos, so pos moves by the number of
    // characters taken.
    pos += before.size() - rest.size();
    if (pos >= text.size()) return Fail("unterminated atom");
    char c = text[pos];
    std::string symbol;
    if (c == '*') {
      ++pos;
    } else if (std::islower(static_cast<unsigned char>(c))) {
      atom.aromatic = true;
      // Only these four aromatic symbols have two letters; any other lower-case letter is an
      // element by itself.
      std::string two = text.substr(pos, 2).size() == 2 ? std::string(text.substr(pos, 2)) : "";
      if (two == "se" || two == "te" || two == "as" || two == "sb") {
        symbol = two;
        pos += 2;
      } else {
        symbol = std::string(1, c);
        ++pos;
      }
    } else if (std::isupper(static_cast<unsigned char>(c))) {
      symbol = std::string(1, c);
      ++pos;
      // A lower-case letter after a capital always belongs to the symbol, as in "[Cl]". The
      // hydrogen count starts with a capital H and is therefore not swallowed in "[CH3]".
      if (pos < text.size() && std::islower(static_cast<unsigned char>(text[pos]))) {
        symbol += text[pos];
        ++pos;
      }
    } else {
      return Fail("no element");
    }
    // A star leaves the symbol empty, so the lookup is skipped and z keeps its default.
    if (!symbol.empty()) {
      atom.z = XqChem::XqElementFromSymbol(symbol.c_str());
      if (atom.z == 0) return Fail("unknown element " + symbol);
    }
    if (pos < text.size() && text[pos] == 'H') {
      ++pos;
      // A bare H means one hydrogen, and a number after it replaces that.
      atom.hydrogens = 1;
      rest = text.substr(pos);
      before = rest;
      unsigned h;
      if (ReadNumber(rest, h)) atom.hydrogens = h;
      pos += before.size() - rest.size();
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      int sign = text[pos] == '+' ? 1 : -1;
      char s = text[pos];
      ++pos;
      rest = text.substr(pos);
      before = rest;
      unsigned n;
      // Both spellings of a larger charge are read: "+2" and "++" give 2. Only the sign that came
      // first is repeated, so "+-" stops at the minus and fails at the bracket check.
      if (ReadNumber(rest, n)) {
        atom.charge = sign * static_cast<int>(n);
        pos += before.size() - rest.size();
      } else {
        atom.charge = sign;
        while (pos < text.size() && text[pos] == s) {
          atom.charge += sign;
          ++pos;
        }
      }
    }
    if (pos >= text.size() || text[pos] != ']') return Fail("expected ]");
    ++pos;
    if (pos < text.size() && text[pos] == '{') {
      std::size_t close = text.find('}', pos);
      if (close == std::string_view::npos) return Fail("unterminated {");
      std::string_view group = text.substr(pos + 1, close - pos - 1);
      pos = close + 1;
      while (!group.empty()) {
        std::size_t comma = group.find(',');
        std::string_view item = group.substr(0, comma);
        if (!ReadLabel(item, atom.labels, error)) return false;
        if (comma == std::string_view::npos) break;
        group.remove_prefix(comma + 1);
      }
      // DescribeBuilt sorts as well; the label lists are compared element by element, so the order
      // written in the notation must not count.
      std::sort(atom.labels.begin(), atom.labels.end());
    }
    graph.atoms.push_back(std::move(atom));
    return true;
  }

  // prev is the atom the next bond starts from, or -1 when there is none, and pending is a bond
  // symbol not yet used. In "[C]([C](=[O])[Cl])(=[O])[Cl]" the brackets return prev to atom 1
  // after the first oxygen and to atom 0 after the first chlorine, giving bonds 0-1, 1=2, 1-3, 0=4
  // and 0-5.
  bool Run() {
    int prev = -1;
    std::vector<int> branches;
    std::optional<std::pair<unsigned, bool>> pending;  // order, aromatic
    // Maps each open ring number to its atom and to the bond symbol written there, if there was
    // one.
    std::map<unsigned, std::pair<int, std::optional<std::pair<unsigned, bool>>>> open;
    auto addBond = [&](int a, int b, std::optional<std::pair<unsigned, bool>> bond) {
      LabelledBond lb;
      lb.a = static_cast<unsigned>(a);
      lb.b = static_cast<unsigned>(b);
      if (bond) {
        lb.order = bond->first;
        lb.aromatic = bond->second;
      }
      graph.bonds.push_back(lb);
    };
    while (pos < text.size()) {
      char c = text[pos];
      if (c == '[') {
        // Taken before ReadAtom appends, so it is the index the new atom will have.
        int index = static_cast<int>(graph.atoms.size());
        if (!ReadAtom()) return false;
        if (prev >= 0) addBond(prev, index, pending);
        pending.reset();
        prev = index;
      } else if (c == '(') {
        branches.push_back(prev);
        ++pos;
      } else if (c == ')') {
        if (branches.empty()) return Fail("unbalanced )");
        prev = branches.back();
        branches.pop_back();
        ++pos;
      } else if (c == '-' || c == '=' || c == '#' || c == ':') {
        // A colon is stored as order 1 with the aromatic flag; the built bonds must report the
        // same pair to match.
        pending = std::make_pair(c == '=' ? 2u : c == '#' ? 3u : 1u, c == ':');
        ++pos;
      } else if (c == '.') {
        // A dot starts a separate piece: with prev at -1 the next atom gets no bond.
        prev = -1;
        ++pos;
      } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '%') {
        unsigned digit;
        if (c == '%') {
          if (pos + 2 >= text.size()) return Fail("bad ring number");
          // A percent sign takes exactly two characters, so "%12" is ring 12, whereas "12" without
          // it means ring 1 and then ring 2.
          digit = static_cast<unsigned>((text[pos + 1] - '0') * 10 + (text[pos + 2] - '0'));
          pos += 3;
        } else {
          digit = static_cast<unsigned>(c - '0');
          ++pos;
        }
        if (prev < 0) return Fail("ring closure without atom");
        auto it = open.find(digit);
        if (it == open.end()) {
          open[digit] = {prev, pending};
        } else {
          // A bond symbol at the closing end wins over the one at the opening end. The entry is
          // then erased, which frees the number for another ring.
          addBond(prev, it->second.first, pending ? pending : it->second.second);
          open.erase(it);
        }
        pending.reset();
      } else {
        return Fail(std::string("unexpected '") + c + "'");
      }
    }
    // Leftover branches or rings would otherwise yield a graph that silently lacks bonds, and the
    // comparison would blame the builder.
    if (!branches.empty()) return Fail("unbalanced (");
    if (!open.empty()) return Fail("unclosed ring");
    return true;
  }
};

// Serves failure messages only; locants appear here in their hexadecimal form, not as the notation
// writes them.
std::string AtomText(const LabelledAtom& a) {
  std::string s = "[";
  if (a.isotope) s += std::to_string(a.isotope);
  std::string sym = a.z ? XqChem::XqElementSymbol(a.z) : "*";
  if (a.aromatic) sym[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(sym[0])));
  s += sym;
  if (a.hydrogens) s += "H" + std::to_string(a.hydrogens);
  if (a.charge) s += (a.charge > 0 ? "+" : "") + std::to_string(a.charge);
  s += "]";
  if (!a.labels.empty()) {
    s += "{";
    for (std::size_t i = 0; i < a.labels.size(); ++i) s += (i ? "," : "") + a.labels[i];
    s += "}";
  }
  return s;
}

using Signature = std::tuple<unsigned, unsigned, int, unsigned, bool, std::vector<std::string>>;
// Covers all that is compared about an atom apart from its index and bonds. The labels have to be
// sorted already, or equal atoms would look different.
Signature SignatureOf(const LabelledAtom& a) {
  return {a.z, a.hydrogens, a.charge, a.isotope, a.aromatic, a.labels};
}

}  // namespace

std::string LabelledGraph::ToString() const {
  std::string s;
  for (std::size_t i = 0; i < atoms.size(); ++i)
    s += std::to_string(i) + ":" + AtomText(atoms[i]) + " ";
  for (const LabelledBond& b : bonds) {
    // The aromatic flag is tested before the order, so an aromatic bond prints as a colon whatever
    // its order.
    s += std::to_string(b.a) + (b.aromatic ? ":" : b.order == 2 ? "=" : b.order == 3 ? "#" : "-") +
         std::to_string(b.b) + " ";
  }
  for (const std::string& d : dangling) s += "dangling " + d + " ";
  return s;
}

// The graph is cleared first, so nothing from an earlier call survives. error may be null, and it
// is written only on failure.
bool ReadFragmentNotation(std::string_view text, LabelledGraph& graph, std::string* error) {
  graph = LabelledGraph();
  Reader reader{text, 0, graph, {}};
  bool ok = reader.Run();
  if (!ok && error) *error = reader.error;
  return ok;
}

// Turns the atoms from index firstAtom on into a graph numbered from 0. What a builder got wrong
// by pointing outside that range is collected in dangling instead of being dropped, so the
// comparison can reject it.
LabelledGraph DescribeBuilt(const XqMolBase& mol, unsigned firstAtom, const BuiltResult& result) {
  LabelledGraph graph;
  std::map<const XqAtomBase*, unsigned> local;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() < firstAtom) continue;
    local[&atom] = static_cast<unsigned>(graph.atoms.size());
    LabelledAtom la;
    la.z = atom.GetAtomicNum();
    la.hydrogens = atom.GetImplicitHCount();
    la.charge = atom.GetFormalCharge();
    la.isotope = atom.GetIsotope();
    la.aromatic = atom.IsAromatic();
    if (atom.GetIntType() != 0) la.labels.push_back(Hex("t=", static_cast<LocantCode>(atom.GetIntType())));
    graph.atoms.push_back(std::move(la));
  }
  auto label = [&](const XqAtomBase* atom, const std::string& text) {
    // Null pointers are usual here, such as an empty slot or a group without a second atom, and
    // simply give no label.
    if (!atom) return;
    auto it = local.find(atom);
    if (it == local.end())
      graph.dangling.push_back(text);
    else
      graph.atoms[it->second].labels.push_back(text);
  };
  if (const XqIUPAC::Fragment* f = result.fragment) {
    // Slots are stored from 0 and labelled from 1, as in the notation. An atom that is in a slot,
    // in the map and returned gets all three labels.
    for (std::size_t i = 0; i < f->m_atoms.size(); ++i) label(f->m_atoms[i], "#" + std::to_string(i + 1));
    for (std::size_t i = 0; i < f->m_primedAtoms.size(); ++i)
      label(f->m_primedAtoms[i], "#" + std::to_string(i + 1) + "'");
    for (const auto& [code, atom] : f->m_locantMap) label(atom, Hex("k=", code));
    label(f->m_nAtom, "*1");
    label(f->m_nPrimeAtom, "*2");
    label(f->m_groupAtom1, "g1");
    label(f->m_groupAtom2, "g2");
    label(f->m_preferredAtom, "pref");
  }
  label(result.ret, "ret");
  label(result.out1, "out1");
  label(result.out2, "out2");
  // Has to wait until every label is attached, since the order of attaching differs from that of
  // the notation.
  for (LabelledAtom& a : graph.atoms) std::sort(a.labels.begin(), a.labels.end());
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    auto a = local.find(bond.GetBeginAtom());
    auto b = local.find(bond.GetEndAtom());
    // Bonds between two earlier atoms are not part of the result and are left out. A bond that
    // crosses the limit is reported: a fragment built alone must not be tied to what was there
    // before.
    if (a == local.end() && b == local.end()) continue;
    if (a == local.end() || b == local.end()) {
      graph.dangling.push_back("bond to an earlier atom");
      continue;
    }
    graph.bonds.push_back({a->second, b->second, bond.GetOrder(), bond.IsAromatic()});
  }
  return graph;
}

// Returns an empty string when some one-to-one pairing of the atoms preserves signatures and
// bonds, otherwise a reason with both graphs. Atom order therefore does not matter. The cheap
// checks come first, which gives clearer messages and leaves the search only graphs of equal size.
std::string CompareLabelledGraphs(const LabelledGraph& expected, const LabelledGraph& actual) {
  auto report = [&](const std::string& why) {
    return why + "\n  expected: " + expected.ToString() + "\n  actual:   " + actual.ToString();
  };
  if (!actual.dangling.empty()) return report("labels point outside the built atoms");
  if (expected.atoms.size() != actual.atoms.size()) return report("atom counts differ");
  if (expected.bonds.size() != actual.bonds.size()) return report("bond counts differ");
  // Multisets ignore the order but keep the count, so three expected CH2 atoms need three built
  // ones.
  std::multiset<Signature> se, sa;
  for (const LabelledAtom& a : expected.atoms) se.insert(SignatureOf(a));
  for (const LabelledAtom& a : actual.atoms) sa.insert(SignatureOf(a));
  if (se != sa) return report("atoms differ");

  const std::size_t n = expected.atoms.size();
  // Edge value: 0 none, else order * 2 + aromatic flag.
  auto adjacency = [n](const LabelledGraph& g, bool& duplicate) {
    std::vector<std::vector<unsigned>> adj(n, std::vector<unsigned>(n, 0));
    for (const LabelledBond& b : g.bonds) {
      // A plain double bond gives 4 and an aromatic bond of order 1 gives 3, so one number
      // compares order and flag together.
      unsigned v = b.order * 2 + (b.aromatic ? 1 : 0);
      // A repeated bond would overwrite its matrix cell and vanish from the search, so it is
      // flagged here and reported before the search starts.
      if (b.a == b.b || adj[b.a][b.b] != 0) duplicate = true;
      adj[b.a][b.b] = adj[b.b][b.a] = v;
    }
    return adj;
  };
  bool dupE = false, dupA = false;
  auto ae = adjacency(expected, dupE);
  auto aa = adjacency(actual, dupA);
  if (dupA) return report("the built atoms have a repeated bond or a bond to themselves");
  if (dupE) return report("the expected notation has a repeated bond");
  std::vector<unsigned> degE(n, 0), degA(n, 0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      degE[i] += ae[i][j] != 0;
      degA[i] += aa[i][j] != 0;
    }
  // Expected atoms in breadth-first order, so each one after the first of
  // its piece has a mapped neighbour that narrows its candidates.
  std::vector<std::size_t> order;
  std::vector<bool> seen(n, false);
  for (std::size_t s = 0; s < n; ++s) {
    if (seen[s]) continue;
    seen[s] = true;
    // The end of order doubles as the queue: each piece starts where the previous one stopped, so
    // no separate container is needed.
    std::size_t head = order.size();
    order.push_back(s);
    while (head < order.size()) {
      std::size_t u = order[head++];
      for (std::size_t v = 0; v < n; ++v)
        if (ae[u][v] && !seen[v]) {
          seen[v] = true;
          order.push_back(v);
        }
    }
  }
  std::vector<Signature> sigE(n), sigA(n);
  for (std::size_t i = 0; i < n; ++i) {
    sigE[i] = SignatureOf(expected.atoms[i]);
    sigA[i] = SignatureOf(actual.atoms[i]);
  }
  // map leads from an expected atom to its built partner, -1 meaning none yet, and used marks
  // built atoms already taken. The two must change together.
  std::vector<int> map(n, -1);
  std::vector<bool> used(n, false);
  std::size_t steps = 0;
  auto extend = [&](auto& self, std::size_t depth) -> bool {
    if (depth == n) return true;
    // Bounds the time spent on very symmetric graphs. Reaching the limit counts as no match, and
    // the result then reads "bonds differ".
    if (++steps > 5000000) return false;
    std::size_t e = order[depth];
    for (std::size_t c = 0; c < n; ++c) {
      // Degree and signature rule out most candidates before the slower comparison with the atoms
      // already mapped.
      if (used[c] || degA[c] != degE[e] || sigA[c] != sigE[e]) continue;
      bool ok = true;
      for (std::size_t k = 0; k < depth && ok; ++k) {
        std::size_t pe = order[k];
        // Missing bonds are compared too, as 0 against 0, so an extra bond between built atoms
        // fails just like an absent one.
        ok = ae[e][pe] == aa[c][static_cast<std::size_t>(map[pe])];
      }
      if (!ok) continue;
      map[e] = static_cast<int>(c);
      used[c] = true;
      if (self(self, depth + 1)) return true;
      // Undoes the choice when the rest could not be placed, so the next candidate starts from the
      // same state.
      used[c] = false;
      map[e] = -1;
    }
    return false;
  };
  if (!extend(extend, 0)) return report("bonds differ");
  return {};
}

std::string MatchNotation(std::string_view expected, const XqMolBase& mol, unsigned firstAtom,
                          const BuiltResult& result) {
  // An unreadable notation comes back as text as well. Callers compare the result with an empty
  // string, so a typing error in the table fails the test with its own message.
  LabelledGraph want;
  std::string error;
  if (!ReadFragmentNotation(expected, want, &error))
    return "unreadable notation '" + std::string(expected) + "': " + error;
  return CompareLabelledGraphs(want, DescribeBuilt(mol, firstAtom, result));
}

}  // namespace XqTest
