// Test-only driver of the element table check: prints what the compiled
// element and isotope tables give, one tab-separated line per element
//   element <z> <symbol> <mass number> <average mass> <covalent> <Bondi>
//           <Pauling> <table C> <table D>
// for atomic numbers 0 to 118 (an empty symbol prints as "-"), then one line
// per known isotope
//   isotope <z> <mass number> <exact mass>
#include <cstdio>

#include "xqchem/xqelement.h"

using namespace XqChem;

int main() {
  for (unsigned z = 0; z <= 118; ++z) {
    const char* symbol = XqElementSymbol(z);
    std::printf("element\t%u\t%s\t%u\t%.17g\t%.17g\t%.17g\t%.17g\t%.17g\t%.17g\n", z,
                *symbol ? symbol : "-", XqElementMassNumber(z), XqAverageAtomicMass(z),
                XqCovalentRadius(z), XqBondiRadius(z), XqPaulingRadius(z), XqRadiusTableC(z),
                XqRadiusTableD(z));
  }
  for (unsigned z = 0; z <= 118; ++z)
    for (unsigned a = 1; a <= 300; ++a)
      if (XqIsKnownIsotope(z, a)) std::printf("isotope\t%u\t%u\t%.17g\n", z, a, XqIsotopeMass(z, a));
  return 0;
}
