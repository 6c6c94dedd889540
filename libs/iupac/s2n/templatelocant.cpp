// Template atom labels as locants.
#include "xqiupac/ringtemplatenumbering.h"

namespace XqIUPAC {

LocantCode TemplateLocant(unsigned label) {
  unsigned primes = 0;
  if (label >= 1000) {
    primes = 1;
    label -= 1000;
  }
  const unsigned letter = label >= 100 ? label / 100 : 0;
  return NumericLocant(label % 100, letter, primes);
}

}  // namespace XqIUPAC
