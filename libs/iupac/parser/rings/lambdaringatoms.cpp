// Bonding numbers before a ring name that names its heteroatoms itself
// ("1lambda6-thiophene-1,1-dione", "1,1-dioxo-1lambda6-thiomorpholine"). The
// Hantzsch-Widman and replacement names read their own lambda marks; here the
// ring is built as its name says and the marked atoms then gain the
// hydrogens of the higher bonding number, which the suffixes and prefixes
// that follow replace.
#include "rings/lambdaringatoms.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

const char* ReadLambdaLocants(const char* text, std::vector<LambdaLocant>& out) {
  // Most names do not start with a digit: one look decides.
  if (*text < '1' || *text > '9') return text;
  const std::size_t before = out.size();
  const char* p = text;
  for (;;) {
    unsigned number = 0;
    while (*p >= '0' && *p <= '9' && number < 1000)
      number = number * 10 + static_cast<unsigned>(*p++ - '0');
    if (number == 0) break;
    const unsigned bonding = ParseLambdaValence(p);
    if (bonding == 0) break;
    out.push_back({NumericLocant(number), bonding});
    if (*p == '-') return p + 1;
    if (*p != ',' || p[1] < '1' || p[1] > '9') break;
    ++p;
  }
  out.resize(before);
  return text;
}

bool ApplyLambdaLocants(Fragment& ring, const std::vector<LambdaLocant>& lambdas) {
  for (const LambdaLocant& lambda : lambdas) {
    XqChem::XqAtomBase* atom = ring.GetAtom(lambda.locant);
    const unsigned z = atom ? atom->GetAtomicNum() : 0;
    unsigned bonding = 0;
    bool aromatic = false;
    if (atom) {
      bonding = atom->GetImplicitHCount();
      aromatic = atom->IsAromatic();
      for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
        bonding += bond.GetOrder();
        aromatic = aromatic || bond.IsAromatic();
      }
    }
    // An aromatic-flagged ring atom has the usual bonding of its element
    // there: the nitrogen of pyridine shares a double bond, the sulfur of
    // thiophene none.
    const unsigned usual = StandardBondingNumber(z);
    if (aromatic && bonding < usual) bonding = usual;
    if (!atom || usual == 0 || z == 6 || IsNonPBlockElement(z) || atom->GetFormalCharge() != 0 ||
        lambda.bondingNumber <= bonding || (lambda.bondingNumber - bonding) % 2 != 0) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "The lambda bonding number before the ring name names no ring heteroatom that can "
          "take it\n");
      return false;
    }
    atom->SetImplicitHCount(atom->GetImplicitHCount() + lambda.bondingNumber - bonding);
  }
  return true;
}

}  // namespace XqIUPAC
