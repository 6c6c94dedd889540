// Suffix rows after a parent: the chalcogen carboxylic acids
// (benzenecarbothioic S-acid, benzenecarbodithioic acid), quinones
// (anthracene-9,10-quinone), amido-type substituent suffixes
// (benzenesulfonamido, cyclohexanecarboxamido) and the charged substituent
// endings (pyridiniumyl, methanidyl).
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// IDEN and IDYN after a substituent ending give the bond order.
unsigned ReadEndingOrder(NameLexer& lexer) {
  // Peeked first, so a token that is neither ending stays unread for the caller and the bond order
  // is 1.
  switch (lexer.PeekToken()) {
    case Word::IDEN: lexer.NextToken(); return 2;
    case Word::IDYN: lexer.NextToken(); return 3;
    default: return 1;
  }
}

}  // namespace

// Each row consumes s itself, and NotARow is returned before anything is read, so another reading
// can still be tried. The acid and quinone rows queue atoms for FinishSuffix unless an ester scope
// takes over; the charged endings change the parent's own atoms; the amido rows bond a group to
// the parent and queue its nitrogen.
NameParser::SuffixRow NameParser::ParseSuffixRow(TokenCode s) {
  XqChem::XqMolBase& mol = *m_mol;
  NameScope& scope = *Scope();
  auto done = [](bool ok) { return ok ? SuffixRow::Read : SuffixRow::Failed; };
  switch (s) {
    case Word::CARBOSELENOIC:
    case Word::CARBOTELLUROIC:
    case Word::CARBOTHIOIC:
    case Word::CARBODISELENOIC:
    case Word::CARBODITELLUROIC:
    case Word::CARBODITHIOIC: {
      const bool mono = s == Word::CARBOSELENOIC || s == Word::CARBOTELLUROIC ||
                        s == Word::CARBOTHIOIC;
      m_lexer.NextToken();
      if (!m_lexer.Expect(Token::WordSeparator)) return SuffixRow::Failed;
      const TokenCode w = m_lexer.PeekToken();
      // With one chalcogen, the class word takes the place of "acid": the pair becomes one derived
      // suffix, and 0 means the two do not combine. Dichalcogen suffixes skip to the general test
      // below.
      if (mono && (w == Word::ALDEHYDE || w == Word::AMIDE || w == Word::ANION ||
                   w == Word::HYDRAZIDE)) {
        const TokenCode derived = AcidSuffixForClassWord(s, w);
        if (derived == 0) return done(m_lexer.ReportSyntaxError());
        m_lexer.NextToken();
        MultiplySubstituentGroup(derived, 1);
        return done(FinishSuffix(0));
      }
      if (mono && w == Word::ACID) {
        m_lexer.NextToken();
        TokenCode group = s;
        // The look-ahead goes one blank and one word past "acid". Without a class word there, the
        // position returns to just after "acid", so the blank stays for the next reader.
        const char* afterAcid = m_lexer.GetPosition();
        bool derivedRead = false;
        if (m_lexer.NextToken() == Token::WordSeparator) {
          if (const TokenCode derived = AcidSuffixForClassWord(s, m_lexer.PeekToken())) {
            m_lexer.NextToken();
            group = derived;
            derivedRead = true;
          }
        }
        if (!derivedRead) m_lexer.SetPosition(afterAcid);
        // Must come before any carbon is queued, since the ester scope builds its own acid carbon.
        if (group == s && scope.multiplier == 1 && m_lexer.ScanFor(Word::ESTER))
          return done(ChalcogenCarboxylicEsterScope(s));
        if (group == s) {
          // The acid itself: the S- form, as the S-acid word would give.
          const bool fromQueue = FromQueue();
          for (unsigned i = 0; i < scope.multiplier; ++i) {
            AddPendingAttachment(BuildChalcogenAcidCarbon(mol, s, Word::ACID), fromQueue, 1, 0);
            // Marks unlocated copies: multiplier 2 with no locants from the queue marks both
            // carbons, while a single or located group stays unmarked.
            Scope()->pending->suffixCopy = !fromQueue && scope.multiplier > 1;
          }
        } else {
          MultiplySubstituentGroup(group, 1);
        }
        return done(FinishSuffix(0));
      }
      if (w != Word::ACID && !IsAcidWordAllowed(s, w)) return done(m_lexer.ReportSyntaxError());
      m_lexer.NextToken();
      if (!mono && w == Word::ACID && scope.multiplier == 1 && m_lexer.ScanFor(Word::ESTER))
        return done(DichalcogenCarboxylicEsterScope(s));
      const bool fromQueue = FromQueue();
      for (unsigned i = 0; i < scope.multiplier; ++i) {
        XqAtomBase* carbon = BuildChalcogenAcidCarbon(mol, s, w);
        if (!carbon) return done(m_lexer.ReportSyntaxError());
        AddPendingAttachment(carbon, fromQueue, 1, 0);
        Scope()->pending->suffixCopy = !fromQueue && scope.multiplier > 1;
      }
      return done(FinishSuffix(0));
    }
    case Word::QUINONE: {
      m_lexer.NextToken();
      // Each quinone is two oxygens, so it needs two locants: "9,10" gives count 2, which meets 2
      // * 1 and is used. A lone locant falls short, and neither oxygen draws on the queue.
      const bool fromQueue = scope.count >= 2 * scope.multiplier;
      for (unsigned i = 0; i < 2 * scope.multiplier; ++i) {
        XqAtomBase* oxygen = mol.NewAtom(8);
        oxygen->SetImplicitHCount(2);
        AddPendingAttachment(oxygen, fromQueue, 2, 0);
      }
      return done(FinishSuffix(0));
    }
    case Word::IDYL:
    case Word::IUMYL:
    case Word::UIDYL:
    case Word::YLIUMYL: {
      bool ok = false;
      XqAtomBase* t = SuffixTarget(
          FindAtomByLocant(Role::FirstWithHydrogens, m_fragment.get(), 1, nullptr, 1), ok);
      if (!ok) return done(m_lexer.ReportSyntaxError());
      m_lexer.NextToken();
      // Charge and bonding site can differ: x is the fragment's m_nAtom when it has one, while t
      // remains the atom attached below.
      XqAtomBase* x = m_fragment->m_nAtom ? m_fragment->m_nAtom : t;
      const unsigned h = x->GetImplicitHCount();
      // A lost hydron means one hydrogen fewer and charge -1 (IDYL), a lost hydride one fewer and
      // +1 (YLIUMYL), a gained hydron one more and +1 (IUMYL), a gained hydride one more and -1
      // (UIDYL). Methane's carbon under IDYL goes from four hydrogens to three.
      const bool loses = s == Word::IDYL || s == Word::YLIUMYL;
      if (loses) {
        // h is unsigned, so the test keeps zero hydrogens from wrapping round; the charge still
        // changes.
        if (h > 0) x->SetImplicitHCount(h - 1);
      } else {
        x->SetImplicitHCount(h + 1);
      }
      const bool anion = s == Word::IDYL || s == Word::UIDYL;
      x->SetFormalCharge(x->GetFormalCharge() + (anion ? -1 : 1));
      m_ionic = true;
      return done(AttachSuffixTarget(t, ReadEndingOrder(m_lexer)));
    }
    default:
      break;
  }
  if (ParentSuffixRowOf(s) != ParentSuffix::Amido) return SuffixRow::NotARow;
  if (scope.multiplier != 1) return done(m_lexer.ReportSyntaxError());
  const bool outerLocant = LocantBeforeUniformRing();
  m_lexer.NextToken();
  XqAtomBase* t = nullptr;
  // The locant is popped only once it has found an atom. One left in the queue, by a failed search
  // or by outerLocant, keeps scope.count nonzero, so the nitrogen's attachment below draws on the
  // queue.
  if (!outerLocant && scope.tail && IsPlainNumericLocant(scope.tail->locant)) {
    t = FindAtomByLocant(scope.tail->locant, m_fragment.get(), 1, nullptr, 1);
    if (t) PopLocantTail();
  }
  if (!t) t = FirstAtom(*m_fragment);
  if (!t) return done(m_lexer.ReportSyntaxError());
  FragmentPtr g = BuildFragment(mol, s);
  if (!g || !FirstAtom(*g)) return done(m_lexer.ReportSyntaxError());
  AddBond(mol, t, FirstAtom(*g), 1);
  m_fragment->m_nAtom = g->m_nAtom;
  if (g->m_nPrimeAtom) m_fragment->m_nPrimeAtom = g->m_nPrimeAtom;
  // The hydrazides attach through their terminal nitrogen; carbohydrazonamido
  // through its amide nitrogen, as its -amido ending says, not through the
  // hydrazone's.
  XqAtomBase* a = g->m_nPrimeAtom && s != Word::CARBOHYDRAZONAMIDO ? g->m_nPrimeAtom : g->m_nAtom;
  if (!a) return done(m_lexer.ReportSyntaxError());
  g.reset();
  // Groups already waiting are placed on the parent before the nitrogen is queued; otherwise it
  // would be resolved against the very fragment it belongs to.
  if (!ResolvePendingAttachments(mol, m_fragment.get())) return SuffixRow::Failed;
  AddPendingAttachment(a, scope.count != 0, 1, 0);
  m_state = ParseState::Material;
  return SuffixRow::Read;
}

// "benzenecarbothioic acid, O-ethyl ester": the acid group on the parent,
// its oxygen and chalcogen reachable by their O- and S- locants; the
// unlocated group of the ester takes the oxygen (the O-ester, as "ethyl
// benzenecarbothioate").
bool NameParser::ChalcogenCarboxylicEsterScope(TokenCode suffix) {
  if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
  XqAtomBase* carbon = BuildChalcogenAcidCarbon(*m_mol, suffix, Word::ACID);
  if (!carbon) return m_lexer.ReportSyntaxError();
  XqAtomBase* oxygen = nullptr;
  XqAtomBase* chalcogen = nullptr;
  // Runs while carbon is still unattached, so its neighbours are just the group's own oxygen and
  // chalcogen; once bonded, a parent carbon would land in the else branch and be taken for the
  // chalcogen.
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*carbon)) {
    if (nbr.GetAtomicNum() == 8) {
      oxygen = &nbr;
    } else {
      chalcogen = &nbr;
    }
  }
  if (!oxygen || !chalcogen) return m_lexer.ReportSyntaxError();
  AddPendingAttachment(carbon, FromQueue(), 1, 0);
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
  // The chalcogen mark lets the clean-up move the double bond to the
  // chalcogen when the oxygen takes the group.
  carbon->SetAromatic(true);
  const unsigned z = chalcogen->GetAtomicNum();
  const LocantCode family = z == 16   ? LocantFamily::S
                            : z == 34 ? LocantFamily::Se
                                      : LocantFamily::Te;
  m_fragment->SetLocant(MakeLocant(LocantFamily::O), oxygen);
  m_fragment->SetLocant(MakeLocant(family), chalcogen);
  return OpenAcidEsterScope(oxygen);
}

}  // namespace XqIUPAC
