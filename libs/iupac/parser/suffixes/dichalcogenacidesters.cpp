// "benzenecarbodithioic acid, methyl ester": the acid group of a
// carbodithioic (diseleno, ditelluro) acid on the parent; the ester's group
// takes the singly bonded chalcogen, the one that holds the acid hydrogen,
// which its chalcogen letter names too ("S-methyl ester").
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool NameParser::DichalcogenCarboxylicEsterScope(TokenCode suffix) {
  if (!InOutermostScope()) return m_lexer.ReportSyntaxError();
  XqAtomBase* carbon = BuildChalcogenAcidCarbon(*m_mol, suffix, Word::ACID);
  if (!carbon) return m_lexer.ReportSyntaxError();
  XqAtomBase* acid = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*carbon))
    if (nbr.GetImplicitHCount() == 1) acid = &nbr;
  if (!acid) return m_lexer.ReportSyntaxError();
  AddPendingAttachment(carbon, FromQueue(), 1, 0);
  if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return false;
  // "S-methyl ester": the chalcogen letter names the acid atom.
  const unsigned z = acid->GetAtomicNum();
  const LocantCode family = z == 16   ? LocantFamily::S
                            : z == 34 ? LocantFamily::Se
                                      : LocantFamily::Te;
  m_fragment->SetLocant(MakeLocant(family), acid);
  return OpenAcidEsterScope(acid);
}

}  // namespace XqIUPAC
