// Stereo descriptor lists such as (2E,4Z)-, (R)-, (4aR,8aS)-, (+)- and
// (cis)- at the start of a name or component, and the configurations they
// give the finished molecule.
#include <algorithm>

#include "afterparse/builtinenantiomer.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The tokens with which a locant of a descriptor can start.
bool StartsDescriptorLocant(TokenCode token) {
  switch (token) {
    case Token::Number:
    case Token::Alpha:
    case Token::Beta:
    case Token::Gamma:
    case Token::Delta:
    case Token::Epsilon:
    case Word::C:
    case Word::N:
    case Word::P: return true;
    default: return false;
  }
}

// The lexer reads "2E" as the lettered locant 2e.
constexpr std::uint32_t kLetterE = 5;

bool IsLocantWithLetterE(LocantCode locant) {
  return LocantFamilyOf(locant) == LocantFamily::Numeric && LocantLetter(locant) == kLetterE;
}

// Whether the saturated ring system of `anchor` has two or more ring atoms
// that keep a hydrogen beside a substituent: a cis or trans word before
// such a parent (cis-1,2-dimethylcyclohexane, trans-2-propenylcyclohexanol)
// relates those ring atoms, and never names a double bond of a substituent.
bool RelatesRingAtoms(const XqChem::XqAtomBase& anchor) {
  if (!anchor.IsInRing() || anchor.IsAromatic()) return false;
  std::vector<const XqChem::XqAtomBase*> system{&anchor};
  unsigned substituted = 0;
  for (std::size_t i = 0; i < system.size(); ++i) {
    const XqChem::XqAtomBase& atom = *system[i];
    bool outward = false;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      const XqChem::XqAtomBase* nbr = bond.GetNbr(&atom);
      if (!nbr) continue;
      if (!bond.IsInRing()) {
        outward = outward || (nbr->GetAtomicNum() != 1 && bond.GetOrder() == 1);
      } else if (std::find(system.begin(), system.end(), nbr) == system.end()) {
        system.push_back(nbr);
      }
    }
    if (outward && atom.GetTotalHydrogenCount() > 0) ++substituted;
  }
  return substituted >= 2;
}

// Whether an end of the double bond carries a second double bond.
bool CumulatedDoubleBond(const XqChem::XqBondBase& bond) {
  for (const XqChem::XqAtomBase* end : {bond.GetBeginAtom(), bond.GetEndAtom()})
    for (const XqChem::XqBondBase& other : XqChem::XqBondsOf(*end))
      if (&other != &bond && other.GetOrder() == 2) return true;
  return false;
}

// Whether an E or Z without a locant that took its parent's first double
// bond leaves another stereo bond of its molecule that no descriptor names
// (and that no descriptor still to be placed can take): the letter could
// then be that bond's ("(E)-but-2-enyl but-2-enoate", where the E may be the
// alcohol's or the acid's; "(E)-hexa-2,4-dienoic acid"). A letter written
// before its own word could only be another bond's of that word ("but-2-enyl
// (Z)-but-2-enoate" is the acid's Z).
bool DefaultBondLetterAmbiguous(XqChem::XqMolBase& mol, const StereoDescriptors& stereo,
                                const BondDescriptor& descriptor) {
  const XqChem::XqBondBase& chosen = *descriptor.bond;
  std::vector<const XqChem::XqBondBase*> named;
  for (const BondDescriptor& d : stereo.bonds) named.push_back(d.bond);
  for (const AtomDescriptor& d : stereo.atoms)
    if (d.code == 'E' || d.code == 'Z') named.push_back(XqChem::XqFirstDoubleBond(*d.atom));
  auto inWord = [&descriptor](const XqChem::XqAtomBase& atom) {
    return !descriptor.wordEnd ||
           (atom.GetIndex() >= descriptor.wordBegin && atom.GetIndex() < descriptor.wordEnd);
  };
  std::size_t waiting = 0;
  for (const AtomDescriptor& d : stereo.unlocated)
    if ((d.code == 'E' || d.code == 'Z') &&
        (!descriptor.wordEnd || (!d.wordEnd || d.wordBegin == descriptor.wordBegin)))
      ++waiting;
  std::vector<unsigned> parts(mol.GetAtomIndexLimit() + 1);
  XqChem::XqLabelComponents(mol, parts.data());
  const unsigned part = parts[chosen.GetBeginAtom()->GetIndex()];
  std::size_t free = 0;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    if (&bond == &chosen || parts[bond.GetBeginAtom()->GetIndex()] != part) continue;
    if (!inWord(*bond.GetBeginAtom()) || !inWord(*bond.GetEndAtom())) continue;
    if (std::find(named.begin(), named.end(), &bond) != named.end()) continue;
    if (bond.HasStereoSpecified(XqChem::XqMolTag::BondStereo) || !IsCipStereoBond(mol, bond))
      continue;
    // A bond of an allene (hepta-4,5-dienoate) holds no E or Z. Names leave
    // the configuration of C=N bonds (imidic acids, amidines) unsaid as a
    // rule: only a second C=C makes the letter ambiguous.
    if (CumulatedDoubleBond(bond) || bond.GetBeginAtom()->GetAtomicNum() != 6 ||
        bond.GetEndAtom()->GetAtomicNum() != 6) {
      continue;
    }
    ++free;
  }
  return free > waiting;
}

// The one double bond of the atom whose configuration can be set, or null
// where it has none or several.
XqChem::XqBondBase* OnlyStereoDoubleBondOf(XqChem::XqMolBase& mol, const XqChem::XqAtomBase& atom) {
  XqChem::XqBondBase* only = nullptr;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (bond.GetOrder() != 2 || bond.IsAromatic()) continue;
    if (only || !IsCipStereoBond(mol, bond)) return nullptr;
    only = &bond;
  }
  return only;
}

}  // namespace

void DropLoneRelativeCentre(std::vector<StereoRecord>& records, std::size_t first) {
  std::size_t centres = 0;
  std::size_t last = 0;
  for (std::size_t i = first; i < records.size(); ++i) {
    if (records[i].code == 'R' || records[i].code == 'S') {
      ++centres;
      last = i;
    }
  }
  if (centres == 1) records.erase(records.begin() + static_cast<std::ptrdiff_t>(last));
}

bool NameParser::ParseStereoDescriptors(bool& recognised) {
  NameLexer& lexer = m_lexer;
  const char* start = lexer.GetPosition();
  recognised = true;
  auto notAList = [&]() {
    lexer.SetPosition(start);
    recognised = false;
    return true;
  };
  const unsigned firstAtom = m_mol->GetAtomIndexLimit();
  // A list right after the blank that ends the words before it, which are
  // built: "1-phenylethyl (R)-lactate", "(E)-but-2-enyl (Z)-but-2-enoate".
  const bool ownWord = firstAtom > 0 && InOutermostScope() && !m_wordStarts.empty() &&
                       m_wordStarts.back() == firstAtom && start[-2] == ' ';
  auto record = [&](unsigned code, LocantCode locant) {
    Scope()->stereo.push_back({code, locant, 0, false, firstAtom, ownWord});
  };
  // (cis)- and (trans)- stand for the words outside the parentheses: the
  // configuration is placed as theirs or the name fails, never dropped.
  auto recordWord = [&](TokenCode word) {
    const unsigned code = word == Word::TRANS ? 'E' : 'Z';
    Scope()->stereo.push_back({code, 0, kBracketedStereoWord, false, firstAtom});
  };
  auto readLocant = [&]() -> LocantCode {
    if (!StartsDescriptorLocant(lexer.PeekToken())) return 0;
    const char* before = lexer.GetPosition();
    const LocantCode locant = ParseLocant(false);
    if (!locant) lexer.SetPosition(before);
    return locant;
  };
  // After rac- or rel- the list is relative: one R or S alone in it is
  // dropped, and two or more keep the relative configuration as written.
  const bool relative = m_relativeList;
  m_relativeList = false;
  // A list right after "rac-" ends the racemate's mark.
  const bool racemic = relative && m_racemateMarkEnd == start - 1;
  const std::size_t firstRecord = Scope()->stereo.size();
  auto closeList = [&]() {
    if (!lexer.Expect(Token::CloseParen) || !lexer.Expect(Token::Hyphen)) return false;
    if (relative) DropLoneRelativeCentre(Scope()->stereo, firstRecord);
    if (racemic) m_racemateMarkEnd = lexer.GetPosition();
    m_descriptorListEnd = lexer.GetPosition();
    m_descriptorListFirst = firstRecord;
    return true;
  };

  // An optical-rotation sign: no record; a trivial name right after it
  // takes it (TakeDictionaryNameStereo), and (±) marks a racemate.
  const TokenCode sign = lexer.PeekToken();
  if (sign == Token::Hyphen || sign == Token::Plus || sign == Token::PlusMinus) {
    lexer.NextToken();
    if (!closeList()) return false;
    if (sign == Token::PlusMinus) {
      m_racemateMarkEnd = lexer.GetPosition();
    } else {
      m_rotationMarkEnd = lexer.GetPosition();
      m_rotationSign = sign == Token::Plus ? '+' : '-';
    }
    return true;
  }

  // The first item decides whether a list stands here at all.
  LocantCode locant = readLocant();
  switch (lexer.PeekToken()) {
    case Word::CIS:
    case Word::TRANS:
      if (locant) return lexer.ReportSyntaxError();
      recordWord(lexer.NextToken());
      break;
    case Word::E:
      lexer.NextToken();
      record('E', locant);
      break;
    case Word::Z:
      lexer.NextToken();
      record('Z', locant);
      break;
    case Word::R:
      lexer.NextToken();
      if (lexer.PeekToken() == Token::Asterisk) lexer.NextToken();
      if (lexer.PeekToken() == Word::S) return ReportRacemicPair();
      record('R', locant);
      break;
    case Word::S: {
      lexer.NextToken();
      const TokenCode next = lexer.PeekToken();
      if (next == Token::Hyphen && !locant) return notAList();  // (S-methyl...)
      if (next == Token::Asterisk) lexer.NextToken();
      if (lexer.PeekToken() == Word::R) return ReportRacemicPair();
      record('S', locant);
      break;
    }
    default:
      if (!IsLocantWithLetterE(locant)) return notAList();
      record('E', locant & ~0xf0u);
      break;
  }

  // Further items: now every departure from the form is an error.
  while (lexer.PeekToken() == Token::Comma) {
    lexer.NextToken();
    locant = readLocant();
    switch (lexer.PeekToken()) {
      case Word::CIS:
      case Word::TRANS:
        if (locant) return lexer.ReportSyntaxError();
        recordWord(lexer.NextToken());
        break;
      case Word::E:
        lexer.NextToken();
        record('E', locant);
        break;
      case Word::Z:
        lexer.NextToken();
        record('Z', locant);
        break;
      case Word::R:
      case Word::S: {
        const unsigned code = lexer.NextToken() == Word::R ? 'R' : 'S';
        if (lexer.PeekToken() == Token::Asterisk) lexer.NextToken();
        const TokenCode next = lexer.PeekToken();
        if (next == Word::R || next == Word::S) return ReportRacemicPair();
        record(code, locant);
        break;
      }
      default:
        if (!IsLocantWithLetterE(locant)) return lexer.ReportSyntaxError();
        record('E', locant & ~0xf0u);
        break;
    }
  }
  return closeList();
}

// "(RS)-", "(2RS,3SR)-": the pair names a racemate, or a relative
// configuration, in a form the descriptor lists do not read; the name fails
// rather than give one enantiomer or drop the centres in silence.
bool NameParser::ReportRacemicPair() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "The stereo descriptors RS and SR are not read: write rac- before the R and S "
      "descriptors (rac-(R)-butan-2-ol, rac-(2R,3S)-)\n");
  return m_lexer.ReportSyntaxError();
}

bool NameParser::PlaceUnlocatedDescriptors() {
  XqChem::XqMolBase& mol = *m_mol;
  // A bracketed prefix's own descriptor: its attachment atom where that is
  // a stereocentre, or for an E or Z, the one stereo double bond of that
  // atom; else placed as any unlocated one of its part.
  for (const AtomDescriptor& d : m_notes.stereo.groups) {
    if (d.code == 'E' || d.code == 'Z') {
      if (XqChem::XqBondBase* bond = OnlyStereoDoubleBondOf(mol, *d.atom))
        m_notes.stereo.bonds.push_back({d.code, bond});
      else m_notes.stereo.unlocated.push_back(d);
    } else if (IsCipStereocentre(mol, *d.atom)) {
      m_notes.stereo.atoms.push_back(d);
    } else {
      m_notes.stereo.unlocated.push_back(d);
    }
  }
  m_notes.stereo.groups.clear();
  // An E/Z given to a parent's default double bond that cannot take it (the
  // terminal bond of "(E)-penta-1,3-diene") seeks its bond as an unlocated
  // one. A large ring's bond (cyclooctene) and an imine's, once its
  // hydrogen stands as an atom, can take it.
  for (std::size_t i = 0; i < m_notes.stereo.bonds.size();) {
    XqChem::XqBondBase* bond = m_notes.stereo.bonds[i].bond;
    const bool isDefault =
        std::find(m_notes.stereo.defaultBonds.begin(), m_notes.stereo.defaultBonds.end(), bond) !=
        m_notes.stereo.defaultBonds.end();
    if (!isDefault || (bond->IsInRing() && MayHoldBondConfiguration(*bond)) ||
        IsCipStereoBond(mol, *bond) || PrepareImineStereoBond(mol, *bond)) {
      ++i;
      continue;
    }
    const BondDescriptor& d = m_notes.stereo.bonds[i];
    m_notes.stereo.unlocated.push_back(
        {d.code, bond->GetBeginAtom(), d.word, false, false, d.wordBegin, d.wordEnd});
    m_notes.stereo.bonds.erase(m_notes.stereo.bonds.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (const BondDescriptor& d : m_notes.stereo.bonds) {
    const bool isDefault =
        std::find(m_notes.stereo.defaultBonds.begin(), m_notes.stereo.defaultBonds.end(), d.bond) !=
        m_notes.stereo.defaultBonds.end();
    if (isDefault && DefaultBondLetterAmbiguous(mol, m_notes.stereo, d)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The stereo descriptor %c without a locant could name more than one double bond!\n",
          static_cast<char>(d.code));
      return m_lexer.ReportSyntaxError();
    }
  }
  // Connected parts by atom index, labelled once when a descriptor has an
  // anchor: a descriptor belongs to its own component ((R)-butan-2-ol;
  // (S)-butan-2-ol), and only where that part offers no place does the
  // whole molecule's one candidate take it.
  std::vector<unsigned> parts;
  for (const AtomDescriptor& d : m_notes.stereo.unlocated) {
    if (d.atom && parts.empty()) {
      parts.resize(mol.GetAtomIndexLimit() + 1);
      XqChem::XqLabelComponents(mol, parts.data());
    }
  }
  auto inPart = [&parts](const XqChem::XqAtomBase* anchor, const XqChem::XqAtomBase& atom) {
    return !anchor || parts[atom.GetIndex()] == parts[anchor->GetIndex()];
  };
  // A descriptor written before its own word names one of its atoms.
  auto inWord = [](const AtomDescriptor& d, const XqChem::XqAtomBase& atom) {
    return d.wordEnd == 0 || (atom.GetIndex() >= d.wordBegin && atom.GetIndex() < d.wordEnd);
  };
  // Two descriptors of one word: the same word, or one without a word of
  // its own (a bracketed group's) whose group lies in the other's word.
  auto oneWord = [&inWord](const AtomDescriptor& a, const AtomDescriptor& b) {
    if (a.wordBegin == b.wordBegin && a.wordEnd == b.wordEnd) return true;
    if (!a.wordEnd) return a.atom && inWord(b, *a.atom);
    return !b.wordEnd && b.atom && inWord(a, *b.atom);
  };
  // Several R/S without locants: one to each stereocentre of their part
  // where they are as many as the centres and all one letter ("(S,S)-
  // butane-2,3-diol"); a mixed list would need the order of the centres,
  // which the name does not give.
  for (const AtomDescriptor& first : m_notes.stereo.unlocated) {
    if (!first.listed || first.held) continue;
    std::size_t unlocatedRS = 0;
    bool oneLetter = true;
    for (AtomDescriptor& d : m_notes.stereo.unlocated) {
      if (!d.listed || d.atom != first.atom || d.wordBegin != first.wordBegin) continue;
      ++unlocatedRS;
      if (d.code != first.code) oneLetter = false;
      d.held = true;  // counted with this list
    }
    std::vector<XqChem::XqAtomBase*> centres;
    for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
      if (inPart(first.atom, atom) && inWord(first, atom) && IsCipStereocentre(mol, atom))
        centres.push_back(&atom);
    if (!oneLetter || centres.size() != unlocatedRS) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Stereo descriptors without locants: the stereocentre each one names is not "
          "defined!\n");
      return false;
    }
    for (XqChem::XqAtomBase* centre : centres) m_notes.stereo.atoms.push_back({first.code, centre});
  }
  // A centre that a descriptor with its locant already names.
  auto named = [this](const XqChem::XqAtomBase& atom) {
    return std::any_of(m_notes.stereo.atoms.begin(), m_notes.stereo.atoms.end(),
                       [&atom](const AtomDescriptor& d) { return d.atom == &atom; });
  };
  std::vector<bool> placed(m_notes.stereo.unlocated.size(), false);
  // Several E or Z without locants of one word, all one letter and as many
  // as the double bonds that could take them and that no other descriptor
  // names: each bond takes the letter ("(E,E)-2,6-dibenzylidenecyclohexanone",
  // "(E,E)-N,N'-dibenzylideneethane-1,2-diamine"). A mixed list would need
  // the order of the bonds, which the name does not give.
  auto placeAlikeBondLetters = [&](std::size_t at, const XqChem::XqAtomBase* anchor,
                                   const auto& candidate) {
    const AtomDescriptor& d = m_notes.stereo.unlocated[at];
    if (d.word) return false;
    std::vector<std::size_t> alike;
    for (std::size_t j = at; j < m_notes.stereo.unlocated.size(); ++j) {
      const AtomDescriptor& e = m_notes.stereo.unlocated[j];
      if (placed[j] || e.listed || (e.code != 'E' && e.code != 'Z') || !oneWord(d, e)) continue;
      if (e.word || e.code != d.code) return false;
      if (anchor && (!e.atom || parts[e.atom->GetIndex()] != parts[anchor->GetIndex()])) continue;
      alike.push_back(j);
    }
    std::vector<XqChem::XqBondBase*> free;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) {
      if (!candidate(bond)) continue;
      const bool named = std::any_of(m_notes.stereo.bonds.begin(), m_notes.stereo.bonds.end(),
                                     [&bond](const BondDescriptor& b) { return b.bond == &bond; });
      if (!named) free.push_back(&bond);
    }
    if (alike.size() < 2 || alike.size() != free.size()) return false;
    for (std::size_t j : alike) placed[j] = true;
    for (XqChem::XqBondBase* bond : free) m_notes.stereo.bonds.push_back({d.code, bond});
    return true;
  };
  for (std::size_t at = 0; at < m_notes.stereo.unlocated.size(); ++at) {
    const AtomDescriptor& d = m_notes.stereo.unlocated[at];
    const unsigned code = d.code;
    if (d.listed || placed[at]) continue;
    if (code == 'R' || code == 'S') {
      XqChem::XqAtomBase* only = nullptr;
      for (const XqChem::XqAtomBase* anchor : {d.atom, static_cast<XqChem::XqAtomBase*>(nullptr)}) {
        std::vector<XqChem::XqAtomBase*> centres;
        for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol))
          if (inPart(anchor, atom) && inWord(d, atom) && IsCipStereocentre(mol, atom))
            centres.push_back(&atom);
        // Of several centres, those that a located descriptor names are
        // not this one's; the copies of one group or acid joined into one
        // molecule ("bis[(S)-2-methylbutyl] ether", "(S)-2-methylbutanoic
        // anhydride") give every free centre their one letter when they
        // are as many as those centres.
        if (centres.size() > 1 && anchor) {
          std::erase_if(centres, [&named](const XqChem::XqAtomBase* c) { return named(*c); });
          std::vector<std::size_t> alike;
          bool oneLetter = true;
          for (std::size_t j = at; j < m_notes.stereo.unlocated.size(); ++j) {
            const AtomDescriptor& e = m_notes.stereo.unlocated[j];
            if (e.listed || placed[j] || (e.code != 'R' && e.code != 'S')) continue;
            if (!e.atom || parts[e.atom->GetIndex()] != parts[anchor->GetIndex()] ||
                !oneWord(d, e)) {
              continue;
            }
            alike.push_back(j);
            oneLetter = oneLetter && e.code == code;
          }
          if (centres.size() > 1 && oneLetter && alike.size() == centres.size()) {
            for (std::size_t j : alike) placed[j] = true;
            for (XqChem::XqAtomBase* centre : centres)
              m_notes.stereo.atoms.push_back({code, centre});
            break;
          }
        }
        if (centres.size() > 1) {
          XqSystem::XqGlobalErrorHandler.Warning(
              "The stereo descriptor %c without a locant could name more than one "
              "stereocentre!\n",
              static_cast<char>(code));
          return m_lexer.ReportSyntaxError();
        }
        if (centres.size() == 1) only = centres.front();
        // Its own word offers the only place for it.
        if (only || !anchor || d.wordEnd) break;
      }
      if (placed[at]) continue;
      if (!only) {
        FailUnsetDescriptor(code);
        return m_lexer.ReportSyntaxError();
      }
      m_notes.stereo.atoms.push_back({code, only});
    } else if (code == 'E' || code == 'Z') {
      // The relative configuration of ring atoms is not read: the name
      // fails rather than give the ring without it or the word to another
      // bond.
      if (d.word && d.atom && RelatesRingAtoms(*d.atom)) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "cis or trans relating ring atoms: that configuration is not read!\n");
        return false;
      }
      XqChem::XqBondBase* only = nullptr;
      for (const XqChem::XqAtomBase* anchor : {d.atom, static_cast<XqChem::XqAtomBase*>(nullptr)}) {
        auto candidate = [&](XqChem::XqBondBase& bond) {
          return inPart(anchor, *bond.GetBeginAtom()) && inWord(d, *bond.GetBeginAtom()) &&
                 inWord(d, *bond.GetEndAtom()) && IsCipStereoBond(mol, bond);
        };
        unsigned found = 0;
        for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) {
          if (!candidate(bond)) continue;
          if (++found == 1) only = &bond;
          if (found > 1) break;
        }
        if (found > 1 && placeAlikeBondLetters(at, anchor, candidate)) break;
        if (found > 1) {
          XqSystem::XqGlobalErrorHandler.Warning(
              "The stereo descriptor %c without a locant could name more than one double "
              "bond!\n",
              static_cast<char>(code));
          return m_lexer.ReportSyntaxError();
        }
        // Its own word offers the only place for it.
        if (found == 1 || !anchor || d.wordEnd) break;
      }
      if (placed[at]) continue;
      if (!only && !d.wordEnd) only = OnlyImineStereoBond(mol);
      if (!only && d.word) {
        // cis-decalin: ring atoms that are no stereocentres; not read.
        XqSystem::XqGlobalErrorHandler.Warning(
            "cis or trans names no double bond whose configuration can be set!\n");
        return false;
      }
      if (!only) return FailUnsetDescriptor(code);
      m_notes.stereo.bonds.push_back({code, only});
    }
  }
  m_notes.stereo.unlocated.clear();
  return true;
}

void ApplyStereoDescriptors(XqChem::XqMolBase& mol, StereoDescriptors& stereo) {
  TakeBuiltInEnantiomer(mol, stereo);
  // An imine hydrogen added (or tried) changes the graph that the labels set
  // before were ranked on.
  bool graphTouched = false;
  for (AtomDescriptor& d : stereo.atoms) {
    d.held = false;
    if (d.code == 'E' || d.code == 'Z') {
      if (XqChem::XqBondBase* bond = XqChem::XqFirstDoubleBond(*d.atom)) {
        if (!IsCipStereoBond(mol, *bond)) {
          PrepareImineStereoBond(mol, *bond);
          graphTouched = true;
        }
        SetCipBondLabel(mol, *bond, static_cast<char>(d.code));
      }
    } else if (d.code == 'R' || d.code == 'S') {
      d.held = SetCipAtomLabel(mol, *d.atom, static_cast<char>(d.code));
    }
  }
  for (const BondDescriptor& d : stereo.bonds) {
    if (!IsCipStereoBond(mol, *d.bond)) {
      PrepareImineStereoBond(mol, *d.bond);
      graphTouched = true;
    }
    if (d.before && d.after) {
      const std::vector<XqChem::XqAtomBase*> refs = {d.before, d.after};
      d.bond->SetStereo(refs, XqChem::XqMolTag::BondStereo, d.code == 'Z' ? 3 : 4);
      continue;
    }
    SetCipBondLabel(mol, *d.bond, static_cast<char>(d.code));
  }
  // A label set again on the same atom later replaces the earlier one.
  for (auto d = stereo.atoms.begin(); d != stereo.atoms.end(); ++d) {
    if (!d->held) continue;
    if (graphTouched) {
      d->held = false;
      continue;
    }
    for (auto later = d + 1; later != stereo.atoms.end(); ++later) {
      if (later->atom == d->atom && (later->code == 'R' || later->code == 'S')) d->held = false;
    }
  }
}

}  // namespace XqIUPAC
