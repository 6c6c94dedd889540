// The descriptor list in front of a trivial name of the dictionary
// ("(R)-ketoprofen", "(S)-propylene glycol"): no parent is resolved for such
// a name, so its descriptors are handed on here instead of waiting in the
// scope for a resolution that never comes.
#include "dictionary/dictionaryrotation.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

namespace {

// "rac-nicotine", "(±)-amphetamine": the racemate of a compound whose one
// stereocentre the row configures has no configuration, as rac-(R)-butan-
// 2-ol has none. With several centres the row's configuration stays as the
// relative one, as a rac- list of several descriptors keeps it.
void TakeRacemate(XqChem::XqMolBase& mol, unsigned begin) {
  XqChem::XqAtomBase* centre = nullptr;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() < begin || !atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo)) continue;
    if (centre) return;
    centre = &atom;
  }
  if (centre) centre->SetStereo({}, XqChem::XqMolTag::AtomStereo, 0);
}

// "(+)-nicotine": a sign opposite to that of the isomer the row holds names
// its enantiomer, every centre inverted. A row whose isomer's sign is not
// known keeps its configuration, the sign read and dropped.
void TakeRotationSign(XqChem::XqMolBase& mol, unsigned begin, const char* name, std::size_t length,
                      char sign) {
  const char rowSign = DictionaryRowRotation(name, length);
  if (rowSign == 0 || rowSign == sign) return;
  std::vector<XqChem::XqAtomBase*> nbrs;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetIndex() < begin || !atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo)) continue;
    nbrs.clear();
    for (XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) nbrs.push_back(&nbr);
    const unsigned value = atom.GetStereo(nbrs, XqChem::XqMolTag::AtomStereo);
    const unsigned inverted = value == XqChem::XqStereo::AtomArrangementA
                                  ? XqChem::XqStereo::AtomArrangementB
                                  : XqChem::XqStereo::AtomArrangementA;
    if (value != 0) atom.SetStereo(nbrs, XqChem::XqMolTag::AtomStereo, inverted);
  }
}

}  // namespace

bool NameParser::TakeDictionaryNameStereo(unsigned begin, const char* text) {
  std::vector<StereoRecord>& records = Scope()->stereo;
  if (text == m_racemateMarkEnd) {
    TakeRacemate(*m_mol, begin);
  } else if (text == m_rotationMarkEnd && records.empty()) {
    const auto length = static_cast<std::size_t>(m_lexer.GetPosition() - text);
    TakeRotationSign(*m_mol, begin, text, length, m_rotationSign);
  }
  if (records.empty()) return true;
  XqChem::XqAtomBase* anchor = nullptr;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol)) {
    if (atom.GetIndex() >= begin) {
      anchor = &atom;
      break;
    }
  }
  // "(+)-(trans)-dorzolamide": a bracketed cis or trans restates the
  // configuration that the name's own stereocentres give.
  bool configured = false;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(*m_mol))
    if (atom.GetIndex() >= begin && atom.HasStereoSpecified(XqChem::XqMolTag::AtomStereo))
      configured = true;
  for (const StereoRecord& record : records) {
    // A trivial name has no numbering: a locant names no atom of it.
    if (record.locant || !anchor) return m_lexer.ReportSyntaxError();
    if (record.word == kBracketedStereoWord && configured) continue;
    m_notes.stereo.unlocated.push_back({record.code, anchor, record.word != 0});
  }
  records.clear();
  return true;
}

}  // namespace XqIUPAC
