// A list of locants before a group named once without a multiplier: every
// group of one bond or one parent atom takes one locant, so the extra one
// would be dropped. Expected structures are OPSIN's, which also refuses the
// failing names ("Multiple locants without a multiplier").
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The groups named by a chain stem (methyl, ethoxy, cyclohexyl), by amino,
// by phenyl or phenoxy, by a ring stem with -yl (pyridyl) and the groups of
// one atom joined by a double bond (oxo) took one locant of the list and
// left the other to no group ("1,2-aminoethane" gave ethylamine).
TEST(LocantCountReadings, ExtraLocantsBeforeOneGroupFail) {
  const char* message = "2 locants before a prefix named once";
  const FailCase failures[] = {
      {"1,2-aminoethane", message},
      {"1,2-phenylethane", message},
      {"2,2-methylpropane", message},
      {"2,2-phenylpropane", message},
      {"1,2-ethylhexane", message},
      {"1,2-methoxyethane", message},
      {"1,2-phenoxyethane", message},
      {"1,1-ethoxyethane", message},
      {"1,2-cyclohexylethane", message},
      {"1,2-pyridylethane", message},
      {"1,2-oxoethane", message},
      // Inside a substituent group.
      {"(2,2-methylpropyl)benzene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A multiplier or one locant per group, a bridge over two locants: as
  // before (OPSIN).
  const NameCase cases[] = {
      {"1,2-diaminoethane", "NCCN"},
      {"1,2-diphenylethane", "c1ccc(CCc2ccccc2)cc1"},
      {"2,2-dimethylpropane", "CC(C)(C)C"},
      {"2-methylpropane", "CC(C)C"},
      {"1,2-dimethoxyethane", "COCCOC"},
      {"1,1-diethoxyethane", "CCOC(C)OCC"},
      {"1,2-diphenoxyethane", "c1ccc(OCCOc2ccccc2)cc1"},
      {"1,2-dicyclohexylethane", "C1CCC(CCC2CCCCC2)CC1"},
      {"1,2-di(2-pyridyl)ethane", "c1ccc(CCc2ccccn2)nc1"},
      {"2,3-dioxobutane", "CC(=O)C(C)=O"},
      {"1,2-epoxy-3-phenoxypropane", "C(Oc1ccccc1)C1CO1"},
      {"2,3-dimethylbutan-2-yl acetate", "CC(=O)OC(C)(C)C(C)C"},
      {"2-aminoethanol", "NCCO"},
      {"1-phenylethanol", "CC(O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A located stretch ended by a hyphen that stays on the parent, though the
// group after the hyphen has its positions, while that group shares its
// parent carbon with a second unlocated group: the hyphen splits one
// compound group ("4-nitrobenzyl", "benzylphosphono"), which the name
// written so does not give. OPSIN reads the label as
// 4-[(4-nitrobenzyl)oxy-hydroxyphosphoryl]butanoylglycine.
TEST(LocantCountReadings, HyphenBeforeGroupSharingItsCarbonFails) {
  const char* message = "the hyphen splits a compound group";
  const FailCase failures[] = {
      {"4-NITRO-BENZYLPHOSPHONOBUTANOYL-GLYCINE", message},
      {"4-nitro-benzylphosphonobutanoylglycine", message},
      {"tert-butyl-dimethylsiloxycyclohexane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The stretch taken by the group after the hyphen: as before (OPSIN; nitro
  // written uncharged, as this reader writes it).
  const NameCase cases[] = {
      {"4-chloro-benzyl alcohol", "OCc1ccc(Cl)cc1"},
      {"4-nitro-phenylacetic acid", "OC(=O)Cc1ccc(cc1)N(=O)=O"},
      {"3,5-dibromo-4-hydroxyphenylpyruvic acid", "OC(=O)C(=O)Cc1cc(Br)c(O)c(Br)c1"},
      // The stretch kept by the group it was written for, beside a second
      // group on the acid carbon (ibotenic acid).
      {"amino(3-oxo-2,3-dihydro-1,2-oxazol-5-yl)acetic acid", "NC(C(=O)O)c1cc(=O)[nH]o1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
