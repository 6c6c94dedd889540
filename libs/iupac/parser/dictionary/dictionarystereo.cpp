// The descriptor list in front of a trivial name of the dictionary
// ("(R)-ketoprofen", "(S)-propylene glycol"): no parent is resolved for such
// a name, so its descriptors are handed on here instead of waiting in the
// scope for a resolution that never comes.
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

bool NameParser::TakeDictionaryNameStereo(unsigned begin) {
  std::vector<StereoRecord>& records = Scope()->stereo;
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
