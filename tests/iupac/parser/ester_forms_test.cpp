// Esters and anhydrides whose ester group or second half goes to the acid's
// atoms: the thio, seleno and telluro carboxylates, the peroxy esters, the
// diesters of a group with two free valences, and the anhydrides of
// substituted acids. Expected structures are OPSIN's unless a comment says
// they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A group named before a carbothioate, carboselenoate or carbotelluroate
// without an O- or S- locant takes the oxygen, as on a carboxylate; never
// a ring carbon. A written locant keeps its atom, and a salt its anion.
TEST(EsterForms, ChalcogenCarboxylateEsters) {
  const NameCase cases[] = {
      {"ethyl cyclohexanecarbothioate", "C1(CCCCC1)C(OCC)=S"},
      {"ethyl cyclohexanecarboselenoate", "C1(CCCCC1)C(OCC)=[Se]"},
      {"methyl benzenecarbothioate", "C1(=CC=CC=C1)C(OC)=S"},
      {"methyl cyclohexanecarbotelluroate", "C1(CCCCC1)C(OC)=[Te]"},
      {"ethyl 4-chlorobenzenecarbothioate", "ClC1=CC=C(C=C1)C(OCC)=S"},
      {"diethyl benzene-1,4-dicarbothioate", "C1(=CC=C(C=C1)C(OCC)=S)C(OCC)=S"},
      {"ethyl 2-methylcyclohexane-1-carbothioate", "CC1C(CCCC1)C(OCC)=S"},
      {"methyl pyridine-3-carbothioate", "N1=CC(=CC=C1)C(OC)=S"},
      // As before: the written element locants and the salt.
      {"S-ethyl cyclohexanecarbothioate", "C1(CCCCC1)C(SCC)=O"},
      {"O-ethyl cyclohexanecarbothioate", "C1(CCCCC1)C(OCC)=S"},
      {"Se-ethyl cyclohexanecarboselenoate", "C1(CCCCC1)C([Se]CC)=O"},
      {"sodium cyclohexanecarbothioate", "C1(CCCCC1)C([O-])=S.[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The group named before a peroxy acid's ending is on the terminal oxygen:
// R-C(=O)-O-O-R', with the stem written after "peroxy" or a located chain.
TEST(EsterForms, PeroxyEsters) {
  const NameCase cases[] = {
      {"tert-butyl peroxybenzoate", "C(C1=CC=CC=C1)(=O)OOC(C)(C)C"},
      {"tert-butyl peroxyacetate", "C(C)(=O)OOC(C)(C)C"},
      {"methyl peroxybenzoate", "C(C1=CC=CC=C1)(=O)OOC"},
      {"ethyl peroxyacetate", "C(C)(=O)OOCC"},
      {"tert-amyl peroxybenzoate", "C(C1=CC=CC=C1)(=O)OOC(C)(C)CC"},
      {"tert-butyl peroxypivalate", "C(C(C)(C)C)(=O)OOC(C)(C)C"},
      {"tert-butyl peroxyisobutyrate", "C(C(C)C)(=O)OOC(C)(C)C"},
      {"tert-butyl peroxylaurate", "C(CCCCCCCCCCC)(=O)OOC(C)(C)C"},
      {"tert-butyl peroxyhexanoate", "C(CCCCC)(=O)OOC(C)(C)C"},
      {"tert-butyl 4-chloroperoxybenzoate", "ClC1=CC=C(C(=O)OOC(C)(C)C)C=C1"},
      {"tert-butyl peroxycyclohexanecarboxylate", "C1(CCCCC1)C(=O)OOC(C)(C)C"},
      // OPSIN reads none of these three; the ester of 2-ethylhexaneperoxoic
      // acid and its kin, by hand.
      {"tert-butyl peroxy-2-ethylhexanoate", "CCCCC(CC)C(=O)OOC(C)(C)C"},
      {"tert-butyl peroxy-3,5,5-trimethylhexanoate", "CC(C)(C)CC(C)CC(=O)OOC(C)(C)C"},
      {"tert-butyl peroxy-4-methylbenzoate", "Cc1ccc(cc1)C(=O)OOC(C)(C)C"},
      // As before.
      {"peroxyacetic acid ethyl ester", "C(C)OOC(C)=O"},
      {"tert-butyl 2-ethylhexaneperoxoate", "C(C)C(C(=O)OOC(C)(C)C)CCCC"},
      {"sodium peroxyacetate", "C(C)(=O)O[O-].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A peroxy word for the ester's acid whose ending has no peroxy form.
  const FailCase failures[] = {
      {"tert-butyl peroxy-2-methylbutanedioate",
       "The peroxy acid of the name has no -oate ending to take its oxygen"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A group of two free valences (methylene, an -ylidene) before a counted
// anion word takes one acid oxygen by each bond.
TEST(EsterForms, AlkylideneDiesters) {
  const NameCase cases[] = {
      {"methylene diacetate", "C(C)(=O)OCOC(C)=O"},
      {"methylene diformate", "C(=O)OCOC=O"},
      {"ethylidene diacetate", "C(C)(=O)OC(C)OC(C)=O"},
      {"benzylidene diacetate", "C(C)(=O)OC(C1=CC=CC=C1)OC(C)=O"},
      {"methylene dibenzoate", "C(C1=CC=CC=C1)(=O)OCOC(C1=CC=CC=C1)=O"},
      {"methylidene diacetate", "C(C)(=O)OCOC(C)=O"},
      {"methylene diacrylate", "C(C=C)(=O)OCOC(C=C)=O"},
      {"methylene dicarbamate", "C(N)(OCOC(N)=O)=O"},
      // As before.
      {"ethyl acetate", "C(C)(=O)OCC"},
      {"dimethyl succinate", "C(CCC(=O)OC)(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Both halves of an anhydride carry the acid's prefixes and its cis/trans.
TEST(EsterForms, SubstitutedAnhydrides) {
  const NameCase cases[] = {
      {"trifluoroacetic anhydride", "FC(C(=O)OC(C(F)(F)F)=O)(F)F"},
      {"dichloroacetic anhydride", "ClC(C(=O)OC(C(Cl)Cl)=O)Cl"},
      {"trichloroacetic anhydride", "ClC(C(=O)OC(C(Cl)(Cl)Cl)=O)(Cl)Cl"},
      // OPSIN's, with nitro written N(=O)=O as this reader keeps it.
      {"4-nitrobenzoic anhydride", "O=N(=O)C1=CC=C(C(=O)OC(C2=CC=C(C=C2)N(=O)=O)=O)C=C1"},
      {"3,5-dinitrobenzoic anhydride",
       "O=N(=O)C=1C=C(C(=O)OC(C2=CC(=CC(=C2)N(=O)=O)N(=O)=O)=O)C=C(C1)N(=O)=O"},
      {"2-methylpropanoic anhydride", "CC(C(=O)OC(C(C)C)=O)C"},
      {"trimethylacetic anhydride", "CC(C(=O)OC(C(C)(C)C)=O)(C)C"},
      {"oleic anhydride", "C(CCCCCCC\\C=C/CCCCCCCC)(=O)OC(CCCCCCC\\C=C/CCCCCCCC)=O"},
      {"crotonic anhydride", "C(\\C=C\\C)(=O)OC(\\C=C\\C)=O"},
      {"(E)-hex-2-enoic anhydride", "C(\\C=C\\CCC)(=O)OC(\\C=C\\CCC)=O"},
      {"(Z)-but-2-enoic anhydride", "C(\\C=C/C)(=O)OC(\\C=C/C)=O"},
      {"(2S)-2-chloropropanoic anhydride", "Cl[C@H](C(=O)OC([C@H](C)Cl)=O)C"},
      {"trifluoroacetic acid anhydride", "FC(C(=O)OC(C(F)(F)F)=O)(F)F"},
      // As before.
      {"chloroacetic anhydride", "ClCC(=O)OC(CCl)=O"},
      {"acetic anhydride", "C(C)(=O)OC(C)=O"},
      {"benzoic anhydride", "O=C(OC(=O)c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
