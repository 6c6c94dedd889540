// Tripos SLN writer (code 17): a depth-first walk of its own over the
// SMILES writer's work records (hydrogen folding, canonical ranks), ring
// closures as "[n]" on the opening atom and "@n" at the closing bond.
#include <cstdio>
#include <string>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsln.h"
#include "xqchem/xqsmileswriterstate.h"
#include "xqformattable.h"

namespace XqChem {

namespace {

using namespace XqSmilesAtomState;

// A closure target before it has been given its id.
constexpr int kClosureMark = -1;

// Writes a molecule as SLN text in two passes over shared atom and bond records. Visit first walks
// each component, claims every bond for the atom it was walked from and marks the atoms that rings
// close on. AppendBranch then follows the claimed bonds in walk order and builds the text. The
// walk has to finish first, because an opening atom's id stands in the text before its closing
// bond is reached. Atoms go from New to Visited to Written, and Write runs the steps in that
// order.
class XqSLNWriter {
 public:
  XqSLNWriter(const XqMolBase& mol, unsigned flags)
      : m_state(mol, flags), m_flags(flags), m_closure(mol.GetAtomIndexLimit(), 0) {}

  void Write(std::string& out);

 private:
  XqSmilesAtomRecord& Rec(const XqAtomBase* a) { return m_state.Atom(a); }
  XqSmilesBondRecord& Rec(const XqBondBase* b) { return m_state.Bond(b); }
  int& Closure(const XqAtomBase* a) { return m_closure[a->GetIndex()]; }

  const XqBondBase* BestBond(const XqAtomBase& v, unsigned* candidates);
  void Visit(const XqAtomBase* root);
  void AppendAtom(const XqAtomBase& a);
  void AppendBondSymbol(const XqBondBase& b, const XqAtomBase& w, bool closure);
  void AppendBranch(const XqAtomBase* v);

  XqSmilesWriterState m_state;
  unsigned m_flags;
  std::vector<int> m_closure;
  int m_nextClosure = 1;
  std::string m_text;
};

// Doubling the order makes room for aromatic bonds between single and double: 2, 3, 4.
int BondWeight(const XqBondBase& b) { return b.IsAromatic() ? 3 : 2 * static_cast<int>(b.GetOrder()); }

// Picks the next unclaimed bond of v: one to an atom already seen comes first, so rings close
// before the walk goes deeper, then the heavier bond, then the neighbour with the lower class
// index. The count covers all unclaimed bonds, the chosen one included; null means none are left.
const XqBondBase* XqSLNWriter::BestBond(const XqAtomBase& v, unsigned* candidates) {
  const XqBondBase* best = nullptr;
  const XqAtomBase* bestNbr = nullptr;
  *candidates = 0;
  for (const XqBondBase& b : XqBondsOf(v)) {
    if (Rec(&b).walkOrigin != XqSmilesWalkOrigin::Untouched) continue;
    const XqAtomBase* n = b.GetNbr(&v);
    ++*candidates;
    if (!best) {
      best = &b;
      bestNbr = n;
      continue;
    }
    const bool seenN = Rec(n).state != New;
    const bool seenBest = Rec(bestNbr).state != New;
    bool better;
    if (seenN != seenBest)
      better = seenN;
    else if (BondWeight(b) != BondWeight(*best))
      better = BondWeight(b) > BondWeight(*best);
    else
      better = Rec(n).classIndex < Rec(bestNbr).classIndex;
    if (better) {
      best = &b;
      bestNbr = n;
    }
  }
  return best;
}

// Depth first, with an explicit stack so that long chains cannot exhaust
// the call stack; an atom goes on looking for bonds after a child returns
// only when it had more than one candidate.
void XqSLNWriter::Visit(const XqAtomBase* root) {
  struct Frame {
    const XqAtomBase* atom;
    bool more;
  };
  std::vector<Frame> stack{{root, true}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (!f.more) {
      stack.pop_back();
      continue;
    }
    const XqAtomBase* v = f.atom;
    unsigned candidates = 0;
    const XqBondBase* b = BestBond(*v, &candidates);
    if (!b) {
      stack.pop_back();
      continue;
    }
    // Set before push_back below, which may move the frames and leave f dangling. With several
    // candidates the atom is searched afresh later, since the walk below may have claimed its
    // other bonds by closing rings.
    f.more = candidates > 1;
    // The claim makes each bond belong to one atom, so the text pass writes it from that side
    // only.
    Rec(b).walkOrigin = static_cast<int>(v->GetIndex());
    Rec(b).walkNumber = m_state.nextBondNumber++;
    const XqAtomBase* w = b->GetNbr(v);
    if (Rec(w).state == New) {
      Rec(w).state = Visited;
      Rec(w).walkNumber = m_state.nextAtomNumber++;
      stack.push_back({w, true});
    } else if (Closure(w) == 0) {
      // Only marked here; the id is given when the atom is written, so ids rise in text order.
      // Several bonds closing on one atom share its id.
      Closure(w) = kClosureMark;
    }
  }
}

void XqSLNWriter::AppendAtom(const XqAtomBase& a) {
  const char* symbol = XqElementSymbol(a.GetAtomicNum());
  m_text += symbol && *symbol ? symbol : "Any";
  char buf[48];
  std::string block;
  char separator = 0;
  // Joins the items of the bracket block. The separator is the one due before the next item: ':'
  // after a closure id, ';' after anything else. Closure 1, charge +1 and isotope 15 give
  // "[1:+;I=15]".
  auto item = [&](const char* text) {
    if (block.empty())
      block = "[";
    else
      block += separator;
    block += text;
  };
  if (Closure(&a) > 0) {
    std::snprintf(buf, sizeof buf, "[%d", Closure(&a));
    block = buf;
    separator = ':';
  }
  const int charge = a.GetFormalCharge();
  if (charge != 0) {
    const int magnitude = charge > 0 ? charge : -charge;
    if (magnitude > 1)
      std::snprintf(buf, sizeof buf, "%c%d", charge > 0 ? '+' : '-', magnitude);
    else
      std::snprintf(buf, sizeof buf, "%c", charge > 0 ? '+' : '-');
    item(buf);
    separator = ';';
  }
  if ((m_flags & XqSLNFlag::MassNumbers) && a.GetIsotope() != 0) {
    std::snprintf(buf, sizeof buf, "I=%u", a.GetIsotope());
    item(buf);
    separator = ';';
  }
  if ((m_flags & XqSLNFlag::PartialCharges) && a.GetPartialCharge() != 0) {
    std::snprintf(buf, sizeof buf, "fcharge=%.4f", a.GetPartialCharge());
    item(buf);
    separator = ';';
  }
  if (!block.empty()) m_text += block + "]";
  // Hydrogens follow the bracket block, so a CH2 that opens ring 1 reads "C[1]H2".
  const unsigned h = Rec(&a).hydrogenCount;
  if (h == 1) {
    m_text += 'H';
  } else if (h > 1) {
    std::snprintf(buf, sizeof buf, "H%u", h);
    m_text += buf;
  }
}

void XqSLNWriter::AppendBondSymbol(const XqBondBase& b, const XqAtomBase& w, bool closure) {
  if (b.IsAromatic() && !(m_flags & XqSLNFlag::KekuleBonds)) {
    m_text += ':';
    return;
  }
  switch (b.GetOrder()) {
    case 2: m_text += '='; break;
    case 3: m_text += '#'; break;
    case 1:
      // A hydrogen written as an atom is set off by "-" on either side.
      if (!closure && (w.GetAtomicNum() == 1 || b.GetNbr(&w)->GetAtomicNum() == 1)) m_text += '-';
      break;
    default: break;
  }
}

// Writes v and all that was walked from it; the caller has already set v to Written. Three CH2
// atoms in a ring come out as "C[1]H2CH2CH2@1".
void XqSLNWriter::AppendBranch(const XqAtomBase* v) {
  // The last branch of an atom continues the chain: a loop, not a call.
  while (v) {
    if (Closure(v) == kClosureMark) Closure(v) = m_nextClosure++;
    AppendAtom(*v);
    const XqAtomBase* next = nullptr;
    int last = 0;
    for (;;) {
      const XqBondBase* chosen = nullptr;
      unsigned count = 0;
      for (const XqBondBase& b : XqBondsOf(*v)) {
        // Takes the bonds v claimed, in the order of the walk; each round looks for the lowest
        // number above the last one written.
        if (Rec(&b).walkOrigin != static_cast<int>(v->GetIndex()) || Rec(&b).walkNumber <= last) continue;
        const std::uint8_t s = Rec(b.GetNbr(v)).state;
        if (s != Visited && s != Written) continue;
        ++count;
        if (!chosen || Rec(&b).walkNumber < Rec(chosen).walkNumber) chosen = &b;
      }
      if (!chosen) break;
      last = Rec(chosen).walkNumber;
      const XqAtomBase* w = chosen->GetNbr(v);
      // Only the last remaining branch goes without parentheses. Of three branches, two are
      // enclosed and the third carries on the chain.
      const bool only = count == 1;
      // A neighbour still Visited is new to the text. One already Written is a ring's opening
      // atom, so its id is written instead.
      if (Rec(w).state == Visited) {
        Rec(w).state = Written;
        if (only) {
          AppendBondSymbol(*chosen, *w, false);
          next = w;
          break;
        }
        m_text += '(';
        AppendBondSymbol(*chosen, *w, false);
        // Recursion deepens only with branches inside branches, not with the length of a chain.
        AppendBranch(w);
        m_text += ')';
      } else {
        char buf[24];
        std::snprintf(buf, sizeof buf, "@%d", Closure(w));
        if (!only) m_text += '(';
        AppendBondSymbol(*chosen, *w, true);
        m_text += buf;
        if (!only) m_text += ')';
        if (only) break;
      }
    }
    v = next;
  }
}

void XqSLNWriter::Write(std::string& out) {
  // The folding step takes the Kekule and name bits as its stereo arguments.
  if (m_flags & XqSLNFlag::AllHydrogens)
    m_state.KeepAllHydrogens();
  else
    m_state.FoldHydrogens(m_flags & XqSLNFlag::MassNumbers, m_flags & XqSLNFlag::KekuleBonds,
                          m_flags & XqSLNFlag::Name);
  m_state.FillOrderWithUnwritten();
  if (m_flags & XqSLNFlag::Canonical) {
    m_state.PartitionForOutput();
  } else {
    // Without canonical ranks, the position in the order breaks ties, which keeps the result the
    // same for the same atom order.
    for (unsigned i = 0; i < m_state.orderCount; ++i) Rec(m_state.order[i]).classIndex = static_cast<int>(i);
  }
  for (unsigned i = 0; i < m_state.orderCount; ++i) {
    const XqAtomBase* a = m_state.order[i];
    if (Rec(a).state != New) continue;
    Rec(a).state = Visited;
    Rec(a).walkNumber = m_state.nextAtomNumber++;
    Visit(a);
  }
  bool first = true;
  // Uses the same order as the walk above, so the first atom of a component not yet Written is the
  // one its walk started from. Components are joined by '.'.
  for (unsigned i = 0; i < m_state.orderCount; ++i) {
    const XqAtomBase* a = m_state.order[i];
    if (Rec(a).state != Visited) continue;
    if (!first) m_text += '.';
    first = false;
    Rec(a).state = Written;
    AppendBranch(a);
  }
  out.swap(m_text);
}

}  // namespace

void XqSLNOf(std::string& out, const XqMolBase& mol, unsigned flags) {
  out.clear();
  if (mol.CountAtoms() != 0) {
    XqSLNWriter writer(mol, flags);
    writer.Write(out);
  }
  const char* title = mol.GetTitle();
  if ((flags & XqSLNFlag::Name) && title && *title) {
    const std::string t(title);
    // A space, ';' or '>' in the title calls for quotes: "my mol" is written as <name="my mol">.
    // An empty molecule with a title gives just this part.
    const bool quote = t.find_first_of(" ;>") != std::string::npos;
    out += "<name=";
    if (quote) out += '"';
    out += t;
    if (quote) out += '"';
    out += '>';
  }
}

int XqWriteSLNRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  XqApplyAromaticFlavor(flavor, mol, XqAromaticModelCarbonPyridine, true, 0, false);
  thread_local std::string text;
  // Flavor affects only the aromaticity step above. The text is always written with the name flag
  // alone, so without canonical ranks or partial charges.
  XqSLNOf(text, mol, XqSLNFlag::Name);
  XqPlatform::xqostream& out = os.GetCurrent();
  out << text;
  XqPlatform::xqendl(out);
  return XqWriteStatus::Success;
}

}  // namespace XqChem
