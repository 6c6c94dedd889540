// Benzene group words and ring assembly forms that no rule reads: the
// phenylene, tolylene and xylylene groups, the xylyl group, tolyl and
// cresyl without their o-, m- or p-, xylidines and xylenols without their
// places or with other groups before them, bibenzyl, bitolyl and biphenol,
// ring assembly words with their suffix locants, the locant sets of an
// assembly's joins separated by ":", rings of two heteroatoms named with o-,
// m- or p- ("p-dioxane"), and suffixes run on after a parent named by ring
// position ("p-xylenesulfonic acid"). Each fails with a message that names
// the family, never with a bare token code; the neighbouring names that
// read keep their molecules. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"
#include "xqchem/xqmolhandle.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Each name fails with its message and without the generic ones.
void ExpectFamilyFailures(const FailCase* begin, const FailCase* end) {
  ExpectFailures(begin, end);
  for (const FailCase* c = begin; c != end; ++c) {
    XqChem::XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, c->name)) << c->name;
    EXPECT_EQ(messages.Text().find("Unexpected token"), std::string::npos) << c->name;
    EXPECT_EQ(messages.Text().find("Expected token"), std::string::npos) << c->name;
  }
}

TEST(UnreadBenzeneWordReadings, ArylenesSayTheyAreNotRead) {
  const char* phenylene = "Phenylene groups are not read";
  const char* arylene =
      "Arylene groups named with \"ylene\" (tolylene, biphenylylene) are not read";
  const char* xylyl = "The xylyl and xylylene groups are not read";
  const FailCase failures[] = {
      {"p-phenylene diisocyanate", phenylene},
      {"1,4-phenylene diacrylate", phenylene},
      {"o-phenylenediacetic acid", phenylene},
      {"1,3-phenylenebis(methylamine)", phenylene},
      {"2,2'-(1,4-phenylene)diacetic acid", phenylene},
      {"N,N'-m-phenylenedimaleimide", phenylene},
      {"m-tolylene diisocyanate", arylene},
      {"tolylene-2,4-diisocyanate", arylene},
      {"4,4'-biphenylylene diisocyanate", arylene},
      {"p-xylylene dibromide", xylyl},
      {"m-xylylenediamine", xylyl},
      {"o-xylylene", xylyl},
      {"2,6-xylyl isocyanate", xylyl},
      {"N-(2,6-xylyl)acetamide", xylyl},
      {"2,6-xylenyl", xylyl},
  };
  ExpectFamilyFailures(std::begin(failures), std::end(failures));
  // The words that read, and the forms the messages give.
  const NameCase cases[] = {
      {"p-phenylenediamine", "C1(=CC=C(C=C1)N)N"},
      {"m-phenylenediamine dihydrochloride", "Cl.Cl.C1(=CC(=CC=C1)N)N"},
      {"1,4-diacetoxybenzene", "C(C)(=O)OC1=CC=C(C=C1)OC(C)=O"},
      {"1,4-bis(bromomethyl)benzene", "BrCC1=CC=C(C=C1)CBr"},
      {"2,4-diisocyanato-1-methylbenzene", "N(=C=O)C1=C(C=CC(=C1)N=C=O)C"},
      {"2,6-dimethylphenyl isocyanate", "CC1=C(C(=CC=C1)C)N=C=O"},
      {"p-tolyl isocyanate", "C1(=CC=C(C=C1)N=C=O)C"},
      {"m-tolyl acetate", "C(C)(=O)OC=1C=C(C=CC1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadBenzeneWordReadings, TolylAndCresylGroupsNeedTheirPlace) {
  const char* message =
      "The group names two groups on a benzene ring and needs the place of the "
      "second: write o-, m- or p- before it";
  const FailCase failures[] = {
      {"tricresyl phosphate", message}, {"cresyl diphenyl phosphate", message},
      {"tolyl isocyanate", message},    {"ditolyl ether", message},
      {"anisyl alcohol", message},      {"cumenyl", message},
  };
  ExpectFamilyFailures(std::begin(failures), std::end(failures));
  // With their place, written as a letter or in full, the groups read.
  const NameCase cases[] = {
      {"tri-o-cresyl phosphate", "P(=O)(OC1=C(C=CC=C1)C)(OC1=C(C=CC=C1)C)OC1=C(C=CC=C1)C"},
      {"ortho-tolyl isocyanate", "C=1(C(=CC=CC1)N=C=O)C"},
      {"di-p-tolyl ether", "C1(=CC=C(C=C1)OC1=CC=C(C=C1)C)C"},
      {"p-anisyl alcohol", "C(C1=CC=C(C=C1)OC)O"},
      {"m-cumenyl methylcarbamate", "CNC(OC=1C=C(C=CC1)C(C)C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadBenzeneWordReadings, XylidinesAndXylenolsNeedTheirPlacesAlone) {
  const char* message = "The xylidines and xylenols are read only as whole words";
  const FailCase failures[] = {
      {"xylidine", message},
      {"xylenol", message},
      {"4-chloro-3,5-xylenol", message},
      {"N,N-dimethyl-2,6-xylidine", message},
      {"p-chloro-m-xylenol", message},
  };
  ExpectFamilyFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2,6-xylidine", "NC=1C(=CC=CC1C)C"},
      {"2,6-xylidine hydrochloride", "Cl.NC=1C(=CC=CC1C)C"},
      {"3,5-xylenol", "C1(=CC(=CC(=C1)C)C)O"},
      {"2,4-xylenol", "C=1(C(=CC(=CC1)C)C)O"},
      {"4-chloro-3,5-dimethylphenol", "ClC1=C(C=C(C=C1C)O)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadBenzeneWordReadings, BiWordsOfGroupsSayTheyAreNotRead) {
  const char* assembly = "Ring assemblies named with \"bi\" are not read";
  const FailCase failures[] = {
      {"bibenzyl", "\"Bibenzyl\" is not read: write 1,2-diphenylethane"},
      {"4,4'-dimethylbibenzyl", "\"Bibenzyl\" is not read"},
      {"4,4'-biphenol", "Biphenols are not read as ring assemblies"},
      {"2,2'-biphenol", "Biphenols are not read as ring assemblies"},
      {"4,4'-bitolyl", "Bitolyls are not read as ring assemblies"},
      {"o,o'-bitolyl", "Bitolyls are not read as ring assemblies"},
      // The ring word with the locants of its suffix or of its own group.
      {"bicyclohexyl-4,4'-diol", assembly},
      {"1,1'-bicyclohexyl-4,4'-diamine", assembly},
      {"1,1'-bi-2,2'-naphthol", assembly},
  };
  ExpectFamilyFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,2-diphenylethane", "C1(=CC=CC=C1)CCC1=CC=CC=C1"},
      {"[1,1'-biphenyl]-4,4'-diol", "C1(=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"4,4'-biphenyldiol", "C1(=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"4,4'-dimethylbiphenyl", "CC1=CC=C(C=C1)C1=CC=C(C=C1)C"},
      {"1,1'-biphenyl-4,4'-dicarboxylic acid", "C1(=CC=C(C=C1)C(=O)O)C1=CC=C(C=C1)C(=O)O"},
      {"bicyclo[2.2.1]hept-2-ene", "C12C=CC(CC1)C2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadBenzeneWordReadings, ColonJoinLocantsSayTheAssemblyIsNotRead) {
  const char* message =
      "Ring assemblies whose joins are named by locant sets with \":\" are not read";
  const FailCase failures[] = {
      {"2,2':6',2''-terpyridine", message},
      {"4'-chloro-2,2':6',2''-terpyridine", message},
      {"2,2':5',2''-terthiophene", message},
      {"1,1':4',1''-terphenyl", message},
  };
  ExpectFamilyFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"p-terphenyl", "C1(=CC=CC=C1)C1=CC=C(C=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// o-, m- and p- before a ring of two like heteroatoms: the classical names
// of 1,4-dioxane, 1,3-dithiane and pyridazine.
TEST(UnreadBenzeneWordReadings, LetterLocatedHeteroRingsSayTheyAreNotRead) {
  const char* message =
      "Rings of two heteroatoms named with o-, m- or p- (p-dioxane, m-dithiane) "
      "are not read";
  const FailCase failures[] = {
      {"p-dioxane", message},  {"m-dioxane", message}, {"p-dithiane", message},
      {"m-dithiane", message}, {"o-diazine", message}, {"p-dioxene", message},
  };
  ExpectFamilyFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1,4-dioxane", "O1CCOCC1"},
      {"1,3-dithiane", "S1CSCCC1"},
      {"pyridazine", "N1=NC=CC=C1"},
      {"p-dioxin", "O1C=COC=C1"},
      // The letter before "di" and groups on benzene keeps its reading.
      {"o-dichlorobenzene", "ClC1=C(C=CC=C1)Cl"},
      {"p-dimethylaminobenzaldehyde", "CN(C1=CC=C(C=O)C=C1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A parent named by the place of its second group is a whole compound: a
// suffix run on after it fails as a hyphenated one does.
TEST(UnreadBenzeneWordReadings, PositionNamedParentsTakeNoRunOnSuffix) {
  const char* message =
      "A parent named by ring position (p-menthane, p-cymene, p-xylene) takes no "
      "suffix";
  const FailCase failures[] = {
      {"p-xylenesulfonic acid", message},    {"sodium p-xylenesulfonate", message},
      {"m-xylenediamine", message},          {"p-cresolsulfonic acid", message},
      {"p-toluidinesulfonic acid", message}, {"p-xylene-2-sulfonic acid", message},
  };
  ExpectFamilyFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2,5-dimethylbenzenesulfonic acid", "CC1=C(C=C(C=C1)C)S(=O)(=O)O"},
      {"4-hydroxy-3-methylbenzenesulfonic acid", "OC1=C(C=C(C=C1)S(=O)(=O)O)C"},
      {"p-xylene", "C1(=CC=C(C=C1)C)C"},
      {"p-toluidine hydrochloride", "Cl.NC1=CC=C(C=C1)C"},
      {"p-benzoquinone dioxime", "C1(C=CC(C=C1)=NO)=NO"},
      // The cresols' "-ate" is the phenolate (worked by hand).
      {"sodium p-cresolate", "[Na+].Cc1ccc([O-])cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
